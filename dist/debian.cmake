# A Debian package of what the install rules put in place: `cpack -G DEB`
# in the build folder. Paths inside it are the configured prefix, so the
# folders compiled into the program hold; tools/build-deb.sh builds one for
# /usr, as a Debian system expects.

set(SD_PACKAGE_MAINTAINER "Seed 4fc75576 maintainers <maintainers@users.noreply.c-seed-4fc75576.example>"
    CACHE STRING "Maintainer line of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sundrela-rididiri)
set(CPACK_PACKAGE_VENDOR Sundrela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Balinese calendar: Pawukon, Sasih and Saka reckoning")
# One string from the lines below (no semicolons in the text).
set(CPACK_PACKAGE_DESCRIPTION
    "Sundrela Rididiri shows a month grid laid out like a printed Balinese\n"
    "calendar. For any Gregorian date it reckons the wuku and the ten wewaran\n"
    "of the Pawukon cycle, the Sasih date with its leap months, the Saka year,\n"
    "the almanac attributes and the ala ayuning dewasa, and keeps the user's\n"
    "events beside the holidays it comes with. Its interface is Indonesian.\n"
    "The sundrela-cli tool prints the same reckoning on the command line.\n"
    "\n"
    "The window hides to the system tray: it needs a desktop with a tray\n"
    "(XEmbed or StatusNotifierItem, which GNOME gets from its AppIndicator\n"
    "extension).")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SD_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(SD_PROJECT_URL)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${SD_PROJECT_URL})
endif()
# The libraries the executables link come from dpkg-shlibdeps; what Qt
# loads at run time as plugins it cannot see: the SQLite driver of the
# database and the platform plugins that put the window on the screen.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "gnome-shell-extension-appindicator")

include(CPack)
