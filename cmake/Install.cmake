# Installation where the Filesystem Hierarchy Standard expects things: the program in bin/,
# the built-in content in share/quadrix/content (the program finds it from its own place),
# the desktop entry, icons and AppStream metainfo; `cpack -G DEB` makes the Debian package.
# Where the store pages find the screenshots; a release build points it at the studio's site.
set(QUADRIX_SCREENSHOT_URL "http://127.0.0.1:8080/screenshots" CACHE STRING "Base address of the AppStream screenshots")
set(QUADRIX_RELEASE_DATE "2026-12-23")

install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quadrix/content
        PATTERN "server" EXCLUDE PATTERN "wordlists" EXCLUDE)
install(FILES dist/linux/${QUADRIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(dist/linux/${QUADRIX_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${QUADRIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${QUADRIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME quadrix)
set(CPACK_PACKAGE_VENDOR "The Quadrix developers")
set(CPACK_PACKAGE_CONTACT "The Quadrix developers <support@127.0.0.1>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Word-search puzzle game")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Library dependencies come from the program's own links (dpkg-shlibdeps); the font is data, and
# libcurl is loaded at run time (engine/Io/Http.cpp), so no link names it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4 (>= 7.68)")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
