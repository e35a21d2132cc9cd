# One CTest test per function of a Qt Test program, so that a failing function is one red
# line of its own and `ctest -R <suite>.<function>` runs it alone.
#   knife_add_qt_test_functions(TARGET NAME [ENVIRONMENT <VAR=value>...] [PROPERTIES <p> <v>...])
# After each build of TARGET its function list (`TARGET -functions`, on the offscreen
# platform) is written beside it; CTest reads it and registers NAME.<function> for each,
# which runs `TARGET <function>` (with initTestCase and cleanupTestCase around it) under
# ENVIRONMENT and PROPERTIES. Before the first build the suite is one NAME_NOT_BUILT test.
#
# In script mode (cmake -P, after the build) it writes the list:
#   -DEXECUTABLE=<program> -DOUTPUT=<file>
if(CMAKE_SCRIPT_MODE_FILE)
  set(ENV{QT_QPA_PLATFORM} offscreen)
  set(ENV{ASAN_OPTIONS} detect_leaks=0)
  execute_process(COMMAND "${EXECUTABLE}" -functions
                  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${EXECUTABLE} -functions failed (${result}):\n${errors}")
  endif()
  string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" calls "${listing}")
  set(functions "")
  foreach(call IN LISTS calls)
    string(REPLACE "()" "" function "${call}")
    string(APPEND functions "${function}\n")
  endforeach()
  if(functions STREQUAL "")
    message(FATAL_ERROR "${EXECUTABLE} lists no test function")
  endif()
  file(WRITE "${OUTPUT}.new" "${functions}")
  file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
  file(REMOVE "${OUTPUT}.new")
  return()
endif()

set(KNIFE_QT_TEST_FUNCTIONS_SCRIPT ${CMAKE_CURRENT_LIST_FILE})

function(knife_add_qt_test_functions target name)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "ENVIRONMENT;PROPERTIES")
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_functions.txt)
  set(loader ${CMAKE_CURRENT_BINARY_DIR}/${target}_functions.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
                     COMMAND ${CMAKE_COMMAND} -DEXECUTABLE=$<TARGET_FILE:${target}> -DOUTPUT=${list_file}
                             -P ${KNIFE_QT_TEST_FUNCTIONS_SCRIPT}
                     COMMENT "Listing the test functions of ${target}"
                     VERBATIM)
  list(JOIN ARG_PROPERTIES " " properties)
  file(GENERATE OUTPUT ${loader} CONTENT "\
if(EXISTS \"${list_file}\")
  file(STRINGS \"${list_file}\" functions)
  foreach(function IN LISTS functions)
    add_test(\"${name}.\${function}\" \"$<TARGET_FILE:${target}>\" \"\${function}\")
    set_tests_properties(\"${name}.\${function}\" PROPERTIES ENVIRONMENT \"${ARG_ENVIRONMENT}\" ${properties})
  endforeach()
else()
  add_test(\"${name}_NOT_BUILT\" \"${name}_NOT_BUILT\")
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${loader})
endfunction()
