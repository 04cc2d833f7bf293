# One static library per layer; sources are picked up from the folder so
# adding a file needs no CMake edit. A sub-folder with its own CMakeLists.txt
# (engine/desktop) is a target of its own and stays out of the layer.
#
# A target sees only the folders of what it links: its include root in the build
# tree holds nothing but its own folder, under the folder's path from the
# repository root, so #include "engine/Core/Log.h" keeps its spelling, the layers
# below arrive through target_link_libraries, and an upward include finds no file.
# The repository root is on no include path.

# Gives target a PUBLIC include root holding only dir (a folder of this
# repository, as a link to it), less its sub-folders named after EXCLUDE.
function(quadrix_include_root target dir)
  cmake_parse_arguments(PARSE_ARGV 2 _arg "" "" "EXCLUDE")
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${dir})
  if(_rel STREQUAL "" OR _rel MATCHES "^\\.\\.")
    message(FATAL_ERROR "quadrix_include_root(${target}): ${dir} is not a folder inside the repository")
  endif()
  set(_root ${PROJECT_BINARY_DIR}/include/${target})
  # Made afresh at each configure: a folder no longer shared must not linger here.
  file(REMOVE_RECURSE ${_root})
  if(_arg_EXCLUDE)
    file(MAKE_DIRECTORY ${_root}/${_rel})
    file(GLOB _entries LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
    foreach(_e ${_entries})
      get_filename_component(_n ${_e} NAME)
      if(NOT _n IN_LIST _arg_EXCLUDE)
        file(CREATE_LINK ${_e} ${_root}/${_rel}/${_n} SYMBOLIC)
      endif()
    endforeach()
  else()
    get_filename_component(_parent ${_root}/${_rel} DIRECTORY)
    file(MAKE_DIRECTORY ${_parent})
    file(CREATE_LINK ${dir} ${_root}/${_rel} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${_root}>)
endfunction()

function(quadrix_layer name dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB _own LIST_DIRECTORIES false ${dir}/*/CMakeLists.txt)
  set(_subtargets "")
  foreach(_l ${_own})
    get_filename_component(_d ${_l} DIRECTORY)
    get_filename_component(_n ${_d} NAME)
    list(APPEND _subtargets ${_n})
    list(FILTER _src EXCLUDE REGEX "^${_d}/")
  endforeach()
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _src)
    set(_empty ${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp)
    file(WRITE ${_empty} "// layer without sources yet\n")
    set(_src ${_empty})
  endif()
  add_library(${name} STATIC ${_src})
  quadrix_include_root(${name} ${dir} EXCLUDE ${_subtargets})
endfunction()

# Moves SOURCES (folders or files of the layer's folder) out of the layer into a library of their
# own that the layer links, so a part with fewer dependencies (the puzzle rules) links without the
# rest. The part's include root holds only the layer's sub-folders named in FOLDERS.
function(quadrix_layer_part layer part)
  cmake_parse_arguments(PARSE_ARGV 2 _arg "" "" "SOURCES;FOLDERS")
  set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(_part_src "")
  foreach(_item ${_arg_SOURCES})
    if(IS_DIRECTORY ${_dir}/${_item})
      file(GLOB_RECURSE _found CONFIGURE_DEPENDS ${_dir}/${_item}/*.cpp)
      list(APPEND _part_src ${_found})
    else()
      list(APPEND _part_src ${_dir}/${_item})
    endif()
  endforeach()
  add_library(${part} STATIC ${_part_src})
  file(GLOB _hidden LIST_DIRECTORIES true RELATIVE ${_dir} CONFIGURE_DEPENDS ${_dir}/*)
  list(REMOVE_ITEM _hidden ${_arg_FOLDERS})
  quadrix_include_root(${part} ${_dir} EXCLUDE ${_hidden})
  get_target_property(_layer_src ${layer} SOURCES)
  list(REMOVE_ITEM _layer_src ${_part_src})
  set_property(TARGET ${layer} PROPERTY SOURCES ${_layer_src})
  target_link_libraries(${layer} PUBLIC ${part})
endfunction()
