# Most of the project's files read the same standard headers, the JSON library
# and, in the tests, GoogleTest; parsed once per build instead of once per file
# they cost a sixth less compile time. Only GCC's unoptimised builds share
# them: the web and fuzz builds (clang) compile every file on its own
# includes, so a file that forgets one still fails somewhere, and GCC 12's
# optimised builds warn (falsely) about std::string copies inlined from a
# precompiled header.
set(beatpad_shared_headers
    <algorithm> <array> <cmath> <cstddef> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <stdexcept> <string> <string_view> <utility> <vector>
    <glm/glm.hpp> <nlohmann/json.hpp>)

function(beatpad_share_precompiled_headers)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU" OR EMSCRIPTEN OR NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/precompiled_headers.cpp "")
  add_library(beatpad_code_headers OBJECT ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
  target_precompile_headers(beatpad_code_headers PRIVATE ${beatpad_shared_headers})
  if(TARGET GTest::gtest)
    add_library(beatpad_test_headers OBJECT ${CMAKE_BINARY_DIR}/precompiled_headers.cpp)
    target_link_libraries(beatpad_test_headers PRIVATE GTest::gtest)
    target_precompile_headers(beatpad_test_headers PRIVATE ${beatpad_shared_headers}
                              <gtest/gtest.h>)
  endif()
  beatpad_targets_under(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$"
       OR target MATCHES "^beatpad_(code|test)_headers$")
      continue()
    endif()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(TARGET beatpad_test_headers AND libraries MATCHES "GTest::")
      target_precompile_headers(${target} REUSE_FROM beatpad_test_headers)
    else()
      target_precompile_headers(${target} REUSE_FROM beatpad_code_headers)
    endif()
  endforeach()
endfunction()

function(beatpad_targets_under directory result)
  get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    beatpad_targets_under(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
