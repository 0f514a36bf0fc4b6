# SPDX-License-Identifier: GPL-2.0-or-later
# The Debian package: `cpack -G DEB` in the build folder.

set(CPACK_PACKAGE_NAME zelvani)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zelvani team")
set(CPACK_PACKAGE_CONTACT "Zelvani team <team@zelvani.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arabic lessons on four quadrilaterals with area and perimeter calculators")
set(CPACK_PACKAGE_DESCRIPTION
"Zelvani teaches four plane quadrilaterals: the rectangle, the square,
the rhombus and the parallelogram. For each figure a window shows its
definition, a labelled drawing, facts about its sides and diagonals, and
two small calculators for its area and its perimeter. Everything the
pupil reads is Arabic, laid out right to left.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Qt and the C++ runtime come from the executable's shared libraries. The
# Arabic faces the layouts are mapped onto are not linked, so they are named
# here; without them Arabic would be drawn with borrowed glyphs or boxes. Qt's
# own words (message box buttons, a text box's menu) come from its translations.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(font_packages_file ${CMAKE_CURRENT_LIST_DIR}/font-packages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${font_packages_file})
file(STRINGS ${font_packages_file} font_packages REGEX "^[^#]")
list(TRANSFORM font_packages REPLACE "[ \t]*#.*" "")
list(TRANSFORM font_packages STRIP)
list(APPEND font_packages qt6-translations-l10n)
list(JOIN font_packages ", " CPACK_DEBIAN_PACKAGE_DEPENDS)

include(CPack)
