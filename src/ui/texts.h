// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Texts between the layout tables, the number rules and Qt: helpers the
// program and its tests share, so that a control's name, say, means the same
// to both.

#include "ui/storedlayout.h"

#include <QString>

#include <string_view>

namespace ui {

inline QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A control's name as the layout tables write it, "Text4" or "Text10(0)":
// the object name of its widget or stand-in.
inline QString objectNameOf(ControlName control)
{
    QString name = fromUtf8(control.name);
    if (control.index >= 0)
        name += QLatin1Char('(') + QString::number(control.index) + QLatin1Char(')');
    return name;
}

// A Qt string as the number rules read it, for as long as the string lives unchanged.
inline std::u16string_view utf16View(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace ui
