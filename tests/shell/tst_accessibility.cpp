// SPDX-License-Identifier: GPL-2.0-or-later
// What a screen reader finds in each window: every box and button with a
// meaningful name, every visible label as static text at its rectangle (also
// in a window that was open before the screen reader started), the failure
// report as an alert, and the keyboard alone enough to work.

#include "app/failurereport.h"
#include "app/startup.h"
#include "support/controls.h"
#include "support/qtry.h"
#include "support/session.h"
#include "support/told.h"
#include "ui/accessibility.h"
#include "ui/box.h"
#include "ui/hearagain.h"
#include "ui/spoken.h"
#include "ui/standins.h"
#include "ui/wording.h"
#include "windows/formdefinitions.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>

#include <utility>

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

// What espeak-ng's Arabic voice makes of a text, as phonemes without sound.
QString espeakSounds(const QString& text)
{
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-v"_s, u"ar"_s, u"-x"_s, u"-q"_s, text});
    if (!espeak.waitForFinished(30000) || espeak.exitCode() != 0)
        return u"espeak-ng -v ar did not run: it is among the test packages in scripts/common.sh"_s;
    return QString::fromUtf8(espeak.readAllStandardOutput());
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
        ui::installHearAgainKeys();
        QAccessible::setActive(true);
    }
    void windows_data();
    void figureRows();
    void everyControlIsNamed_data() { windows_data(); }
    void everyControlIsNamed();
    void labelsAppearWhenAScreenReaderStarts_data() { windows_data(); }
    void labelsAppearWhenAScreenReaderStarts();
    void drawingIsDescribedAfterTheDefinition_data();
    void drawingIsDescribedAfterTheDefinition();
    void lettersAreSaidAsLetters_data() { figureRows(); }
    void lettersAreSaidAsLetters();
    void spokenNamesSayNoSigns_data() { windows_data(); }
    void spokenNamesSayNoSigns();
    void buttonsAreToldApart_data() { figureRows(); }
    void buttonsAreToldApart();
    void menuTellsItsDescription();
    void aboutWindowTellsItsCredits();
    void resultLabelSpeaksItsNewCaption();
    void clicksAreToldToTheReader_data();
    void clicksAreToldToTheReader();
    void failureReportIsAnAlert();
    void lateReaderHearsTheActiveWindow();
    void decimalSignIsHeard_data();
    void decimalSignIsHeard();
    void signedNumbersAreHeard_data();
    void signedNumbersAreHeard();
    void factBoxesAreToldByLetterNames_data() { figureRows(); }
    void factBoxesAreToldByLetterNames();
    void keysTellAgain();
    void valueReachedByTabIsHeardOnce();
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
            FIND_BOX(edit, form, row.control);
            QAccessibleInterface* box = QAccessible::queryAccessibleInterface(edit);
            QVERIFY2(box, qPrintable(id));
            QCOMPARE(box->role(), QAccessible::EditableText);
            // A box that shows nothing is not there for a screen reader either.
            const QPalette colours = edit->palette();
            const bool showsText = colours.color(QPalette::Text) != colours.color(QPalette::Base);
            QCOMPARE(window->indexOfChild(box) >= 0, showsText);
            if (!showsText)
                break;
            QVERIFY2(!box->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(id));
            break;
        }
        case ControlKind::CommandButton: {
            FIND_BUTTON(pushButton, form, row.control);
            QAccessibleInterface* button = QAccessible::queryAccessibleInterface(pushButton);
            QCOMPARE(button->role(), QAccessible::Button);
            // A calculator's button says its caption, then which calculator it runs.
            const QString spoken = button->text(QAccessible::Name);
            QVERIFY2(spoken == stored || spoken.startsWith(stored + QStringLiteral("، ")), qPrintable(spoken));
            QCOMPARE(pushButton->text(), stored);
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
    // What the reader is told once the window has the focus: the definition,
    // the drawing and the "did you know" fact; no fact where the box that
    // holds it has the focus, and Orca has said it already.
    QTest::addColumn<QString>("opening");
    QTest::newRow("rectangle") << WindowId::Rectangle
                               << QStringLiteral("الشكل أعلاه يمثل مستطيل، رؤوسه: أَلِف، باء، جيم، دَال. "
                                                 "يتقاطع القطران في النقطة ميم. عرضه: أَلِف جيم، باء دَال. "
                                                 "طوله: أَلِف باء، جيم دَال. قطراه: أَلِف دَال، باء جيم.")
                               << QStringLiteral("شكل رباعي أضلاعه المتواجهه متوازية ومتطابقة  وزواياه الأربع قائمة. "
                                                 "الشكل أعلاه يمثل مستطيل، رؤوسه: أَلِف، باء، جيم، دَال. "
                                                 "يتقاطع القطران في النقطة ميم. عرضه: أَلِف جيم، باء دَال. "
                                                 "طوله: أَلِف باء، جيم دَال. قطراه: أَلِف دَال، باء جيم.");
    QTest::newRow("square") << WindowId::Square
                            << QStringLiteral("الشكل أعلاه يمثل مربع، رؤوسه: أَلِف، باء، جيم، دَال. "
                                              "يتقاطع القطران في النقطة ميم. عرضه: أَلِف جيم، باء دَال. "
                                              "طوله: أَلِف باء، جيم دَال. قطراه: أَلِف دَال، باء جيم.")
                            << QStringLiteral("شكل رباعي زواياه الأربع قوائم وأضلاعه الأربعة متطابقة. "
                                              "الشكل أعلاه يمثل مربع، رؤوسه: أَلِف، باء، جيم، دَال. "
                                              "يتقاطع القطران في النقطة ميم. عرضه: أَلِف جيم، باء دَال. "
                                              "طوله: أَلِف باء، جيم دَال. قطراه: أَلِف دَال، باء جيم. "
                                              "هل تعلم؟؟ أن قطرا المربع متعامدان ومتطابقان ومتقاطعان في منتصفيهما");
    QTest::newRow("rhombus") << WindowId::Rhombus
                             << QStringLiteral("الشكل أعلاه يمثل معين، رؤوسه: أَلِف، باء، جيم، دَال. "
                                               "يتقاطع القطران في النقطة ميم. طول القطر الأول: أَلِف دَال. "
                                               "طول القطر الثاني: باء جيم.")
                             << QStringLiteral("شكل رباعي أضلاعه الأربعة متطابقة. "
                                               "الشكل أعلاه يمثل معين، رؤوسه: أَلِف، باء، جيم، دَال. "
                                               "يتقاطع القطران في النقطة ميم. طول القطر الأول: أَلِف دَال. "
                                               "طول القطر الثاني: باء جيم. "
                                               "هل تعلم؟؟ أن كل ضلعين متواجهين في المعين متوازيان،وكل زوايتين "
                                               "متقابلتين في المعين متطابقتان ،وأن قطرا المعين متعامدان ومتقاطعان في منتصفيهما");
    // The foot of the height, و, is introduced before the height names it.
    QTest::newRow("parallelogram") << WindowId::Parallelogram
                                   << QStringLiteral("الشكل أعلاه يمثل متوازي أضلاع، رؤوسه: أَلِف، باء، جيم، دَال. "
                                                     "ينزل الإرتفاع من الرأس باء إلى القاعدة في النقطة واو. "
                                                     "الضلع الأصغر: أَلِف جيم، باء دَال. الضلع الأكبر: أَلِف باء، جيم دَال. "
                                                     "الإرتفاع: باء واو. القاعدة: أَلِف باء، جيم دَال.")
                                   << QStringLiteral("شكل رباعي أضلاعه المتواجهه متوازية. "
                                                     "الشكل أعلاه يمثل متوازي أضلاع، رؤوسه: أَلِف، باء، جيم، دَال. "
                                                     "ينزل الإرتفاع من الرأس باء إلى القاعدة في النقطة واو. "
                                                     "الضلع الأصغر: أَلِف جيم، باء دَال. الضلع الأكبر: أَلِف باء، جيم دَال. "
                                                     "الإرتفاع: باء واو. القاعدة: أَلِف باء، جيم دَال. "
                                                     "هل تعلم؟؟ أن الأضلاع المتواجهه في متوازي الأضلاع متطابقة "
                                                     "والزوايا المتواجهه في متوازي الأضلاع متطابقة");
}

// The drawing is one graphic, read right after the definition, described in
// the words of the window's own labels and fact boxes.
void tst_Accessibility::drawingIsDescribedAfterTheDefinition()
{
    QFETCH(WindowId, name);
    QFETCH(QString, description);
    QFETCH(QString, opening);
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

    // Once the window has the focus, the reader is told the definition, the drawing and the fact.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTRY_VERIFY(form.focusWidget() && !toldBeside(form.focusWidget()).isEmpty());
    QCOMPARE(toldBeside(form.focusWidget()), opening);
}

void tst_Accessibility::figureRows()
{
    QTest::addColumn<WindowId>("name");
    for (WindowId figure : {WindowId::Rectangle, WindowId::Square, WindowId::Rhombus, WindowId::Parallelogram})
        QTest::newRow(qPrintable(windowName(figure))) << figure;
}

// The drawing's letters are told by their names, so that a voice says letters
// and not the words they spell ("ود" is "wadd", "أب" "father" to espeak-ng):
// no word of the description is made of the drawing's letters alone, and
// espeak-ng, the Arabic voice Orca uses on Debian, says each name as that
// letter, in the order the drawing's letters come.
void tst_Accessibility::lettersAreSaidAsLetters()
{
    QFETCH(WindowId, name);
    // Each letter the drawings use, with the sounds espeak-ng gives its name.
    const QHash<QChar, QString> kSounds{
        {u'أ', u"?'alif"_s},
        {u'ب', u"b'a:?"_s},
        {u'ج', u"dZ'i:m"_s},
        {u'د', u"d'a:l"_s},
        {u'م', u"m'i:m"_s},
        {u'و', u"w'a:w"_s},
    };
    Session s;
    ui::Form& form = s.open(name);
    auto* drawing = form.findChild<QWidget*>(QStringLiteral("drawing"));
    QVERIFY(drawing);
    const QString description = drawing->accessibleDescription();

    QString drawn;  // the letters of the drawing's corners and points
    for (const ui::ControlRow& row : form.layout().controls) {
        const QString caption = fromUtf8(row.text).trimmed();
        if (row.kind == ControlKind::Label && caption.size() == 1 && kSounds.contains(caption.front()))
            drawn += caption;
    }
    QVERIFY(drawn.size() >= 4);
    const QStringList words = description.split(QRegularExpression(u"[\\s،.:]+"_s), Qt::SkipEmptyParts);
    QStringList names;  // the letter names, in the order told
    for (const QString& word : words) {
        const bool onlyDrawnLetters = std::all_of(word.begin(), word.end(), [&](QChar c) { return drawn.contains(c) || c == u'ـ'; });
        QVERIFY2(!onlyDrawnLetters, qPrintable(u"a letter said as a word: "_s + word));
        for (QChar letter : kSounds.keys())
            if (word == ui::letterName(letter))
                names << kSounds[letter];
    }
    for (QChar letter : drawn)
        QVERIFY2(description.contains(ui::letterName(letter)), qPrintable(ui::letterName(letter)));

#ifdef Q_OS_WIN
    QSKIP("espeak-ng, the voice Orca speaks with, runs on Linux only");
#endif
    QProcess espeak;
    espeak.start(u"espeak-ng"_s, {u"-v"_s, u"ar"_s, u"-x"_s, u"-q"_s, description});
    QVERIFY2(espeak.waitForFinished(30000) && espeak.exitCode() == 0,
        "espeak-ng -v ar must run: it is among the test packages in scripts/common.sh");
    const QString sounds = QString::fromUtf8(espeak.readAllStandardOutput());
    qsizetype from = 0;
    for (const QString& sound : names) {
        const qsizetype at = sounds.indexOf(sound, from);
        QVERIFY2(at >= 0, qPrintable(u"espeak-ng did not say "_s + sound + u" where expected in: "_s + sounds.mid(from)));
        from = at + sound.size();
    }
}

// A voice reads "+" in English and "×" not at all: the names a screen reader
// is given for boxes and buttons, and the drawing, say them in words. (A
// label's stand-in says what the label shows.)
void tst_Accessibility::spokenNamesSayNoSigns()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (qobject_cast<const ui::LabelStandIn*>(widget))
            continue;
        const QString spoken = widget->accessibleName() + widget->accessibleDescription();
        QVERIFY2(!spoken.contains(u'+') && !spoken.contains(u'×'), qPrintable(spoken));
    }
}

// Each window has two "موافق" and two "مسح"; a pupil who hears one must know
// which calculator it runs.
void tst_Accessibility::buttonsAreToldApart()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    const std::pair<const char*, QString> told[] = {
        {"Command2", QStringLiteral("موافق، المساحة")},
        {"Command3", QStringLiteral("مسح، المساحة")},
        {"Command4", QStringLiteral("موافق، المحيط")},
        {"Command5", QStringLiteral("مسح، المحيط")},
        {"Command1", QStringLiteral("رجوع إلى القائمة الرئيسية")},
    };
    for (const auto& [written, words] : told) {
        FIND_BUTTON(button, form, controlNamed(written));
        QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), words);
    }
}

// The menu says what the program is for after its title, as a sighted pupil
// reads it over the picture; the focus stays on the first button.
void tst_Accessibility::menuTellsItsDescription()
{
    Session s;
    ui::Form& menu = s.open(WindowId::Menu);
    QVERIFY(QTest::qWaitForWindowActive(&menu));
    FIND_WIDGET(first, menu, "Command1");
    QTRY_VERIFY(!toldBeside(first).isEmpty());
    QCOMPARE(QApplication::focusWidget(), first);
    QCOMPARE(toldBeside(first),
        QStringLiteral("برنامج Zelvani وحساب أطوال أضلاعها ومساحتها ومحيطها") + QString::fromUtf8(ui::kHearAgainKeysTold));
    QVERIFY(toldBeside(first).contains(u"F2"_s) && toldBeside(first).contains(u"F3"_s));
}

// The about window has no control: its picture takes the focus, named by the
// credits drawn in it, so a screen reader says them when the window opens;
// Escape closes it as its title bar does.
void tst_Accessibility::aboutWindowTellsItsCredits()
{
    Session s;
    CLICK(s, s.open(WindowId::Menu), "Command5");
    ui::Form* about = s.window(WindowId::About);
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus && focus->window() == about);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(focus);
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QVERIFY(picture->state().focused);
    QCOMPARE(picture->text(QAccessible::Name),
        QStringLiteral("برنامج Zelvani. لتعليم الأشكال الرباعية. الإصدار 1.0.0.0. إعداد: فريق Zelvani. للتواصل: فريق Zelvani."));
    QCOMPARE(picture->rect().size(), about->size());

    QTest::keyClick(focus, Qt::Key_Escape);
    Session::settle();
    QVERIFY(!s.window(WindowId::About));
    QVERIFY(s.window(WindowId::Menu));
    QVERIFY(!s.ended);
}

void tst_Accessibility::resultLabelSpeaksItsNewCaption()
{
    Session s;
    CLICK(s, s.open(WindowId::Menu), "Command1");
    ui::Form& rectangle = *s.window(WindowId::Rectangle);
    TYPE_INTO(s, rectangle, "Text4", QStringLiteral("5"));
    TYPE_INTO(s, rectangle, "Text5", QStringLiteral("3"));
    CLICK(s, rectangle, "Command2");
    auto* label = rectangle.findChild<QWidget*>(QStringLiteral("Label19"));
    QVERIFY2(label, "no stand-in for Label19");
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
                                         << QStringLiteral("المحيط: الطول زائد العرض يساوي 8، المحيط: الناتج يساوي 16");
    // The visible line runs two words together; the reader is told them apart.
    QTest::newRow("square area") << WindowId::Square << QByteArrayList{"Text4", "2", "Text5", "3"} << "Command2"_ba
                                 << QStringLiteral("مساحة المربع تساوي: 6");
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
        TYPE_INTO(s, form, controlNamed(typed[i]), QString::fromUtf8(typed[i + 1]));
    FIND_WIDGET(pressed, form, controlNamed(button));
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), pressed);
    QCOMPARE(toldBeside(pressed), told);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
    // Told in an unseen text object, which no key reaches.
    if (auto* spoken = pressed->findChild<QLineEdit*>(QStringLiteral("spoken"))) {
        QVERIFY(!spoken->isVisible());
        QCOMPARE(spoken->focusPolicy(), Qt::NoFocus);
    }
#endif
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
    // Activated, it tells its title and words itself, beside itself, where a
    // reader that missed its activation after a click has its focus.
    QVERIFY(QTest::qWaitForWindowActive(report));
    QCOMPARE(toldBeside(report), ui::failureTitle() + u". "_s + report->text());
    report->close();
}

// A screen reader started while the program runs is told what it missed,
// beside the focus: over a window, the window's title and opening words;
// while a failure report is open, the report's title and words, and not the
// window's beneath it.
void tst_Accessibility::lateReaderHearsTheActiveWindow()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    app::tellLateReader();
    const QString window = toldBeside(form.focusWidget());
    FIND_CAPTION(definition, form, "Label12");
    QVERIFY2(window.startsWith(u"المستطيل. "_s + definition.trimmed() + u". الشكل أعلاه يمثل مستطيل"_s),
        qPrintable(window));

    app::showFailureReport(&form, numeric::FaultKind::TypeMismatch);
    auto* report = form.findChild<QMessageBox*>();
    QVERIFY(report);
    QVERIFY(QTest::qWaitForWindowActive(report));
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == report);
    app::tellLateReader();
    QCOMPARE(toldBeside(QApplication::focusWidget()),
        u"تعذّر الحساب. عدم تطابق النوع: إحدى الخانات لا تحتوي على عدد.\nاكتب في كل خانة عددًا مثل 4 أو 2.5 ثم اضغط موافق مرة أخرى."_s);
    report->close();
    Session::settle();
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

void tst_Accessibility::decimalSignIsHeard_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("sum");  // as the sum box shows 6.5 there
    QTest::newRow("C") << QLocale::c() << u"6.5"_s;
    QTest::newRow("de_DE") << QLocale(u"de_DE"_s) << u"6,5"_s;
    QTest::newRow("ar_EG") << QLocale(u"ar_EG"_s) << u"6٫5"_s;
}

// espeak-ng's Arabic voice says nothing for "٫" or a comma between digits:
// every number a screen reader is given, told after a click or read from a
// box or a label, reaches it with the period, which the voice says as
// "fāṣila"; the screen shows the number as written.
void tst_Accessibility::decimalSignIsHeard()
{
#ifdef Q_OS_WIN
    QSKIP("espeak-ng, the voice Orca speaks with, runs on Linux only");
#endif
    QFETCH(QLocale, locale);
    QFETCH(QString, sum);
    Session s(app::numberFormatOf(locale));
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TYPE_INTO(s, form, "Text7", u"6.5"_s);
    TYPE_INTO(s, form, "Text8", u"0"_s);
    TYPE_INTO(s, form, "Text4", u"2.5"_s);
    TYPE_INTO(s, form, "Text5", u"1"_s);
    FIND_WIDGET(perimeterOk, form, "Command4");
    perimeterOk->setFocus();
    QTest::keyClick(perimeterOk, Qt::Key_Space);
    FIND_BOX(sumBox, form, "Text6");
    QCOMPARE(sumBox->text(), sum);
    const QString told = toldBeside(perimeterOk);
    QVERIFY2(told.startsWith(u"المحيط: الطول زائد العرض يساوي 6.5،"_s), qPrintable(told));
    CLICK(s, form, "Command2");
    FIND_CAPTION(area, form, "Label19");
    QCOMPARE(area, u"مساحة المستطيل تساوي: 2.5"_s);

    const auto boxReads = [&] {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(sumBox);
        QAccessibleTextInterface* text = box->textInterface();
        // Read as Orca reads it, through the text, which agrees with the value.
        const QString read = text->text(0, text->characterCount());
        return read == box->text(QAccessible::Value) ? read : u"value and text differ: "_s + read;
    };
    auto* areaLabel = form.findChild<QWidget*>(u"Label19"_s);
    QVERIFY2(areaLabel, "no stand-in for Label19");
    const auto labelReads = [&] { return QAccessible::queryAccessibleInterface(areaLabel)->text(QAccessible::Name); };
    QStringList heard{told, boxReads(), labelReads()};
    // Each form in the box and the label, whichever the locale.
    for (const QString& number : {u"6٫5"_s, u"6,5"_s, u"2.5"_s}) {
        PRESET(form, "Text6", number);
        PRESET(form, "Label19", u"مساحة المستطيل تساوي: "_s + number);
        heard << boxReads() << labelReads();
        QCOMPARE(sumBox->text(), number);  // shown as written
    }
    for (const QString& text : heard) {
        QString sounds = espeakSounds(text);
        sounds.remove(QRegularExpression(u"[',]"_s));
        QVERIFY2(sounds.contains(u"fa:s[il"_s), qPrintable(text + u" was heard as "_s + sounds));
    }
}

void tst_Accessibility::signedNumbersAreHeard_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");  // a side, as a pupil there writes it
    QTest::addColumn<QString>("heard");  // espeak-ng's phonemes for it, stress marks aside
    const QString minusFive = u"sa:lib xamsa"_s;
    const QString minusQuarter = u"sa:lib s[-ifR fa:s[il ?iTna:n xamsa"_s;
    const QString large = u"wa:Hid fa:s[il xamsa dHaRb A-aSara ?uss mu:dZib AiSRu:n"_s;
    const QString small = u"sa:lib wa:Hid dHaRb A-aSara ?uss sa:lib xamsa"_s;
    for (const auto& [name, decimal] : {std::pair{"C", u'.'}, {"de_DE", u','}, {"ar_EG", u'٫'}}) {
        const QLocale locale = qstrcmp(name, "C") == 0 ? QLocale::c() : QLocale(QString::fromLatin1(name));
        // clang 14 cannot capture a structured binding.
        const QString localeName = QString::fromLatin1(name);
        const auto row = [&](const char* what) -> QTestData& {
            return QTest::newRow(qPrintable(localeName + u' ' + QLatin1String(what)));
        };
        row("-5") << locale << u"-5"_s << minusFive;
        row("-0.25") << locale << u"-0"_s + decimal + u"25"_s << minusQuarter;
        row("1.5E+20") << locale << u"1"_s + decimal + u"5E+20"_s << large;
        row("-1E-05") << locale << u"-1E-05"_s << small;
    }
}

// espeak-ng's Arabic voice drops a minus sign, reads E as an English letter
// and an exponent's zeros one by one: "-5" was heard as "five", and "1E-05"
// as "one, E, zero five". Every number a screen reader is given, told after
// a click or read from a box or a label, reaches it in words the voice says
// as the number; the screen shows it as written.
void tst_Accessibility::signedNumbersAreHeard()
{
#ifdef Q_OS_WIN
    QSKIP("espeak-ng, the voice Orca speaks with, runs on Linux only");
#endif
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, heard);
    Session s(app::numberFormatOf(locale));
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    // The side times one, and the side plus nothing.
    TYPE_INTO(s, form, "Text4", typed);
    TYPE_INTO(s, form, "Text5", u"1"_s);
    TYPE_INTO(s, form, "Text7", typed);
    TYPE_INTO(s, form, "Text8", u"0"_s);
    FIND_WIDGET(areaOk, form, "Command2");
    areaOk->setFocus();
    QTest::keyClick(areaOk, Qt::Key_Space);
    FIND_WIDGET(perimeterOk, form, "Command4");
    perimeterOk->setFocus();
    QTest::keyClick(perimeterOk, Qt::Key_Space);
    QVERIFY(s.faults.empty());
    FIND_BOX(shown, form, "Text6");
    QCOMPARE(shown->text(), typed);  // shown as written
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(shown);
    QAccessibleTextInterface* text = box->textInterface();
    const QString read = text->text(0, text->characterCount());
    QCOMPARE(read, box->text(QAccessible::Value));
    // The caret and a selection at the ends of what is shown are at the ends of what is read.
    shown->end(false);
    QCOMPARE(text->cursorPosition(), text->characterCount());
    shown->selectAll();
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, text->characterCount()));
    auto* areaLabel = form.findChild<QWidget*>(u"Label19"_s);
    QVERIFY2(areaLabel, "no stand-in for Label19");
    const QStringList said{toldBeside(areaOk), toldBeside(perimeterOk), read,
        QAccessible::queryAccessibleInterface(areaLabel)->text(QAccessible::Name)};
    for (const QString& words : said) {
        QString sounds = espeakSounds(words);
        sounds.remove(QRegularExpression(u"[',]"_s));
        sounds.replace(u'\n', u' ');
        QVERIFY2(sounds.contains(heard) && !sounds.contains(u"(en)"_s), qPrintable(words + u" was heard as "_s + sounds));
    }
}

// A fact box's vertex letters are told by the letters' names, as the
// drawing's are, since a voice reads "أب" as "father"; the box shows them as stored.
void tst_Accessibility::factBoxesAreToldByLetterNames()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    QString drawn;  // the letters of the drawing's corners and points
    for (const ui::ControlRow& row : form.layout().controls) {
        const QString caption = fromUtf8(row.text).trimmed();
        if (row.kind == ControlKind::Label && caption.size() == 1 && !ui::letterName(caption.front()).isEmpty())
            drawn += caption;
    }
    int factBoxes = 0;
    for (const ui::ControlRow& row : form.layout().controls) {
        const QString stored = fromUtf8(row.text);
        const bool listsSides = row.kind == ControlKind::TextBox && row.look.readOnly && !stored.trimmed().isEmpty()
            && std::all_of(stored.begin(), stored.end(),
                [&](QChar c) { return drawn.contains(c) || c.isSpace() || c == u'،' || c == u'ـ'; });
        if (!listsSides)
            continue;
        ++factBoxes;
        auto* box = static_cast<QLineEdit*>(form.widget(row.control));
        QCOMPARE(box->text(), stored);
        const QString spoken = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value);
        QStringList letters;
        for (QChar c : stored)
            if (drawn.contains(c))
                letters << ui::letterName(c);
        QStringList names = spoken.split(QRegularExpression(u"[\\s،]+"_s), Qt::SkipEmptyParts);
        QCOMPARE(names, letters);
        QCOMPARE(spoken.count(u"، "_s), stored.count(u'،'));  // the sides stay apart
    }
    QVERIFY(factBoxes >= 2);
}

// F2 tells again what the window said when it opened, with its title; F3
// the last thing a click told: a result, a clear or a fault. Either works
// whichever control has the focus, and types nothing.
void tst_Accessibility::keysTellAgain()
{
    Session s;
    s.nav.setReporter(&app::showFailureReport);
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QWindow* window = form.windowHandle();
    QTRY_VERIFY(!toldBeside(form.focusWidget()).isEmpty());  // the opening words, first
    FIND_BOX(length, form, "Text4");
    length->setFocus();
    QTest::keyClick(window, ui::kHearLastAgain);
    QVERIFY2(toldBeside(length).endsWith(u"لا نتيجة بعد"_s), qPrintable(toldBeside(length)));  // perhaps after the opening words

    QTest::keyClick(window, Qt::Key_5);
    QTest::keyClick(window, Qt::Key_Tab);
    QTest::keyClick(window, Qt::Key_3);
    QTest::keyClick(window, Qt::Key_Return);
    const QString result = u"مساحة المستطيل تساوي: 15"_s;
    FIND_BOX(width, form, "Text5");
    QCOMPARE(toldBeside(width), result);
    QTest::keyClick(window, Qt::Key_Tab);
    QWidget* elsewhere = QApplication::focusWidget();
    QVERIFY(elsewhere != width);
    QTest::keyClick(window, ui::kHearLastAgain);
    QCOMPARE(toldBeside(elsewhere), result);

    QTest::keyClick(window, ui::kHearWindowAgain);
    const QString again = toldBeside(elsewhere).trimmed();
    FIND_CAPTION(definition, form, "Label12");
    QVERIFY2(again.startsWith(u"المستطيل. "_s + definition.trimmed() + u". الشكل أعلاه يمثل مستطيل، رؤوسه: أَلِف"_s),
        qPrintable(again));
    FIND_TEXT(fact, form, "Text11");
    QVERIFY2(again.endsWith(u"هل تعلم؟؟ "_s + fact.simplified()), qPrintable(again));
    QCOMPARE(length->text(), u"5"_s);
    QCOMPARE(width->text(), u"3"_s);

    // A fault, heard again from the report and from the window after it.
    TYPE_INTO(s, form, "Text8", u"abc"_s);
    CLICK(s, form, "Command4");
    auto* report = form.findChild<QMessageBox*>();
    QVERIFY(report);
    QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == report);
    QTest::keyClick(report->windowHandle(), ui::kHearLastAgain);
    QVERIFY2(toldBeside(QApplication::focusWidget()).contains(u"عدم تطابق النوع"_s), qPrintable(toldBeside(QApplication::focusWidget())));
    report->close();
    Session::settle();
}

// Reached by Tab, a box with a value selects it, so that typing replaces it,
// but a screen reader is not told of that selection: Orca 43 would say the
// value again, cut by a character, and "selected". A selection the pupil
// makes is told.
void tst_Accessibility::valueReachedByTabIsHeardOnce()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    TYPE_INTO(s, form, "Text5", u"14"_s);
    QWindow* window = form.windowHandle();
    FIND_BOX(length, form, "Text4");
    FIND_BOX(width, form, "Text5");
    length->setFocus();
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), width);
    QVERIFY(width->hasSelectedText());
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(width)->textInterface();
    QCOMPARE(text->selectionCount(), 0);
    QTest::keyClick(window, Qt::Key_7);
    QCOMPARE(width->text(), u"7"_s);
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(text->selectionCount(), 1);
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
