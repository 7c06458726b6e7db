# Links beatpad for the page in web/: beatpad.js, beatpad.wasm and
# beatpad.data, which packs the assets folder (its clips as Ogg Vorbis, by
# web/pack_assets.py) at /assets, where the program finds it beside itself.
# The studio's page is a second entry of the same program.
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
target_link_options(beatpad PRIVATE ${web_link_options})
set_target_properties(beatpad PROPERTIES SUFFIX ".js")
# A changed asset is packed again.
file(GLOB_RECURSE packed_assets CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")
set(packed_stamp "${CMAKE_BINARY_DIR}/packed-assets.stamp")
add_custom_command(
  OUTPUT "${packed_stamp}"
  COMMAND python3 "${PROJECT_SOURCE_DIR}/web/pack_assets.py" "${PROJECT_SOURCE_DIR}/assets"
          "${CMAKE_BINARY_DIR}/packed-assets"
  COMMAND "${CMAKE_COMMAND}" -E touch "${packed_stamp}"
  DEPENDS ${packed_assets} "${PROJECT_SOURCE_DIR}/web/pack_assets.py"
  COMMENT "Packing the assets for the page")
add_custom_target(beatpad_packed_assets DEPENDS "${packed_stamp}")
add_dependencies(beatpad beatpad_packed_assets)
set_property(TARGET beatpad APPEND PROPERTY LINK_DEPENDS "${packed_stamp}")
