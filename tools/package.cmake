# make deb: the installed tree (tools/install.cmake) as a Debian package,
# <build>/lacquer_<version>_<arch>.deb, for `apt install ./lacquer_*.deb`.
# Its dependencies are the runtime packages of the libraries the game links
# (found by dpkg-shlibdeps), and those it only opens while it runs: the
# sound mixer, the text library, and the OpenGL and EGL that SDL draws through.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lacquer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "The Lacquer developers <lacquer@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual nail-salon game")
set(CPACK_PACKAGE_DESCRIPTION
  "Treat a client's hand in the spa, then design nails in free mode, or reproduce target designs level by level in match mode to earn stars.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lacquer.example.org/)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-mixer-2.0-0, libsdl2-ttf-2.0-0, libgl1, libegl1")
# The build keeps its debugging information; the package need not.
set(CPACK_STRIP_FILES ON)
include(CPack)
