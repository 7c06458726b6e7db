# Every target of the project builds with these flags.
add_compile_options(-Wall -Wextra -Werror)
# float-cast-overflow is not part of "undefined" in GCC: a NaN or an infinity
# converted to an integer is undefined behaviour all the same.
if(BEATPAD_SANITIZE)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
                      -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# The fuzz targets are optimised a little: a run of the app's frames at -O0
# takes a fifth of a second, and the fuzzer wants thousands of runs.
if(BEATPAD_FUZZ)
  # Clang 14 cannot assemble a coroutine with both its coverage counters and
  # the check of calls through function pointers ("function"), so the fuzz
  # builds go without that one check.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow
                      -fno-sanitize=function -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()
# GCC 12 at -O2 and above reports a -Wrestrict overlap inside std::string's
# own copy when a literal is added to a temporary string (GCC bug 105329), in
# code that has none.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-Wno-restrict>)
endif()
