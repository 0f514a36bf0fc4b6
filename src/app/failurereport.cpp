// SPDX-License-Identifier: GPL-2.0-or-later
#include "app/failurereport.h"

#include "ui/announcer.h"
#include "ui/appearance.h"
#include "ui/spoken.h"
#include "ui/wording.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>

#include <utility>

namespace app {
namespace {

// The report's title and words, which it tells a screen reader itself: when
// it is first activated, and to a reader that starts while it is open
// (app/startup.h). Orca 43 handles a mouse press only once it has caught up
// with the events before it; if the report the click raised is active by
// then, Orca takes it for the window the press went to, changes to it
// silently and drops its activation as old news: only the report's button
// is said. So the report tells its words itself when it is first activated,
// after Orca has heard of the activation and before its button takes the
// focus, whatever raised it.
class ReportWords : public QObject {
    Q_OBJECT
public:
    ReportWords(QMessageBox* box, QString words)
        : QObject(box)
        , m_words(std::move(words))
    {
        box->installEventFilter(this);
    }

    const QString& words() const { return m_words; }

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

void showFailureReport(ui::Form* where, numeric::FaultKind kind)
{
    const numeric::NumberFormat format = where ? where->numberFormat() : numeric::NumberFormat{};
    auto* box = new QMessageBox(QMessageBox::Warning, ui::failureTitle(), ui::failureMessage(kind, format), QMessageBox::Ok, where);
    box->setLayoutDirection(Qt::RightToLeft);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::WindowModal);
    ui::colourLikeTheDesktop(box);
    // Its number heard with its decimal sign; and the window keeps what it was
    // told, to tell it again.
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        text->setAccessibleName(ui::spokenNumbers(text->text()));
    const QString words = ui::failureTitle() + QStringLiteral(". ") + box->text();
    if (where)
        where->faultReported(words);
    new ReportWords(box, words);
    box->open();
}

QString reportWords(const QWidget& window)
{
    const auto* held = window.findChild<ReportWords*>(QString(), Qt::FindDirectChildrenOnly);
    return held ? held->words() : QString();
}

}  // namespace app

#include "failurereport.moc"
