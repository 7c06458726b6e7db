# Every layer's headers are reachable only through an include folder of its
# own in the build tree, which mirrors the layer's source folders with
# symbolic links. A target therefore sees the headers of the layers it links
# and no others, and an include the layer table forbids fails to compile.
#
# beatpad_layer_headers(<target>
#   [FOLDERS folder...]     whole folders under src/, subfolders included
#   [HEADERS_OF folder...]  only the headers directly in a folder under src/)
#
# A header added to a HEADERS_OF folder is picked up by the next build, which
# configures again when the folder's list of headers changes.
function(beatpad_layer_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;HEADERS_OF")
  set(sources ${PROJECT_SOURCE_DIR}/src)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  set(links)
  foreach(folder IN LISTS arg_FOLDERS)
    list(APPEND links ${folder})
  endforeach()
  foreach(folder IN LISTS arg_HEADERS_OF)
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${sources} ${sources}/${folder}/*.h)
    list(APPEND links ${headers})
  endforeach()
  foreach(link IN LISTS links)
    cmake_path(GET link PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${sources}/${link} ${root}/${link} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
