# SPDX-License-Identifier: GPL-3.0-or-later
# Making Orvane 3 a desktop product: the screenshot tour and the "Getting
# Started" guide built from the project's own sources, what `cmake --install`
# puts where, and the Debian package.
#
#   cmake --install build/release --prefix /usr/local
#   dpkg-buildpackage -us -uc            (the reference package: debian/)
#   scripts/package.sh                   (the quick one: CPack)
#
# ORVANE_WEB_URL is where the project's web pages and the software centre's
# screenshots are published; the default, under the reserved .invalid domain,
# is a placeholder that never resolves (docs/packaging.md).
set(ORVANE_WEB_URL "https://orvane3.invalid/" CACHE STRING
    "Web address of the project's pages; its screenshots/ holds the AppStream screenshots")
# The change log, copyright, doc-base entry and lintian overrides: installed
# here for CPack, by debhelper from debian/ for the Debian source package.
option(ORVANE_CPACK_FILES "Install the Debian files CPack needs (debian/ installs its own)" ON)

include(GNUInstallDirs)

add_subdirectory(${PROJECT_SOURCE_DIR}/src/tour ${PROJECT_BINARY_DIR}/src/tour)
add_subdirectory(${PROJECT_SOURCE_DIR}/src/guide ${PROJECT_BINARY_DIR}/src/guide)

set(ORVANE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/orvane3)

# The program, the supervisor's tool, and the launcher that the menu runs: it
# prepares the working folder and starts the program there.
install(TARGETS orvane3 orvane3-supervisor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(PROGRAMS ${PROJECT_SOURCE_DIR}/packaging/orvane3-launcher DESTINATION ${CMAKE_INSTALL_BINDIR})

# Menu entries for the program and the guide, and the icon.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvane3.desktop ${PROJECT_SOURCE_DIR}/packaging/orvane3-guide.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/orvane3.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/orvane3-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME orvane3.png)
endforeach()

# What software centres show (AppStream), with its web addresses under
# ORVANE_WEB_URL; the screenshots it names are shipped too, so that whoever
# publishes the package can put them at those addresses.
file(READ ${PROJECT_SOURCE_DIR}/packaging/org.orvane.orvane3.metainfo.xml orvane_metainfo)
string(REPLACE "https://orvane3.invalid/" "${ORVANE_WEB_URL}" orvane_metainfo "${orvane_metainfo}")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/org.orvane.orvane3.metainfo.xml CONTENT "${orvane_metainfo}" @ONLY)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/packaging/org.orvane.orvane3.metainfo.xml)
install(FILES ${PROJECT_BINARY_DIR}/org.orvane.orvane3.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
string(REGEX MATCHALL "screenshots/[0-9a-z-]+\\.png" orvane_screenshots "${orvane_metainfo}")
list(TRANSFORM orvane_screenshots PREPEND ${PROJECT_SOURCE_DIR}/docs/)
install(FILES ${orvane_screenshots} DESTINATION ${CMAKE_INSTALL_DATADIR}/orvane3/screenshots)

# The guide, what it refers supervisors to about saving in shared folders,
# and an example of the school-wide working folder setting.
install(FILES ${ORVANE_GUIDE_PDF} ${PROJECT_SOURCE_DIR}/docs/reliability.md
              ${PROJECT_SOURCE_DIR}/packaging/orvane3.conf.example
        DESTINATION ${ORVANE_DOC_DIR})

# The licence in Debian's machine-readable form, the package's change log and
# a manual page for each program; the compressed ones as Debian policy wants
# them (gzip -9n: the best compression, no name or time stamp inside).
find_program(ORVANE_GZIP gzip REQUIRED)
set(ORVANE_PACKAGE_DOCS_DIR ${PROJECT_BINARY_DIR}/package-docs)

foreach(page orvane3 orvane3-supervisor orvane3-launcher)
  list(APPEND orvane_compressed_sources ${PROJECT_SOURCE_DIR}/packaging/man/${page}.1)
  list(APPEND orvane_compressed_outputs ${ORVANE_PACKAGE_DOCS_DIR}/${page}.1.gz)
endforeach()
list(APPEND orvane_compressed_sources ${PROJECT_SOURCE_DIR}/debian/changelog)
list(APPEND orvane_compressed_outputs ${ORVANE_PACKAGE_DOCS_DIR}/changelog.Debian.gz)
foreach(source output IN ZIP_LISTS orvane_compressed_sources orvane_compressed_outputs)
  add_custom_command(OUTPUT ${output}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVANE_PACKAGE_DOCS_DIR}
                     COMMAND sh -c "${ORVANE_GZIP} -9n -c \"$1\" > \"$2\"" gzip ${source} ${output}
                     DEPENDS ${source}
                     VERBATIM)
endforeach()
add_custom_target(orvane3_package_docs ALL DEPENDS ${orvane_compressed_outputs})
list(FILTER orvane_compressed_outputs INCLUDE REGEX "\\.1\\.gz$")
install(FILES ${orvane_compressed_outputs} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
if(ORVANE_CPACK_FILES)
  install(FILES ${ORVANE_PACKAGE_DOCS_DIR}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/debian/copyright
          DESTINATION ${ORVANE_DOC_DIR})
  # The guide registered with the desktop's documentation index (doc-base).
  install(FILES ${PROJECT_SOURCE_DIR}/debian/orvane3.doc-base
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc-base RENAME orvane3-getting-started)
  # What lintian is told to accept, each with its reason written beside it.
  install(FILES ${PROJECT_SOURCE_DIR}/debian/orvane3.lintian-overrides
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME orvane3)
endif()

# The quick Debian package (scripts/package.sh); the reference package, with
# its debugging symbols and built reproducibly, is debian/ (dpkg-buildpackage).
set(CPACK_PACKAGE_NAME orvane3)
set(CPACK_PACKAGE_VENDOR "Orvane 3 maintainers")
set(CPACK_PACKAGE_CONTACT "Orvane 3 maintainers <maintainers@orvane3.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching simulator for UV-visible absorption spectroscopy")
# The long description, in lines short enough for every package tool; CPack
# puts the summary above it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Students make a stock solution and dilutions on a simulated laboratory
bench and measure their absorption spectra on a simulated double-lamp
scanning spectrometer. Supervisors create the session files students
log into, on a screen of the program or a whole class at once with a
command-line tool.
.
The package includes the Getting Started guide for students and
supervisors.")
set(CPACK_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The Debian revision of the newest entry of debian/changelog, so that both
# packages carry the same version.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog orvane_changelog_head LIMIT_COUNT 1)
if(NOT orvane_changelog_head MATCHES "^orvane3 \\(${PROJECT_VERSION}-([0-9]+)\\)")
  message(FATAL_ERROR "debian/changelog does not start with release ${PROJECT_VERSION}: ${orvane_changelog_head}")
endif()
set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_1})
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The library packages come from dpkg-shlibdeps where it is installed
# (dpkg-dev); the platform plugin that shows windows is loaded at run time, so
# no library scan finds it.
find_program(ORVANE_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(ORVANE_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libqt6svg6 (>= 6.4), libqt6printsupport6 (>= 6.4), libsodium23, libxlsxwriter4, libstdc++6, libc6, qt6-qpa-plugins, qt6-translations-l10n")
endif()
# Tahoma from the Wine fonts is the screens' font, Liberation Sans their "Arial";
# xdg-open opens the guide in a PDF viewer (any that provides pdf-viewer; a
# desktop usually has one, a bare installation gets Evince; without one, F1
# says where the guide is).
# Qt's own translations (a dependency above) give the message boxes' buttons
# and the save dialog the program's language (the program's own translations
# are built into it). debian/control names the same packages.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "evince | pdf-viewer, fonts-wine, fonts-liberation2, fonts-dejavu-core, xdg-utils")
include(CPack)
