// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/failurereport.h"

#include "ui/spoken.h"

#include <QLabel>
#include <QMessageBox>

namespace app {

QString failureTitle()
{
    return QStringLiteral("تعذّر الحساب");
}

QString failureMessage(numeric::FaultKind kind, numeric::NumberFormat format)
{
    switch (kind) {
    case numeric::FaultKind::TypeMismatch:
        return QStringLiteral("عدم تطابق النوع: إحدى الخانات لا تحتوي على عدد.\nاكتب في كل خانة عددًا مثل 4 أو %1 ثم اضغط موافق مرة أخرى.")
            .arg(QStringLiteral("2") + QChar(format.decimalSeparator) + QStringLiteral("5"));
    case numeric::FaultKind::Overflow:
        return QStringLiteral("فيض: الناتج أكبر من أكبر عدد يستطيع البرنامج حسابه.\nجرّب أطوالًا أصغر.");
    }
    return {};
}

void showFailureReport(ui::Form* where, numeric::FaultKind kind)
{
    const numeric::NumberFormat format = where ? where->numberFormat() : numeric::NumberFormat{};
    auto* box = new QMessageBox(QMessageBox::Warning, failureTitle(), failureMessage(kind, format), QMessageBox::Ok, where);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    // Its number heard with its decimal sign; and the window keeps what it was
    // told, to tell it again.
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setAccessibleName(ui::spokenNumbers(text->text()));
    if (where)
        where->faultReported(failureTitle() + QStringLiteral(". ") + box->text());
    box->open();
}

}  // namespace app
