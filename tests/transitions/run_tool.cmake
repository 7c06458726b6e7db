# Runs beatpad-transitions and checks what it prints and returns.
#   TOOL             the program
#   ARGS             its arguments, separated by "|"
#   EXPECTED_STDOUT  file that standard output must equal (optional)
#   STDOUT_MATCHES   regular expressions, separated by "|", that standard output must match
#   EXPECTED_STATUS  exit status, 0 unless given; 2 also requires a usage text on standard error
string(REPLACE "|" ";" arguments "${ARGS}")
if(NOT DEFINED EXPECTED_STATUS)
  set(EXPECTED_STATUS 0)
endif()
execute_process(COMMAND "${TOOL}" ${arguments}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status STREQUAL EXPECTED_STATUS)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECTED_STATUS}\nstderr:\n${err}")
endif()
if(EXPECTED_STATUS EQUAL 2 AND NOT err MATCHES "usage: beatpad-transitions")
  message(FATAL_ERROR "no usage text on standard error:\n${err}")
endif()
if(DEFINED EXPECTED_STDOUT)
  file(READ "${EXPECTED_STDOUT}" expected)
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "stdout differs\n--- expected\n${expected}--- printed\n${out}")
  endif()
endif()
if(DEFINED STDOUT_MATCHES)
  string(REPLACE "|" ";" patterns "${STDOUT_MATCHES}")
  foreach(pattern IN LISTS patterns)
    if(NOT out MATCHES "${pattern}")
      message(FATAL_ERROR "stdout does not match '${pattern}':\n${out}")
    endif()
  endforeach()
endif()
