// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/screen.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>

QRect pixelsOf(const ui::ControlRow& row)
{
    // Integer division is exact because stored values are multiples of 15. For example, a left of
    // 1500 twips gives 100 pixels.
    return {row.left / kTwips, row.top / kTwips, row.width / kTwips, row.height / kTwips};
}

QImage render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ui::Form* openOnScreen(Session& s, ui::WindowId name)
{
    ui::Form& form = s.open(name);
    // For a maximized window, this also waits until its frame matches the screen's available area.
    // Both this wait and the exposure wait must succeed, or the result is null.
    const bool settled = QTest::qWaitFor([&] {
        return form.isVisible()
            && (!form.layout().maximized || form.frameGeometry().size() == form.screen()->availableGeometry().size());
    });
    return settled && QTest::qWaitForWindowExposed(&form) ? &form : nullptr;
}

double contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        // Each channel is linearised from sRGB and then weighted into relative luminance. The 0.05
        // offset keeps the ratio finite: white on black gives 1.05 / 0.05 = 21.
        const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return std::max(la, lb) / std::min(la, lb);
}
