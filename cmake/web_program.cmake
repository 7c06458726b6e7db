# Links beatpad for the page in web/: beatpad.js, beatpad.wasm and
# beatpad.data, which packs the assets folder at /assets, where the program
# finds it beside itself. Another program of the page sets web_program to its
# target before including this.
if(NOT web_program)
  set(web_program beatpad)
endif()
set(web_link_options
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"IDBFS\",\"addRunDependency\",\"removeRunDependency\",\"ccall\"]"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_malloc\",\"_free\"]"
  # SDL2's audio and main loop call the JavaScript functions listed there.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PROJECT_SOURCE_DIR}/web/library_functions.json"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/assets@/assets"
)
target_link_options(${web_program} PRIVATE ${web_link_options})
set_target_properties(${web_program} PROPERTIES SUFFIX ".js")
# A changed asset is packed again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set_property(TARGET ${web_program} APPEND PROPERTY LINK_DEPENDS ${packed_assets})
