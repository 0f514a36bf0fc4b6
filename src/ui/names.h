#pragma once
// The tables' texts as Qt strings, shared by the program and its tests, so
// that a control's name means the same to both.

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

}  // namespace ui
