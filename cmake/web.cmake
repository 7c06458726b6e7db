# The web build's libraries. SDL2 and its companions are static WebAssembly
# libraries that web/build_libs.sh built under BEATPAD_WEB_SYSROOT; the
# header-only libraries are the host's Debian packages, of which only their
# own folders go on the include path, so no host system header is seen.
set(BEATPAD_WEB_SYSROOT "" CACHE PATH "Where web/build_libs.sh installed the web libraries")
if(NOT BEATPAD_WEB_SYSROOT)
  message(FATAL_ERROR "set BEATPAD_WEB_SYSROOT to the folder web/build_libs.sh installed into")
endif()
foreach(library SDL2 SDL2_mixer SDL2_ttf SDL2_image freetype)
  set(archive "${BEATPAD_WEB_SYSROOT}/lib/lib${library}.a")
  if(NOT EXISTS "${archive}")
    message(FATAL_ERROR "${archive} is missing: run web/build_libs.sh")
  endif()
  add_library(${library}::${library} STATIC IMPORTED)
  set_target_properties(${library}::${library} PROPERTIES
    IMPORTED_LOCATION "${archive}"
    INTERFACE_INCLUDE_DIRECTORIES "${BEATPAD_WEB_SYSROOT}/include/SDL2")
endforeach()
set_target_properties(SDL2_ttf::SDL2_ttf PROPERTIES INTERFACE_LINK_LIBRARIES freetype::freetype)

set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${host_headers}")
foreach(folder glm nlohmann CLI)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: run scripts/deps.sh")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${host_headers}/${folder}" SYMBOLIC)
endforeach()
foreach(library glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${library} INTERFACE IMPORTED)
  target_include_directories(${library} SYSTEM INTERFACE "${host_headers}")
endforeach()

# The engine reports bad scene and preference files by exceptions, which
# Emscripten compiles out unless asked. WebAssembly's own exceptions cost
# nothing where none is thrown; the JavaScript ones that -fexceptions gives
# wrap every call that may throw in a trip through JavaScript.
add_compile_options(-fwasm-exceptions)
# Its standard library has coroutines only as the Coroutines TS, which its
# compiler still takes, with a warning (see src/platform/coroutine.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
