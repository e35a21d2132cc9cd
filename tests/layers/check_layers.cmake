# The layer rule, read from the include graph: every source of a layer includes only its
# own layer's headers and those of the layers before it,
#   calc -> charts -> command -> cli -> ui/<part>... -> ui/main.cpp
# with the parts of ui/ in the order ui/CMakeLists.txt adds them. Qt is included only in
# ui/ and in the command line's argument parser (cli/compute_arguments.*).
#   cmake -DSOURCE_DIR=<tree> -P check_layers.cmake
# Every include that runs up a layer is named, then the script fails.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check_layers: SOURCE_DIR is required")
endif()

set(layers calc charts command cli)
file(STRINGS "${SOURCE_DIR}/ui/CMakeLists.txt" ui_parts REGEX "^add_subdirectory\\(")
foreach(line IN LISTS ui_parts)
  string(REGEX REPLACE "^add_subdirectory\\(([^) ]+)\\).*" "ui/\\1" part "${line}")
  list(APPEND layers "${part}")
endforeach()
list(APPEND layers ui)  # the program's main.cpp, on top of every part

# The rank of the layer a path below SOURCE_DIR belongs to (-1: none of them).
function(layer_rank path out)
  set(rank -1)
  set(index 0)
  foreach(layer IN LISTS layers)
    if(path MATCHES "^${layer}/" AND rank EQUAL -1)
      set(rank ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  # "ui/main.cpp" matches only "ui"; a part's file matches its part first.
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

set(faults "")
set(checked 0)
foreach(layer IN LISTS layers)
  if(layer STREQUAL "ui")
    set(files "${SOURCE_DIR}/ui/main.cpp")
  else()
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  endif()
  foreach(file IN LISTS files)
    if(NOT EXISTS "${file}")
      continue()
    endif()
    file(RELATIVE_PATH source "${SOURCE_DIR}" "${file}")
    layer_rank("${source}" own)
    file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" header "${line}")
      if(line MATCHES "include[ \t]*<Q")
        if(NOT source MATCHES "^ui/" AND NOT source MATCHES "^cli/compute_arguments\\.")
          list(APPEND faults "${source} includes <${header}>: Qt belongs to ui/ and the argument parser")
        endif()
        continue()
      endif()
      layer_rank("${header}" used)
      if(used GREATER own)
        list(APPEND faults "${source} includes \"${header}\", a layer above its own")
      endif()
    endforeach()
    math(EXPR checked "${checked} + 1")
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "check_layers: includes that run up a layer:\n  ${text}")
endif()
message(STATUS "check_layers: ${checked} files, every include stays in its layer or below")
