# Links beatpad for the page in web/: beatpad.js, beatpad.wasm and
# beatpad.data, which packs the assets folder (its clips as Ogg Vorbis, by
# web/pack_assets.py) at /assets, where the program finds it beside itself.
# Another program of the page sets web_program to its target before including
# this.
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
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/packed-assets@/assets"
)
target_link_options(${web_program} PRIVATE ${web_link_options})
set_target_properties(${web_program} PROPERTIES SUFFIX ".js")
# A changed asset is packed again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set(packed_stamp "${CMAKE_BINARY_DIR}/packed-assets.stamp")
# The programs of the page pack the same folder once.
if(NOT TARGET beatpad_packed_assets)
  add_custom_command(
    OUTPUT "${packed_stamp}"
    COMMAND python3 "${PROJECT_SOURCE_DIR}/web/pack_assets.py" "${PROJECT_SOURCE_DIR}/assets"
            "${CMAKE_BINARY_DIR}/packed-assets"
    COMMAND "${CMAKE_COMMAND}" -E touch "${packed_stamp}"
    DEPENDS ${packed_assets} "${PROJECT_SOURCE_DIR}/web/pack_assets.py"
    COMMENT "Packing the assets for the page")
  add_custom_target(beatpad_packed_assets DEPENDS "${packed_stamp}")
endif()
add_dependencies(${web_program} beatpad_packed_assets)
set_property(TARGET ${web_program} APPEND PROPERTY LINK_DEPENDS "${packed_stamp}")
