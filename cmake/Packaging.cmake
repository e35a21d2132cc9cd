# Install rules of the Debian package.
#
# Everything the program needs at run time is installed as the component `runtime`: the
# executable, its manual page and bash completion, its desktop entry, its icon (SVG and a
# 64×64 PNG), its AppStream metainfo, and in the documentation folder the copyright file,
# the changelog, the README with its pictures, NEWS.md and an example batch file. debian/rules
# installs that component and nothing else, so a library, test or benchmark that ever gains
# an install rule of its own stays out of the package. `cmake --install <build>` installs the
# same files; `scripts/package.sh` (`make package`) makes the .deb with dpkg-buildpackage.
include(GNUInstallDirs)

set(KNIFE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

if(TARGET knife-edge)
  install(TARGETS knife-edge
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
endif()
# The release's date, the newest changelog entry's ("Sat, 02 Jan 2027 10:00:00 +0000"), as
# YYYY-MM-DD: the manual page's date.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KNIFE_PACKAGING_DIR}/changelog)
file(STRINGS ${KNIFE_PACKAGING_DIR}/changelog _knife_trailer REGEX "^ -- " LIMIT_COUNT 1)
if(NOT _knife_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: no date in the newest entry's trailer: ${_knife_trailer}")
endif()
set(_knife_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND _knife_months ${CMAKE_MATCH_2} _knife_month)
math(EXPR _knife_month "${_knife_month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${_knife_month}" _knife_month_digits)
if(_knife_month_digits EQUAL 1)
  set(_knife_month 0${_knife_month})
endif()
set(KNIFE_RELEASE_DATE ${CMAKE_MATCH_3}-${_knife_month}-${CMAKE_MATCH_1})

# Where the publisher of the package puts the README's pictures (docs/) on the web, for the
# metainfo's screenshots; the default is a reserved host nobody holds (README: "Publishing
# the package").
set(KNIFE_SCREENSHOT_URL "https://knife-edge.invalid/docs" CACHE STRING
    "Web folder holding docs/'s pictures, named by the metainfo's screenshots")

# The manual page with the version and the release date filled in, the metainfo with the
# screenshots' web folder.
set(KNIFE_MAN_PAGE ${PROJECT_BINARY_DIR}/packaging/knife-edge.1)
configure_file(${KNIFE_PACKAGING_DIR}/knife-edge.1 ${KNIFE_MAN_PAGE} @ONLY)
set(KNIFE_METAINFO ${PROJECT_BINARY_DIR}/packaging/${KNIFE_APP_ID}.metainfo.xml)
configure_file(${KNIFE_PACKAGING_DIR}/${KNIFE_APP_ID}.metainfo.xml.in ${KNIFE_METAINFO} @ONLY)

# The manual page, compressed as Debian installs manual pages (-n: no name or time stamp in
# the archive, so the package builds the same each time).
find_program(KNIFE_GZIP gzip REQUIRED)
set(KNIFE_MAN_PAGE_GZ ${PROJECT_BINARY_DIR}/knife-edge.1.gz)
add_custom_command(OUTPUT ${KNIFE_MAN_PAGE_GZ}
                   COMMAND ${KNIFE_GZIP} -9 -n -c ${KNIFE_MAN_PAGE} > ${KNIFE_MAN_PAGE_GZ}
                   DEPENDS ${KNIFE_MAN_PAGE}
                   COMMENT "Compressing the manual page")
add_custom_target(knife_man_page ALL DEPENDS ${KNIFE_MAN_PAGE_GZ})
install(FILES ${KNIFE_MAN_PAGE_GZ}
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT runtime)
install(FILES ${KNIFE_PACKAGING_DIR}/knife-edge.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME knife-edge
        COMPONENT runtime)
install(FILES ${KNIFE_PACKAGING_DIR}/${KNIFE_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT runtime)
install(FILES ${KNIFE_PACKAGING_DIR}/${KNIFE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT runtime)
install(FILES ${KNIFE_PACKAGING_DIR}/${KNIFE_APP_ID}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps COMPONENT runtime)
install(FILES ${KNIFE_METAINFO}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT runtime)
install(FILES ${KNIFE_PACKAGING_DIR}/copyright ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NEWS.md
              ${KNIFE_PACKAGING_DIR}/cases.csv
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)
# The README's pictures, where its links find them (and the metainfo's screenshots are).
file(STRINGS ${PROJECT_SOURCE_DIR}/README.md _knife_readme_pictures REGEX "\\]\\(docs/[^)]*\\.png\\)")
string(REGEX MATCHALL "docs/[^)]*\\.png" _knife_readme_pictures "${_knife_readme_pictures}")
list(TRANSFORM _knife_readme_pictures PREPEND ${PROJECT_SOURCE_DIR}/)
install(FILES ${_knife_readme_pictures}
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs COMPONENT runtime)
# The changelog of a native package, compressed as the manual page is.
set(KNIFE_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${KNIFE_CHANGELOG_GZ}
                   COMMAND ${KNIFE_GZIP} -9 -n -c ${KNIFE_PACKAGING_DIR}/changelog > ${KNIFE_CHANGELOG_GZ}
                   DEPENDS ${KNIFE_PACKAGING_DIR}/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(knife_changelog ALL DEPENDS ${KNIFE_CHANGELOG_GZ})
install(FILES ${KNIFE_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)
