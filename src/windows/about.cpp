// SPDX-License-Identifier: GPL-2.0-or-later
// The about window: one picture with the credits, no controls and no
// code; it is left through its title bar, or by Escape as a dialog is.

#include "windows/formdefinitions.h"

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

// The words drawn in the picture (tools/drawresources), one line a sentence.
constexpr std::string_view kCredits = "برنامج Zelvani. لتعليم الأشكال الرباعية. الإصدار 1.0.0.0. "
                                      "إعداد: فريق Zelvani. للتواصل: فريق Zelvani.";

constexpr ui::FormDefinition kDefinition = [] {
    ui::FormDefinition definition = ui::defineForm(kLayout);
    definition.pictureWords = kCredits;
    definition.closesOnEscape = true;
    return definition;
}();

}  // namespace

const ui::FormDefinition& about()
{
    return kDefinition;
}

}  // namespace windows
