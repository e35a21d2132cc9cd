# SPDX-License-Identifier: MIT
# Fails when the window's .ts file is not what lupdate makes of the sources: a text added
# or changed in the sources that was never taken into the file (and so never translated),
# or one the sources no longer have. Run with
#   -DLUPDATE=<lupdate> -DARGUMENTS=<its arguments before -ts, joined by '|'>
#   -DTS=<the .ts file> -DWORK=<a scratch folder>
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(name ${TS} NAME)
set(copy ${WORK}/${name})
file(COPY_FILE ${TS} ${copy})
execute_process(COMMAND ${LUPDATE} ${arguments} -ts ${copy}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${output}")
endif()
file(READ ${TS} kept)
file(READ ${copy} made)
if(NOT kept STREQUAL made)
  execute_process(COMMAND diff -u ${TS} ${copy} OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "${name} is not up to date with the sources. Run\n"
                      "  cmake --build <build-dir> --target knife_update_translations\n"
                      "and translate the texts it marks unfinished.\n${difference}")
endif()
