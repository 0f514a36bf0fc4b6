// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/announcer.h"

#include "ui/screenreaderwatch.h"

#include <QLineEdit>
#include <QString>

#include <limits>

namespace ui {

void tellScreenReader(QWidget* focus, const QString& text)
{
    if (!focus || text.isEmpty() || !screenReaderOn())
        return;
    auto* spoken = focus->findChild<QLineEdit*>(QStringLiteral("spoken"), Qt::FindDirectChildrenOnly);
    if (!spoken || spoken->text().size() > 4000) {
        delete spoken;
        spoken = new QLineEdit(focus);
        spoken->setObjectName(QStringLiteral("spoken"));
        spoken->setReadOnly(true);
        spoken->setFocusPolicy(Qt::NoFocus);
        spoken->setMaxLength(std::numeric_limits<int>::max());
        spoken->hide();
    }
    // Added at the end rather than put in place of what was said before: a
    // reader told that selected text went would say so.
    const auto start = int(spoken->text().size());
    spoken->setCursorPosition(start);
    const QString added = start == 0 ? text : QLatin1Char(' ') + text;
    spoken->insert(added);
    // A reader speaks inserted text it holds to be selected.
    spoken->setSelection(start, int(added.size()));
}

}  // namespace ui
