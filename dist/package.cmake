# The Debian package (`make package`): what an install puts under /usr, with the dependencies
# dpkg-shlibdeps reads off the program and the fonts its texts are drawn in.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zumbra3)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "Zvonkiy Vystrel <games@zumbra3.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade shooting gallery with a Russian interface")
# CPack puts the summary first, as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Aim the cross-hair with the mouse and shoot the zumbras that fly in from the
edges of the screen, wave after wave, across ten levels, until ten of them get
away. The best ten results go into the records table, kept for each player.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ZUMBRA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by name through fontconfig, so no library tells dpkg-shlibdeps about them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-extra")
# The packaged program is stripped, like every program in Debian.
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE OFF)
include(CPack)
