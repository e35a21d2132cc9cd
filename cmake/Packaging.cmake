# Install rules and the Debian package.
#
# Everything the program needs at run time is installed as the component `runtime`: the
# executable, its manual page and bash completion, its desktop entry, its icon (SVG and a
# 64×64 PNG), its AppStream metainfo, the copyright file and the changelog. CPack packs that component and nothing else, so a library, test or
# benchmark that ever gains an install rule of its own stays out of the package.
# `cmake --install <build>` installs the same files; `scripts/package.sh` makes the .deb.
include(GNUInstallDirs)

set(KNIFE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)

if(TARGET knife-edge)
  install(TARGETS knife-edge
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
endif()
# The manual page, compressed as Debian installs manual pages (-n: no name or time stamp in
# the archive, so the package builds the same each time).
find_program(KNIFE_GZIP gzip REQUIRED)
set(KNIFE_MAN_PAGE_GZ ${PROJECT_BINARY_DIR}/knife-edge.1.gz)
add_custom_command(OUTPUT ${KNIFE_MAN_PAGE_GZ}
                   COMMAND ${KNIFE_GZIP} -9 -n -c ${KNIFE_PACKAGING_DIR}/knife-edge.1 > ${KNIFE_MAN_PAGE_GZ}
                   DEPENDS ${KNIFE_PACKAGING_DIR}/knife-edge.1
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
install(FILES ${KNIFE_PACKAGING_DIR}/${KNIFE_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT runtime)
install(FILES ${KNIFE_PACKAGING_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)
# The changelog of a native package, compressed as the manual page is.
set(KNIFE_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${KNIFE_CHANGELOG_GZ}
                   COMMAND ${KNIFE_GZIP} -9 -n -c ${KNIFE_PACKAGING_DIR}/changelog > ${KNIFE_CHANGELOG_GZ}
                   DEPENDS ${KNIFE_PACKAGING_DIR}/changelog
                   COMMENT "Compressing the changelog")
add_custom_target(knife_changelog ALL DEPENDS ${KNIFE_CHANGELOG_GZ})
install(FILES ${KNIFE_CHANGELOG_GZ}
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT runtime)

# The font packages the window draws with are the ones scripts/setup.sh installs: read them
# from its package list so the two cannot drift apart. fonts-dejavu-core is always there.
file(STRINGS ${PROJECT_SOURCE_DIR}/scripts/setup.sh _knife_setup_lines REGEX "^  .*fonts-")
string(REGEX MATCHALL "fonts-[a-z0-9.+-]+" _knife_font_packages "${_knife_setup_lines}")
list(PREPEND _knife_font_packages fonts-dejavu-core)
list(REMOVE_DUPLICATES _knife_font_packages)
list(JOIN _knife_font_packages ", " _knife_font_depends)

set(CPACK_PACKAGE_NAME knife-edge)
set(CPACK_PACKAGE_VENDOR "knife-edge developers")
set(CPACK_PACKAGE_CONTACT "knife-edge developers <developers@knifeedge.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Fresnel zones and knife-edge attenuation of a radio path (teaching tool)")
# The extended description: lines of at most 80 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop teaching tool for radio-wave propagation. It models a radio
path between a transmitter and a receiver with one thin, screen-like obstacle
(a knife edge) standing across it, computes the wavelength, the wave number,
the reduced clearance and the attenuation factor, and draws the Fresnel zones
of the path and the attenuation factor over the reduced clearance. The window
is in Russian, or in English with `--language en`; `knife-edge compute`
computes the same results without a window, for one case or a batch file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
# Only the runtime component of this build tree goes into the package.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};${PROJECT_NAME};runtime;/")

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "knife-edge developers <developers@knifeedge.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps adds the shared libraries' packages (libqt6*, libstdc++6, libc6); the
# fonts, the platform plugins and Qt's own translations (the context menus and the error
# box's button in the user's language) are loaded at run time, so they are named here, and
# so are libcerf1 (the complex error function behind the exact knife-edge factor) and
# libqt6svg6 (the charts saved as SVG) and libqt6printsupport6 (the report printed and
# saved as PDF), which the package must never lose to a change of how the program is
# linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_knife_font_depends}, qt6-qpa-plugins, qt6-translations-l10n, libcerf1, libqt6svg6, libqt6printsupport6")

include(CPack)
