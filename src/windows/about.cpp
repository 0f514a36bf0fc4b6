// Form6, the about window: one picture with the credits, no controls and no
// code; it is left only through its title bar.

#include "windows/windows.h"

namespace windows {
namespace {

constexpr ui::WindowLayout kLayout{
    .name = ui::FormName::Form6,
    .caption = "حول البرنامج",
    .maximized = false,
    .clientWidth = 4470,
    .clientHeight = 2985,
    .left = 3315,
    .top = 3540,
    .picture = ":/about.jpg",
};

}  // namespace

const ui::FormDefinition& about()
{
    static const ui::FormDefinition definition{kLayout};
    return definition;
}

}  // namespace windows
