// SPDX-License-Identifier: GPL-2.0-or-later
// The about window: one picture with the credits, no controls and no
// code; it is left only through its title bar.

#include "windows/windows.h"

namespace windows {
namespace {

constexpr ui::WindowLayout kLayout{
    .id = ui::WindowId::About,
    .storedName = "Form6",
    .caption = "حول البرنامج",
    .maximized = false,
    .clientWidth = 4470,
    .clientHeight = 2985,
    .left = 3315,
    .top = 3540,
    .picture = ":/about.jpg",
};

constexpr ui::FormDefinition kDefinition = ui::defineForm(kLayout);

}  // namespace

const ui::FormDefinition& about()
{
    return kDefinition;
}

}  // namespace windows
