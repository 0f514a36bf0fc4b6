// The rectangle window driven as a user drives it: typing into its boxes and
// pressing its buttons through a real navigator, faults recorded instead of shown.

#include "support/session.h"

#include <QLineEdit>
#include <QTest>

#include <deque>
#include <string>

using namespace Qt::StringLiterals;
using numeric::FaultKind;
using ui::WindowId;

namespace {

const QString kAreaPrefix = u"مساحة المستطيل تساوي:"_s;
const QString kConstant = u"    2"_s;
const QString kNote = u"        أن قطرا المستطيل متطابقان ومتقاطعان في منتصفيهما     "_s;

// A text box's text or a label's caption, whichever the control is.
QString shown(const ui::Form& form, ui::ControlName control)
{
    if (control.name.starts_with("Label"))
        return form.caption(control);
    return form.text(control);
}

ui::ControlName nameOf(const QString& written)
{
    static std::deque<std::string> keep;  // ControlName only views its text; a deque never moves it
    keep.push_back(written.toStdString());
    return ui::ControlName::parse(keep.back());
}

numeric::NumberFormat regional(bool comma)
{
    return comma ? numeric::NumberFormat{u',', u'.'} : numeric::NumberFormat{u'.', u','};
}

}  // namespace

class TestRectangle : public QObject {
    Q_OBJECT

private slots:
    void newWindow_data();
    void newWindow();
    void firstFocusAndTabOrder();
    void area_data();
    void area();
    void perimeter_data();
    void perimeter();
    void clearing_data();
    void clearing();
    void readOnlyBoxesIgnoreTyping_data();
    void readOnlyBoxesIgnoreTyping();
    void backToANewMenu();
};

void TestRectangle::newWindow_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("length (area)") << u"Text4"_s << QString();
    QTest::newRow("width (area)") << u"Text5"_s << QString();
    QTest::newRow("area result") << u"Label19"_s << QString();
    QTest::newRow("length six blanks") << u"Text7"_s << u"      "_s;
    QTest::newRow("width (perimeter)") << u"Text8"_s << QString();
    QTest::newRow("sum") << u"Text6"_s << QString();
    QTest::newRow("perimeter") << u"Text9"_s << QString();
    QTest::newRow("constant 0") << u"Text10(0)"_s << kConstant;
    QTest::newRow("constant 1") << u"Text10(1)"_s << kConstant;
    QTest::newRow("factor label") << u"Label15"_s << u"2"_s;
    QTest::newRow("note") << u"Text11"_s << kNote;
    QTest::newRow("fact: diagonals") << u"Text3"_s << u"                    أ د       ،    ب ج"_s;
}

void TestRectangle::newWindow()
{
    QFETCH(QString, control);
    QFETCH(QString, text);

    Session s;
    ui::Form& w = s.open(WindowId::Rectangle);
    QCOMPARE(shown(w, nameOf(control)), text);
    QCOMPARE(w.windowTitle(), u" المستطيل     "_s);
}

// The note box holds tab index 0, so it takes the focus even though it is
// read-only; Tab then walks the boxes and buttons by rising tab index.
void TestRectangle::firstFocusAndTabOrder()
{
    Session s;
    ui::Form& w = s.open(WindowId::Rectangle);
    QCOMPARE(w.focusWidget(), w.widget("Text11"));

    const char* const order[] = {"Text10(0)", "Command5", "Command4", "Text8", "Text7",
                                 "Command3", "Command2", "Command1", "Text3", "Text2",
                                 "Text1", "Text4", "Text5", "Text6", "Text9",
                                 "Text10(1)", "Text11"};
    for (const char* next : order) {
        QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
        QCOMPARE(w.focusWidget(), w.widget(nameOf(QString::fromLatin1(next))));
    }
}

// Each row starts from a result label that already shows something, so a
// fault visibly leaves it alone.
void TestRectangle::area_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("faults");

    const QString before = u"earlier"_s;
    const QStringList none;
    const QStringList overflow{u"overflow"_s};

    QTest::newRow("5 x 3")                << false << u"5"_s      << u"3"_s      << kAreaPrefix + u" 15"_s   << none;
    QTest::newRow("both empty")           << false << u""_s       << u""_s       << kAreaPrefix + u" 0"_s    << none;
    QTest::newRow("negative: no blank")   << false << u"-3"_s     << u"4"_s      << kAreaPrefix + u"-12"_s   << none;
    QTest::newRow("unit after number")    << false << u"2.5 cm"_s << u"2"_s      << kAreaPrefix + u" 5"_s    << none;
    QTest::newRow("blanks among digits")  << false << u"2 45 7"_s << u"1"_s      << kAreaPrefix + u" 2457"_s << none;
    QTest::newRow("comma ends number")    << false << u"1,5"_s    << u"2"_s      << kAreaPrefix + u" 2"_s    << none;
    QTest::newRow("letters read as 0")    << false << u"abc"_s    << u"7"_s      << kAreaPrefix + u" 0"_s    << none;
    QTest::newRow("15 digits")            << false << u"0.1"_s    << u"3"_s      << kAreaPrefix + u" 0.3"_s  << none;
    QTest::newRow("exponent form")        << false << u"1e10"_s   << u"1e10"_s   << kAreaPrefix + u" 1E+20"_s << none;
    QTest::newRow("underflow is no fault") << false << u"1e-200"_s << u"1e-200"_s << kAreaPrefix + u" 0"_s   << none;
    QTest::newRow("comma region, period typed") << true << u"1.5"_s << u"2"_s    << kAreaPrefix + u" 3"_s    << none;
    QTest::newRow("comma region, fraction shown with period") << true << u"0.5"_s << u"3"_s << kAreaPrefix + u" 1.5"_s << none;
    QTest::newRow("product overflows")    << false << u"1e200"_s  << u"1e200"_s  << before                  << overflow;
    QTest::newRow("length beyond range")  << false << u"1e999"_s  << u"1"_s      << before                  << overflow;
}

void TestRectangle::area()
{
    QFETCH(bool, comma);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, caption);
    QFETCH(QStringList, faults);

    Session s(regional(comma));
    ui::Form& w = s.open(WindowId::Rectangle);
    Session::preset(w, "Label19", u"earlier"_s);
    s.type(w, "Text4", length);
    s.type(w, "Text5", width);
    s.click(w, "Command2");

    QCOMPARE(w.caption("Label19"), caption);
    QCOMPARE(faultNames(s.faults), faults);
    QCOMPARE(w.text("Text4"), length);
    QCOMPARE(w.text("Text5"), width);
}

// Each row starts with earlier results in the sum and perimeter boxes. A null
// length leaves the length box as the window stored it (six blanks).
void TestRectangle::perimeter_data()
{
    QTest::addColumn<bool>("comma");
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("perimeter");
    QTest::addColumn<QStringList>("faults");

    const QString untouched;  // null: not typed into
    const QString oldSum = u"old sum"_s;
    const QString oldPerimeter = u"old perimeter"_s;
    const QStringList none;
    const QStringList overflow{u"overflow"_s};
    const QStringList mismatch{u"type mismatch"_s};

    QTest::newRow("width only, stored length") << false << untouched << u"4"_s  << u"4"_s   << u"8"_s   << none;
    QTest::newRow("0.1 + 0.2")               << false << u"0.1"_s    << u"0.2"_s   << u"0.3"_s << u"0.6"_s << none;
    QTest::newRow("length with unit")        << false << u"2.5 cm"_s << u"1"_s     << u"3.5"_s << u"7"_s   << none;
    QTest::newRow("length of letters is 0")  << false << u"abc"_s    << u"3"_s     << u"3"_s   << u"6"_s   << none;
    QTest::newRow("width with outer blanks") << false << u"1"_s      << u"  2  "_s << u"3"_s   << u"6"_s   << none;
    QTest::newRow("negative")                << false << u"-5"_s     << u"2"_s     << u"-3"_s  << u"-6"_s  << none;
    QTest::newRow("sum in exponent form")    << false << u"1e15"_s   << u"0"_s     << u"1E+15"_s << u"2E+15"_s << none;
    // The doubling works on the 15 digits shown, not on the sum in memory,
    // which would give 2.66666666666667.
    QTest::newRow("doubles the shown sum")   << false << u"1"_s << u"0.333333333333333333"_s
                                             << u"1.33333333333333"_s << u"2.66666666666666"_s << none;
    QTest::newRow("Arabic-Indic width")      << false << u"1"_s      << u"٤"_s     << u"5"_s   << u"10"_s  << none;

    QTest::newRow("comma: sum read back whole") << true << u"1.5"_s   << u"1"_s     << u"2,5"_s << u"5"_s   << none;
    QTest::newRow("comma: regional width")   << true  << u"1"_s      << u"2,5"_s   << u"3,5"_s << u"7"_s   << none;
    QTest::newRow("comma: exponent sum")     << true  << u"1.5e20"_s << u"0"_s     << u"1,5E+20"_s << u"3E+20"_s << none;

    QTest::newRow("width empty at once")     << false << untouched   << u""_s      << oldSum   << oldPerimeter << mismatch;
    QTest::newRow("width blanks only")       << false << u"1"_s      << u"   "_s   << oldSum   << oldPerimeter << mismatch;
    QTest::newRow("width with unit")         << false << u"1"_s      << u"2.5 cm"_s << oldSum  << oldPerimeter << mismatch;
    QTest::newRow("width two separators")    << false << u"1"_s      << u"2.5.1"_s << oldSum   << oldPerimeter << mismatch;
    // The width is read before the length, so the length's own fault never comes.
    QTest::newRow("width read first")        << false << u"1e999"_s  << u"x"_s     << oldSum   << oldPerimeter << mismatch;
    QTest::newRow("sum overflows")           << false << u"1e308"_s  << u"1e308"_s << oldSum   << oldPerimeter << overflow;
    QTest::newRow("doubling overflows")      << false << u"1e308"_s  << u"0"_s     << u"1E+308"_s << oldPerimeter << overflow;
    QTest::newRow("largest double doubled")  << false << u"1.7976931348623157e308"_s << u"0"_s
                                             << u"1.79769313486232E+308"_s << oldPerimeter << overflow;
}

void TestRectangle::perimeter()
{
    QFETCH(bool, comma);
    QFETCH(QString, length);
    QFETCH(QString, width);
    QFETCH(QString, sum);
    QFETCH(QString, perimeter);
    QFETCH(QStringList, faults);

    Session s(regional(comma));
    ui::Form& w = s.open(WindowId::Rectangle);
    Session::preset(w, "Text6", u"old sum"_s);
    Session::preset(w, "Text9", u"old perimeter"_s);
    if (!length.isNull())
        s.type(w, "Text7", length);
    s.type(w, "Text8", width);
    s.click(w, "Command4");

    QCOMPARE(w.text("Text6"), sum);
    QCOMPARE(w.text("Text9"), perimeter);
    QCOMPARE(faultNames(s.faults), faults);
    QCOMPARE(w.text("Text7"), length.isNull() ? u"      "_s : length);
    QCOMPARE(w.text("Text10(0)"), kConstant);
    QCOMPARE(w.text("Text10(1)"), kConstant);
}

// After both calculators have results, a clear button empties its own
// calculator's boxes one after the other, in its order, and nothing else.
void TestRectangle::clearing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("emptiedBoxes");  // in the order they are emptied
    QTest::addColumn<bool>("emptiesResultLabel");

    QTest::newRow("area") << u"Command3"_s << QStringList{u"Text4"_s, u"Text5"_s} << true;
    QTest::newRow("perimeter") << u"Command5"_s
                               << QStringList{u"Text7"_s, u"Text8"_s, u"Text6"_s, u"Text9"_s} << false;
}

void TestRectangle::clearing()
{
    QFETCH(QString, button);
    QFETCH(QStringList, emptiedBoxes);
    QFETCH(bool, emptiesResultLabel);

    QStringList emptiedOrder;  // outlives the boxes that report into it
    Session s;
    ui::Form& w = s.open(WindowId::Rectangle);
    s.type(w, "Text4", u"5"_s);
    s.type(w, "Text5", u"3"_s);
    s.click(w, "Command2");
    s.type(w, "Text7", u"1"_s);
    s.type(w, "Text8", u"2"_s);
    s.click(w, "Command4");

    const QStringList everyBox{u"Text1"_s, u"Text2"_s, u"Text3"_s, u"Text4"_s, u"Text5"_s, u"Text6"_s,
                               u"Text7"_s, u"Text8"_s, u"Text9"_s, u"Text10(0)"_s, u"Text10(1)"_s, u"Text11"_s};
    QMap<QString, QString> before;
    for (const QString& box : everyBox)
        before[box] = w.text(nameOf(box));
    const QString areaLine = w.caption("Label19");
    QCOMPARE(areaLine, kAreaPrefix + u" 15"_s);
    QCOMPARE(w.text("Text9"), u"6"_s);

    for (const QString& box : everyBox) {
        auto* edit = qobject_cast<QLineEdit*>(w.widget(nameOf(box)));
        QVERIFY(edit);
        connect(edit, &QLineEdit::textChanged, this, [&emptiedOrder, box](const QString& text) {
            if (text.isEmpty())
                emptiedOrder << box;
        });
    }

    s.click(w, nameOf(button));

    QCOMPARE(emptiedOrder, emptiedBoxes);
    for (const QString& box : everyBox)
        QCOMPARE(w.text(nameOf(box)), emptiedBoxes.contains(box) ? QString() : before[box]);
    QCOMPARE(w.caption("Label19"), emptiesResultLabel ? QString() : areaLine);
    QCOMPARE(w.caption("Label15"), u"2"_s);
    QVERIFY(s.faults.empty());
}

void TestRectangle::readOnlyBoxesIgnoreTyping_data()
{
    QTest::addColumn<QString>("box");
    for (const char* box : {"Text1", "Text6", "Text9", "Text10(0)", "Text11"})
        QTest::newRow(box) << QString::fromLatin1(box);
}

void TestRectangle::readOnlyBoxesIgnoreTyping()
{
    QFETCH(QString, box);

    Session s;
    ui::Form& w = s.open(WindowId::Rectangle);
    QWidget* edit = w.widget(nameOf(box));
    const QString stored = w.text(nameOf(box));
    QVERIFY(edit->focusPolicy() & Qt::ClickFocus);
    QVERIFY(edit->focusPolicy() & Qt::TabFocus);
    edit->setFocus();
    QTest::keyClicks(edit, u"12"_s);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(w.text(nameOf(box)), stored);
}

void TestRectangle::backToANewMenu()
{
    Session s;
    s.click(s.open(WindowId::Menu), "Command1");
    ui::Form* w = s.window(WindowId::Rectangle);
    QVERIFY(w);
    QVERIFY(!s.window(WindowId::Menu));

    s.type(*w, "Text4", u"5"_s);
    s.type(*w, "Text5", u"3"_s);
    s.click(*w, "Command2");
    s.type(*w, "Text7", u"9"_s);
    s.type(*w, "Text8", u"4"_s);
    s.click(*w, "Command4");
    QCOMPARE(w->text("Text9"), u"26"_s);

    s.click(*w, "Command1");
    Session::settle();
    QVERIFY(!s.window(WindowId::Rectangle));
    ui::Form* menu = s.window(WindowId::Menu);
    QVERIFY(menu);
    QCOMPARE(menu->focusWidget(), menu->widget("Command1"));
    QVERIFY(!s.ended);

    s.click(*menu, "Command1");
    ui::Form* again = s.window(WindowId::Rectangle);
    QVERIFY(again);
    QCOMPARE(again->text("Text4"), QString());
    QCOMPARE(again->text("Text5"), QString());
    QCOMPARE(again->caption("Label19"), QString());
    QCOMPARE(again->text("Text7"), u"      "_s);
    QCOMPARE(again->text("Text8"), QString());
    QCOMPARE(again->text("Text6"), QString());
    QCOMPARE(again->text("Text9"), QString());
    QVERIFY(s.faults.empty());
}

QTEST_MAIN(TestRectangle)
#include "tst_rectangle.moc"
