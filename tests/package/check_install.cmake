# Run with cmake -P: installs the runtime component of BUILD_DIR into PREFIX and checks it.
# Inputs: BUILD_DIR, PREFIX, APP_ID, VERSION, EXPECT_PROGRAM (ON when the program is built).
cmake_minimum_required(VERSION 3.25)
function(fail message)
  message(FATAL_ERROR "install tree: ${message}")
endfunction()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component runtime
                        --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  fail("cmake --install failed: ${result}")
endif()

# Step 1: exactly these files, nothing more (no libraries, headers, tests or benchmarks).
set(expected
  share/applications/${APP_ID}.desktop
  share/bash-completion/completions/knife-edge
  share/doc/knife-edge/NEWS.md
  share/doc/knife-edge/README.md
  share/doc/knife-edge/cases.csv
  share/doc/knife-edge/changelog.gz
  share/doc/knife-edge/copyright
  share/icons/hicolor/64x64/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/knife-edge.1.gz
  share/metainfo/${APP_ID}.metainfo.xml
)
# With the README's pictures, where its links look for them.
file(READ ${PREFIX}/share/doc/knife-edge/README.md readme)
string(REGEX MATCHALL "\\(docs/[^)]*\\.png\\)" pictures "${readme}")
list(LENGTH pictures picture_links)
if(picture_links LESS 1)
  fail("the installed README shows no picture")
endif()
foreach(link IN LISTS pictures)
  string(REGEX REPLACE "^\\((.*)\\)$" "share/doc/knife-edge/\\1" picture "${link}")
  list(APPEND expected ${picture})
endforeach()
list(REMOVE_DUPLICATES expected)
if(EXPECT_PROGRAM)
  list(APPEND expected bin/knife-edge)
endif()
list(SORT expected)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  list(JOIN expected " " expected_text)
  list(JOIN installed " " installed_text)
  fail("installed files differ.\n  expected: ${expected_text}\n  installed: ${installed_text}")
endif()

# Step 2: the desktop entry starts the installed program and names the installed icon.
file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop desktop ENCODING UTF-8)
if(NOT "Exec=knife-edge" IN_LIST desktop)
  fail("the desktop entry does not run knife-edge")
endif()
if(NOT "Icon=${APP_ID}" IN_LIST desktop)
  fail("the desktop entry's icon is not ${APP_ID}")
endif()
if(NOT "Name=Knife-edge" IN_LIST desktop OR NOT "GenericName[ru]=Зоны Френеля" IN_LIST desktop)
  fail("the desktop entry's name or Russian generic name is wrong")
endif()
# The English window from the menu: an action that starts the program with --language en.
if(NOT "Actions=English;" IN_LIST desktop OR NOT "Exec=knife-edge --language en" IN_LIST desktop)
  fail("the desktop entry offers no action for the English window")
endif()

# Step 3: the metainfo's id, launchable, licence and release agree with the rest.
file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(needed
    "<id>${APP_ID}</id>"
    "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
    "<project_license>MIT</project_license>"
    "<binary>knife-edge</binary>"
    "<release version=\"${VERSION}\"")
  string(FIND "${metainfo}" "${needed}" at)
  if(at EQUAL -1)
    fail("the metainfo lacks ${needed}")
  endif()
endforeach()

# Step 4: the PNG icon is 64×64, as the folder it sits in says: the IHDR chunk holds the width
# and height as big-endian 32-bit numbers at bytes 16 to 23.
file(READ ${PREFIX}/share/icons/hicolor/64x64/apps/${APP_ID}.png png_header HEX OFFSET 0 LIMIT 24)
if(NOT png_header STREQUAL "89504e470d0a1a0a0000000d494844520000004000000040")
  fail("the PNG icon is not a 64×64 PNG: ${png_header}")
endif()

# Step 5: the installed program computes without a display.
if(EXPECT_PROGRAM)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM LC_ALL=C.UTF-8
                          ${PREFIX}/bin/knife-edge compute --variant 1 --format csv
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT result EQUAL 0 OR NOT output MATCHES "\n1,100,100,10,50,8,3,\"   2\\.094\",")
    fail("the installed program does not compute variant 1: status ${result}, output ${output}${errors}")
  endif()
endif()

# Step 6: the example batch file computes every case it holds, and names each.
if(EXPECT_PROGRAM)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM LC_ALL=C.UTF-8
                          ${PREFIX}/bin/knife-edge compute --batch ${PREFIX}/share/doc/knife-edge/cases.csv --quiet
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  string(REGEX MATCHALL "\n[0-9]+,[^,\n]+,[^\n]*,completed,,," completed "${output}")
  file(STRINGS ${PREFIX}/share/doc/knife-edge/cases.csv cases)
  list(LENGTH cases lines)
  list(LENGTH completed rows)
  math(EXPR cases_given "${lines} - 1")
  if(NOT result EQUAL 0 OR NOT output MATCHES "^row,name," OR NOT rows EQUAL cases_given)
    fail("the example batch does not compute each of its cases: status ${result}, output ${output}${errors}")
  endif()
endif()

# Step 7: the manual page is the packaging's, compressed.
file(READ ${PREFIX}/share/man/man1/knife-edge.1.gz man_header HEX LIMIT 2)
if(NOT man_header STREQUAL "1f8b")
  fail("the manual page is not gzip-compressed")
endif()
