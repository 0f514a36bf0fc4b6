# SPDX-License-Identifier: GPL-2.0-or-later
# The program's folders under src/ are layers, each a static library that
# links only the ones below it: numeric (no Qt), ui, windows, app. Code names
# a header by its folder, "ui/form.h". A library's include root holds its own
# folder and nothing else (a link to it in the build tree), and it hands that
# root on to the libraries that link it: a library sees its own folder and the
# ones below, so an include that runs up a layer ("windows/..." in ui) is a
# build error. The links are made where the program is built, a Linux host
# for the Windows build too.
include_guard(GLOBAL)

# Gives `target` the include root of the source folder `folder`, whose name
# is the one its headers are included by.
function(zelvani_layer_root target folder)
    get_filename_component(name ${folder} NAME)
    set(root ${CMAKE_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${root})
    # Made again at every configure, in case the checkout moved.
    file(REMOVE ${root}/${name})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
endfunction()
