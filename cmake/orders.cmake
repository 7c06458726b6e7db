# The reveal orders are those of the catalogue, and it is the one list of
# them: each geometry header it includes, transitions/orders/NAME_groups.h,
# brings NAME_groups.cpp into the orders' geometry library and
# tests/transitions/orders/NAME_test.cpp into their tests.
#
# beatpad_catalogue_orders(<variable>) sets the variable to the NAMEs, and
# configures again when the catalogue changes.
function(beatpad_catalogue_orders variable)
  set(catalogue ${PROJECT_SOURCE_DIR}/src/transitions/orders/order_catalogue.cpp)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
  set(pattern "^#include \"transitions/orders/([a-z0-9_]+)_groups\\.h\"$")
  file(STRINGS ${catalogue} includes REGEX "${pattern}")
  set(names)
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "${pattern}" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  if(NOT names)
    message(FATAL_ERROR "${catalogue} includes the geometry of no order")
  endif()
  set(${variable} ${names} PARENT_SCOPE)
endfunction()
