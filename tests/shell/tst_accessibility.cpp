// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader finds in each window: every box and button with a
// meaningful name, every visible label as static text at its rectangle (also
// in a window that was open before the screen reader started), the failure
// report as an alert, and the keyboard alone enough to work.

#include "app/failurereport.h"
#include "support/controls.h"
#include "support/session.h"
#include "ui/accessibility.h"
#include "windows/windows.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;
using ui::ControlKind;
using ui::WindowId;

namespace {

// What a screen reader reads of a window, child by child, in its order.
QStringList readOut(ui::Form& form)
{
    QStringList lines;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->state().invisible)
            continue;
        const QRect r = child->rect();
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6")
                     .arg(int(child->role()))
                     .arg(child->text(QAccessible::Name))
                     .arg(r.x() - form.x())
                     .arg(r.y() - form.y())
                     .arg(r.width())
                     .arg(r.height());
    }
    return lines;
}

}  // namespace

class tst_Accessibility : public QObject {
    Q_OBJECT
private slots:
    // A screen reader is running for all but the one test that starts it;
    // the program watches for one from its start-up on.
    void init()
    {
        ui::installAccessibility();
        QAccessible::setActive(true);
    }
    void windows_data();
    void everyControlIsNamed_data() { windows_data(); }
    void everyControlIsNamed();
    void labelsAppearWhenAScreenReaderStarts_data() { windows_data(); }
    void labelsAppearWhenAScreenReaderStarts();
    void drawingIsDescribedAfterTheDefinition_data();
    void drawingIsDescribedAfterTheDefinition();
    void resultLabelSpeaksItsNewCaption();
    void clicksAreToldToTheReader_data();
    void clicksAreToldToTheReader();
    void failureReportIsAnAlert();
    void spaceOnFocusedButtonClicks();
};

void tst_Accessibility::windows_data()
{
    addWindowRows();
}

void tst_Accessibility::everyControlIsNamed()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), fromUtf8(form.layout().caption));
    for (const ui::ControlRow& row : form.layout().controls) {
        const QString id = fromUtf8(row.control.name) + QString::number(row.control.index);
        const QString stored = fromUtf8(row.text);
        switch (row.kind) {
        case ControlKind::TextBox: {
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(form.widget(row.control));
            QVERIFY2(box, qPrintable(id));
            QCOMPARE(box->role(), QAccessible::EditableText);
            // A box that shows nothing is not there for a screen reader either.
            const QPalette colours = form.widget(row.control)->palette();
            const bool showsText = colours.color(QPalette::Text) != colours.color(QPalette::Base);
            QCOMPARE(window->indexOfChild(box) >= 0, showsText);
            if (!showsText)
                break;
            QVERIFY2(!box->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(id));
            break;
        }
        case ControlKind::CommandButton: {
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(form.widget(row.control));
            QCOMPARE(button->role(), QAccessible::Button);
            QCOMPARE(button->text(QAccessible::Name), stored);
            break;
        }
        case ControlKind::Label: {
            // Visible labels are found by their caption; empty frames are decoration.
            auto* standIn = form.findChild<QWidget*>(writtenName(row.control));
            if (stored.isEmpty() && !row.look.singleBorder) {
                QVERIFY2(!standIn, qPrintable(id));
                break;
            }
            QVERIFY2(standIn, qPrintable(id));
            QAccessibleInterface* label = QAccessible::queryAccessibleInterface(standIn);
            QCOMPARE(label->role(), QAccessible::StaticText);
            QCOMPARE(label->text(QAccessible::Name), stored);
            QCOMPARE(label->rect(), QRect(form.mapToGlobal(ui::pixelRect(row, form.scale()).topLeft()), ui::pixelRect(row, form.scale()).size()));
            break;
        }
        case ControlKind::Line:
        case ControlKind::Shape:
            break;
        }
    }
}

void tst_Accessibility::labelsAppearWhenAScreenReaderStarts()
{
    QFETCH(WindowId, name);
    QStringList withReaderRunning;
    {
        Session s;
        ui::Form& form = s.open(name);
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        withReaderRunning = readOut(form);
    }
    Session::settle();

    QAccessible::setActive(false);
    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Nobody listens, so the window carries no stand-ins.
    QVERIFY(form.findChildren<ui::LabelStandIn*>().isEmpty());
    QAccessible::setActive(true);
    // The same labels, names, rectangles and reading order as in a window opened with the reader running.
    QCOMPARE(readOut(form), withReaderRunning);
}

void tst_Accessibility::drawingIsDescribedAfterTheDefinition_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("rectangle") << WindowId::Rectangle
                               << QStringLiteral("الشكل أعلاه يمثل مستطيل، رؤوسه أ وب وج ود. عرضه: أجـ وب د. طوله: أب وج د. "
                                                 "قطراه: أ د وب ج. يتقاطع القطران في النقطة م.");
    QTest::newRow("square") << WindowId::Square
                            << QStringLiteral("الشكل أعلاه يمثل مربع، رؤوسه أ وب وج ود. عرضه: أجـ وب د. طوله: أب وج د. "
                                              "قطراه: أ د وب ج. يتقاطع القطران في النقطة م.");
    QTest::newRow("rhombus") << WindowId::Rhombus
                             << QStringLiteral("الشكل أعلاه يمثل معين، رؤوسه أ وب وج ود. طول القطر الأول: أ د. "
                                               "طول القطر الثاني: ب ج. يتقاطع القطران في النقطة م.");
    QTest::newRow("parallelogram") << WindowId::Parallelogram
                                   << QStringLiteral("الشكل أعلاه يمثل متوازي أضلاع، رؤوسه أ وب وج ود. الضلع الأصغر: أجـ وب د. "
                                                     "الضلع الأكبر: أب وج د. الإرتفاع: ب و. القاعدة: أب وج د.");
}

// The drawing is one graphic, read right after the definition, described in
// the words of the window's own labels and fact boxes.
void tst_Accessibility::drawingIsDescribedAfterTheDefinition()
{
    QFETCH(WindowId, name);
    QFETCH(QString, description);
    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    int definition = -1, drawing = -1;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child->object()->objectName() == QLatin1String("Label12"))
            definition = i;
        if (child->role() == QAccessible::Graphic)
            drawing = i;
    }
    QVERIFY(definition >= 0);
    QCOMPARE(drawing, definition + 1);
    QAccessibleInterface* graphic = window->child(drawing);
    QCOMPARE(graphic->text(QAccessible::Name), QStringLiteral("الرسم"));
    QCOMPARE(graphic->text(QAccessible::Description), description);
    // Where the drawing is: by the line that parts it from the calculators.
    const QRect drawingSide(form.mapToGlobal(QPoint(0, 0)), QSize(310, 330));
    QVERIFY(drawingSide.contains(graphic->rect()));
    QVERIFY(graphic->rect().width() > 100 && graphic->rect().height() > 100);

    // Once the window has the focus, the reader is told the definition and the drawing.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(form.focusWidget() && form.focusWidget()->findChild<QLineEdit*>(QStringLiteral("spoken")));
    const auto* spoken = form.focusWidget()->findChild<QLineEdit*>(QStringLiteral("spoken"));
    QCOMPARE(spoken->selectedText(), captionOf(form, "Label12").trimmed() + QStringLiteral(". ") + description);
}

void tst_Accessibility::resultLabelSpeaksItsNewCaption()
{
    Session s;
    s.click(s.open(WindowId::Menu), "Command1");
    ui::Form& rectangle = *s.window(WindowId::Rectangle);
    s.type(rectangle, "Text4", QStringLiteral("5"));
    s.type(rectangle, "Text5", QStringLiteral("3"));
    s.click(rectangle, "Command2");
    auto* label = rectangle.findChild<QWidget*>(QStringLiteral("Label19"));
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name),
        QStringLiteral("مساحة المستطيل تساوي: 15"));
}

void tst_Accessibility::clicksAreToldToTheReader_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArrayList>("typed");  // box, text, box, text, ...
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("told");
    QTest::newRow("rectangle area") << WindowId::Rectangle << QByteArrayList{"Text4", "5", "Text5", "3"} << "Command2"_ba
                                    << QStringLiteral("مساحة المستطيل تساوي: 15");
    QTest::newRow("rectangle perimeter") << WindowId::Rectangle << QByteArrayList{"Text7", "5", "Text8", "3"} << "Command4"_ba
                                         << QStringLiteral("المحيط: الطول + العرض يساوي 8، المحيط: الناتج يساوي 16");
    QTest::newRow("rhombus area") << WindowId::Rhombus << QByteArrayList{"Text4", "6", "Text5", "8"} << "Command2"_ba
                                  << QStringLiteral("المساحة: حاصل ضرب القطرين يساوي 48، المساحة: الناتج يساوي 24");
    QTest::newRow("square perimeter") << WindowId::Square << QByteArrayList{"Text7", "2.5"} << "Command4"_ba
                                      << QStringLiteral("المحيط: الناتج يساوي 10");
    QTest::newRow("clear") << WindowId::Parallelogram << QByteArrayList{"Text4", "5"} << "Command3"_ba
                           << QStringLiteral("تم المسح");
    QTest::newRow("a fault tells nothing more") << WindowId::Rectangle << QByteArrayList{"Text8", "abc"} << "Command4"_ba
                                                << QString();
}

// What a click wrote, or that it cleared, is told to the reader beside the
// pressed button, as selected text it has just received; the focus stays.
void tst_Accessibility::clicksAreToldToTheReader()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArrayList, typed);
    QFETCH(QByteArray, button);
    QFETCH(QString, told);
    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (qsizetype i = 0; i + 1 < typed.size(); i += 2)
        s.type(form, controlNamed(typed[i]), QString::fromUtf8(typed[i + 1]));
    QWidget* pressed = widgetOf(form, controlNamed(button));
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), pressed);
    auto* spoken = pressed->findChild<QLineEdit*>(QStringLiteral("spoken"));
    QCOMPARE(spoken ? spoken->selectedText() : QString(), told);
    if (spoken) {
        QVERIFY(!spoken->isVisible());
        QCOMPARE(spoken->focusPolicy(), Qt::NoFocus);
    }
}

void tst_Accessibility::failureReportIsAnAlert()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    app::showFailureReport(&menu, numeric::FaultKind::TypeMismatch);
    auto* report = menu.findChild<QMessageBox*>();
    QVERIFY(report);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(report);
    QCOMPARE(alert->role(), QAccessible::AlertMessage);
    QVERIFY(report->text().startsWith(QStringLiteral("عدم تطابق النوع")));
    report->close();
}

void tst_Accessibility::spaceOnFocusedButtonClicks()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // to the square button
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY(s.window(WindowId::Square));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
