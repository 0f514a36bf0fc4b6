# SPDX-License-Identifier: GPL-2.0-or-later
# What the Windows build needs beyond the Debian one: one static exe that runs
# on a PC with nothing but Windows on it, and carries the faces and Qt's
# Arabic words, which such a PC lacks.

# Nothing of libstdc++, libgcc or winpthread beside the exe; unused code and
# data left out of it.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-static -Wl,--gc-sections)

# The faces the layouts' families map onto (src/ui/appearance.cpp), from the
# Debian packages of packaging/font-packages.txt, in the styles the layouts
# use: regular, and bold where a family is set bold (Rasheeq comes as bold
# only, there as here). Their licences travel in
# the Windows package (packaging/windows/). The KACST faces that no Debian
# package has any more come from the tree, as on Linux (src/ui/CMakeLists.txt).
# Liberation 2 is under liberation2/ on Debian 12, liberation/ on Debian 13:
# Debian's own folders, not the Windows root the cross build looks in.
find_path(zelvani_liberation LiberationSans-Regular.ttf
    PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(ZELVANI_BUNDLED_FACES
    /usr/share/fonts/opentype/lateef/Lateef-Regular.ttf
    /usr/share/fonts/truetype/fonts-arabeyes/ae_Tholoth.ttf
    /usr/share/fonts/truetype/fonts-arabeyes/ae_Rasheeq-Bold.ttf
    /usr/share/fonts/truetype/kacst-one/KacstOne.ttf
    /usr/share/fonts/truetype/noto/NotoNaskhArabic-Regular.ttf
    /usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Regular.ttf
    /usr/share/fonts/opentype/fonts-hosny-amiri/Amiri-Bold.ttf
    ${zelvani_liberation}/LiberationSans-Regular.ttf
    ${zelvani_liberation}/LiberationSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
)
foreach(face IN LISTS ZELVANI_BUNDLED_FACES)
    if(NOT EXISTS ${face})
        message(FATAL_ERROR "${face} is missing: install the packages of packaging/font-packages.txt")
    endif()
endforeach()

# Qt's own words in Arabic (a message box's button, a text box's menu), which
# the Debian build finds in Debian's qt6-translations-l10n.
set(ZELVANI_QT_ARABIC /usr/share/qt6/translations/qtbase_ar.qm)

# Compiles the faces and translations into a target, where start-up finds
# them (":/fonts", ":/translations").
function(zelvani_bundle_windows_resources target)
    # The resource keeps only the face's file name.
    foreach(face IN LISTS ZELVANI_BUNDLED_FACES)
        get_filename_component(name ${face} NAME)
        set_source_files_properties(${face} PROPERTIES QT_RESOURCE_ALIAS ${name})
    endforeach()
    qt_add_resources(${target} bundled_faces
        PREFIX "/fonts"
        FILES ${ZELVANI_BUNDLED_FACES})
    qt_add_resources(${target} bundled_translations
        PREFIX "/translations"
        BASE /usr/share/qt6/translations
        FILES ${ZELVANI_QT_ARABIC})
endfunction()
