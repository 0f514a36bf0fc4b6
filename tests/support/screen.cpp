// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/screen.h"

#include <QScreen>
#include <QTest>
#include <QWidget>

QRect pixelsOf(const ui::ControlRow& row)
{
    return {row.left / kTwips, row.top / kTwips, row.width / kTwips, row.height / kTwips};
}

QImage render(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

ui::Form* openOnScreen(Session& s, ui::WindowId name)
{
    ui::Form& form = s.open(name);
    const bool settled = QTest::qWaitFor([&] {
        return form.isVisible()
            && (!form.layout().maximized || form.frameGeometry().size() == form.screen()->availableGeometry().size());
    });
    return settled && QTest::qWaitForWindowExposed(&form) ? &form : nullptr;
}
