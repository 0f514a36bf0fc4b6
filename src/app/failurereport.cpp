// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/failurereport.h"

#include "ui/announcer.h"
#include "ui/appearance.h"
#include "ui/spoken.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>

#include <utility>

namespace app {
namespace {

// Orca 43 handles a mouse press only once it has caught up with the events
// before it; if the report the click raised is active by then, Orca takes it
// for the window the press went to, changes to it silently and drops its
// activation as old news: only the report's button is said. So the report
// tells its words itself when it is first activated, after Orca has heard of
// the activation and before its button takes the focus, whatever raised it.
class TellOnActivation : public QObject {
public:
    TellOnActivation(QMessageBox* box, QString words)
        : QObject(box)
        , m_words(std::move(words))
    {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            watched->removeEventFilter(this);
            ui::tellScreenReader(static_cast<QWidget*>(watched), m_words);
        }
        return false;
    }

private:
    QString m_words;
};

}  // namespace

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
    ui::colourLikeTheDesktop(box);
    // Its number heard with its decimal sign; and the window keeps what it was
    // told, to tell it again.
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setAccessibleName(ui::spokenNumbers(text->text()));
    const QString words = failureTitle() + QStringLiteral(". ") + box->text();
    if (where)
        where->faultReported(words);
    new TellOnActivation(box, words);
    box->open();
}

}  // namespace app
