# The Debian package: ./dev.sh package makes vantrel_<version>_amd64.deb.
# Its dependencies are worked out from the binaries; to them come what the
# program loads only when it needs it (libcups for printing, the SQLite
# driver Qt Help reads the help file with), the X11 platform plugin and the
# fonts the windows and print-outs are laid out for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Compression strength estimator for corrugated cases")
# Lines of the extended description stay within 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Vantrel is a box-strength estimator for the sales and design office of a"
    "corrugated-board maker. For a regular slotted case it estimates the top"
    "load the case can carry by the McKee method, works out the load the bottom"
    "case of a pallet stack must carry, and recommends the lightest board grade"
    "of a fixed ladder that is strong enough. It prints a data sheet, a customer"
    "letter, grade summaries and a bar chart, with field help and a help file."
    "vantrel-batch does the same for a whole CSV product list.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vantrel team <team@vantrel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcups2, libqt6sql6-sqlite, qt6-qpa-plugins, fonts-liberation, fonts-dejavu-core")
# Qt's own dialogs in the user's language, where Vantrel has it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
