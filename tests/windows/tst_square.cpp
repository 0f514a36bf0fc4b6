// The square window driven as a user drives it: typing into its boxes and
// pressing its buttons through the real navigator, with faults recorded.

#include "numeric/numbers.h"
#include "support/session.h"

#include <QLineEdit>
#include <QTest>

#include <vector>

using ui::WindowId;

namespace {

const QString kPrefix = QStringLiteral("مساحةالمربع تساوي:");
const QString kSixBlanks = QStringLiteral("      ");
const QString kEmpty = QString(0, QChar());  // typed as nothing, unlike an untouched box

// A result line as the area label must show it.
QString line(QStringView number)
{
    return kPrefix + number.toString();
}

// Names in data tables are runtime strings; the view lives as long as the row's QByteArray.
ui::ControlName control(const QByteArray& written)
{
    return ui::ControlName::parse({written.constData(), static_cast<std::size_t>(written.size())});
}

numeric::NumberFormat formatWithDecimal(char decimal)
{
    return decimal == ',' ? numeric::NumberFormat{u',', u'.'} : numeric::NumberFormat{u'.', u','};
}

// The menu's square button is the user's way in.
ui::Form& openFromMenu(Session& s)
{
    ui::Form& menu = s.open(WindowId::Menu);
    s.click(menu, "Command2");
    Session::settle();
    ui::Form* square = s.window(WindowId::Square);
    if (!square)
        qFatal("the square button did not open the square window");
    return *square;
}

}  // namespace

class TestSquare : public QObject {
    Q_OBJECT
private slots:
    void newWindow();
    void tabOrder();
    void area_data();
    void area();
    void perimeter_data();
    void perimeter();
    void overflowKeepsResult_data();
    void overflowKeepsResult();
    void clearing_data();
    void clearing();
    void backToMenuForgetsEverything();
};

// What a freshly built window must show; shared with the back-and-again test.
static void verifyNewWindow(Session& s, ui::Form& form)
{
    QCOMPARE(form.windowTitle(), QStringLiteral("المربع"));
    QCOMPARE(form.text("Text4"), QString());
    QCOMPARE(form.text("Text5"), QString());
    QCOMPARE(form.text("Text6"), QString());
    QCOMPARE(form.caption("Label19"), QString());
    QCOMPARE(form.text("Text7"), kSixBlanks);
    QCOMPARE(form.text("Text8"), QStringLiteral("4"));
    // The fact box with tab index 7 comes before every other box and button.
    QCOMPARE(form.focusWidget(), form.widget("Text1"));
    QVERIFY(s.faults.empty());
}

void TestSquare::newWindow()
{
    Session s;
    ui::Form& form = openFromMenu(s);
    QVERIFY(!s.window(WindowId::Menu));
    QVERIFY(form.windowState() & Qt::WindowMaximized);
    verifyNewWindow(s, form);
}

void TestSquare::tabOrder()
{
    Session s;
    ui::Form& form = s.open(WindowId::Square);
    // Tab indexes 7..25 without the labels; the side boxes go Text5 before Text4.
    const QStringList expected = {
        QStringLiteral("Text1"),    QStringLiteral("Text2"),    QStringLiteral("Text3"),
        QStringLiteral("Command1"), QStringLiteral("Text6"),    QStringLiteral("Text5"),
        QStringLiteral("Text4"),    QStringLiteral("Command2"), QStringLiteral("Command3"),
        QStringLiteral("Text7"),    QStringLiteral("Text8"),    QStringLiteral("Command4"),
        QStringLiteral("Command5"), QStringLiteral("Text11"),   QStringLiteral("Text1"),
    };
    QStringList visited;
    QWidget* w = form.widget("Text1");
    visited << w->objectName();
    for (qsizetype i = 1; i < expected.size(); ++i) {
        w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || w == &form)
            w = w->nextInFocusChain();
        visited << w->objectName();
    }
    QCOMPARE(visited, expected);
}

void TestSquare::area_data()
{
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("caption");

    QTest::newRow("nothing typed")      << '.' << kUntouched           << kUntouched                 << line(u" 0");
    QTest::newRow("5 x 5")              << '.' << QStringLiteral("5")  << QStringLiteral("5")        << line(u" 25");
    QTest::newRow("sides differ 3 x 5") << '.' << QStringLiteral("3")  << QStringLiteral("5")        << line(u" 15");
    QTest::newRow("negative, no gap")   << '.' << QStringLiteral("3")  << QStringLiteral("-4")       << line(u"-12");
    QTest::newRow("zero keeps the gap") << '.' << QStringLiteral("0")  << QStringLiteral("4")        << line(u" 0");
    QTest::newRow("unit ignored")       << '.' << QStringLiteral("5 cm") << QStringLiteral("2")      << line(u" 10");
    QTest::newRow("blanks inside")      << '.' << QStringLiteral("2 45") << QStringLiteral("1")      << line(u" 245");
    QTest::newRow("comma ends number")  << '.' << QStringLiteral("1,5") << QStringLiteral("2")       << line(u" 2");
    QTest::newRow("word reads 0")       << '.' << QStringLiteral("abc") << QStringLiteral("7")       << line(u" 0");
    QTest::newRow("arabic word reads 0") << '.' << QStringLiteral("خمسة") << QStringLiteral("7")    << line(u" 0");
    QTest::newRow("15 digits")          << '.' << QStringLiteral("0.1") << QStringLiteral("3")       << line(u" 0.3");
    QTest::newRow("exponent form")      << '.' << QStringLiteral("1e7") << QStringLiteral("1e8")     << line(u" 1E+15");
    QTest::newRow("just below 1E+15")   << '.' << QStringLiteral("999999999999999") << QStringLiteral("1") << line(u" 999999999999999");
    QTest::newRow("negative, exponent") << '.' << QStringLiteral("-1e10") << QStringLiteral("1e10")  << line(u"-1E+20");
    QTest::newRow("underflow is no fault") << '.' << QStringLiteral("1e-200") << QStringLiteral("1e-200") << line(u" 0");
    QTest::newRow("hexadecimal")        << '.' << QStringLiteral("&H10") << QStringLiteral("2")      << line(u" 32");
    // The result line always writes the period, whatever the regional separator.
    QTest::newRow("comma region 1.5 x 2")   << ',' << QStringLiteral("1.5") << QStringLiteral("2")   << line(u" 3");
    QTest::newRow("comma region 0.5 x 0.5") << ',' << QStringLiteral("0.5") << QStringLiteral("0.5") << line(u" 0.25");
    QTest::newRow("comma region 1,5 x 2")   << ',' << QStringLiteral("1,5") << QStringLiteral("2")   << line(u" 2");
}

void TestSquare::area()
{
    QFETCH(char, decimal);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, caption);

    Session s(formatWithDecimal(decimal));
    ui::Form& form = s.open(WindowId::Square);
    typeUnlessUntouched(s, form, "Text4", first);
    typeUnlessUntouched(s, form, "Text5", second);
    s.click(form, "Command2");

    QVERIFY(s.faults.empty());
    QCOMPARE(form.caption("Label19"), caption);
    // The inputs stay as typed and the other calculator is left alone.
    QCOMPARE(form.text("Text4"), first.isNull() ? QString() : first);
    QCOMPARE(form.text("Text5"), second.isNull() ? QString() : second);
    QCOMPARE(form.text("Text6"), QString());
    QCOMPARE(form.text("Text7"), kSixBlanks);
}

void TestSquare::perimeter_data()
{
    QTest::addColumn<char>("decimal");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("constant");  // what the constant box shows
    QTest::addColumn<QString>("result");

    QTest::newRow("six blanks read 0") << '.' << kUntouched               << kUntouched            << QStringLiteral("0");
    QTest::newRow("side 5")            << '.' << QStringLiteral("5")      << kUntouched            << QStringLiteral("20");
    QTest::newRow("unit ignored")      << '.' << QStringLiteral("5 cm")   << kUntouched            << QStringLiteral("20");
    QTest::newRow("negative")          << '.' << QStringLiteral("-2.5")   << kUntouched            << QStringLiteral("-10");
    QTest::newRow("fraction")          << '.' << QStringLiteral("0.1")    << kUntouched            << QStringLiteral("0.4");
    QTest::newRow("a third")           << '.' << QStringLiteral("0.0833333333333333333") << kUntouched << QStringLiteral("0.333333333333333");
    QTest::newRow("exponent form")     << '.' << QStringLiteral("2.5e14") << kUntouched            << QStringLiteral("1E+15");
    QTest::newRow("below 1E+15")       << '.' << QStringLiteral("2.4e14") << kUntouched            << QStringLiteral("960000000000000");
    QTest::newRow("near the top")      << '.' << QStringLiteral("4.4e307") << kUntouched           << QStringLiteral("1.76E+308");
    QTest::newRow("word reads 0")      << '.' << QStringLiteral("side")   << kUntouched            << QStringLiteral("0");
    // The factor is fixed: the constant box is never read, whatever it holds.
    QTest::newRow("constant box 100")   << '.' << QStringLiteral("3")     << QStringLiteral("100") << QStringLiteral("12");
    QTest::newRow("constant box empty") << '.' << QStringLiteral("3")     << kEmpty << QStringLiteral("12");
    QTest::newRow("constant box word")  << '.' << QStringLiteral("3")     << QStringLiteral("abc") << QStringLiteral("12");
    // The plain number text uses the regional separator; typing still uses the period.
    QTest::newRow("comma region 0.3")  << ',' << QStringLiteral("0.3")    << kUntouched            << QStringLiteral("1,2");
    QTest::newRow("comma region 1.25") << ',' << QStringLiteral("1.25")   << kUntouched            << QStringLiteral("5");
    QTest::newRow("comma region 1,5")  << ',' << QStringLiteral("1,5")    << kUntouched            << QStringLiteral("4");
    QTest::newRow("comma region 1E+15") << ',' << QStringLiteral("3.75e14") << kUntouched          << QStringLiteral("1,5E+15");
}

void TestSquare::perimeter()
{
    QFETCH(char, decimal);
    QFETCH(QString, side);
    QFETCH(QString, constant);
    QFETCH(QString, result);

    Session s(formatWithDecimal(decimal));
    ui::Form& form = s.open(WindowId::Square);
    typeUnlessUntouched(s, form, "Text7", side);
    // The constant box is read-only: the program may write it, the user may not.
    if (!constant.isNull())
        Session::preset(form, "Text8", constant);
    s.click(form, "Command4");

    QVERIFY(s.faults.empty());
    QCOMPARE(form.text("Text6"), result);
    QCOMPARE(form.text("Text7"), side.isNull() ? kSixBlanks : side);
    QCOMPARE(form.caption("Label19"), QString());
}

void TestSquare::overflowKeepsResult_data()
{
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<QByteArray>("result");  // the label or box the OK button writes
    QTest::addColumn<QString>("before");     // what it shows before the faulty click
    QTest::addColumn<QByteArrayList>("boxes");
    QTest::addColumn<QStringList>("texts");

    const QByteArrayList areaBoxes = {"Text4", "Text5"};
    const QByteArrayList perimeterBoxes = {"Text7"};
    QTest::newRow("area 1e200 x 1e200")     << QByteArray("Command2") << QByteArray("Label19") << line(u" 6")
                                            << areaBoxes << QStringList{QStringLiteral("1e200"), QStringLiteral("1e200")};
    QTest::newRow("area -1e200 x 1e200")    << QByteArray("Command2") << QByteArray("Label19") << line(u" 6")
                                            << areaBoxes << QStringList{QStringLiteral("-1e200"), QStringLiteral("1e200")};
    QTest::newRow("area in a new window")   << QByteArray("Command2") << QByteArray("Label19") << QString()
                                            << areaBoxes << QStringList{QStringLiteral("1e300"), QStringLiteral("1e300")};
    QTest::newRow("perimeter 1e308 x 4")    << QByteArray("Command4") << QByteArray("Text6") << QStringLiteral("20")
                                            << perimeterBoxes << QStringList{QStringLiteral("1e308")};
    QTest::newRow("perimeter -1e308 x 4")   << QByteArray("Command4") << QByteArray("Text6") << QStringLiteral("20")
                                            << perimeterBoxes << QStringList{QStringLiteral("-1e308")};
    QTest::newRow("perimeter 4.5e307 x 4")  << QByteArray("Command4") << QByteArray("Text6") << QStringLiteral("20")
                                            << perimeterBoxes << QStringList{QStringLiteral("4.5e307")};
    QTest::newRow("perimeter side 1e999")   << QByteArray("Command4") << QByteArray("Text6") << QStringLiteral("20")
                                            << perimeterBoxes << QStringList{QStringLiteral("1e999")};
}

void TestSquare::overflowKeepsResult()
{
    QFETCH(QByteArray, ok);
    QFETCH(QByteArray, result);
    QFETCH(QString, before);
    QFETCH(QByteArrayList, boxes);
    QFETCH(QStringList, texts);

    Session s;
    ui::Form& form = s.open(WindowId::Square);
    const ui::ControlName resultControl = control(result);
    const bool isLabel = result.startsWith("Label");
    auto shown = [&] { return isLabel ? form.caption(resultControl) : form.text(resultControl); };

    // A good click first, so there is a result to keep (area 2 x 3, perimeter 5 x 4).
    if (!before.isNull()) {
        const QStringList good = boxes.size() == 2 ? QStringList{QStringLiteral("2"), QStringLiteral("3")}
                                                   : QStringList{QStringLiteral("5")};
        for (qsizetype i = 0; i < boxes.size(); ++i)
            s.type(form, control(boxes[i]), good[i]);
        s.click(form, control(ok));
    }
    QCOMPARE(shown(), before.isNull() ? QString() : before);

    for (qsizetype i = 0; i < boxes.size(); ++i)
        s.type(form, control(boxes[i]), texts[i]);
    s.click(form, control(ok));

    QCOMPARE(s.faults, std::vector<numeric::FaultKind>{numeric::FaultKind::Overflow});
    QCOMPARE(shown(), before.isNull() ? QString() : before);
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QCOMPARE(form.text(control(boxes[i])), texts[i]);
    QVERIFY(s.window(WindowId::Square) == &form);

    // The window goes on working after the report.
    for (const QByteArray& box : boxes)
        s.type(form, control(box), QStringLiteral("1"));
    s.click(form, control(ok));
    QCOMPARE(s.faults.size(), std::size_t(1));
    QCOMPARE(shown(), isLabel ? line(u" 1") : QStringLiteral("4"));
}

void TestSquare::clearing_data()
{
    QTest::addColumn<QByteArray>("ok");
    QTest::addColumn<QByteArray>("clear");
    QTest::addColumn<QByteArrayList>("emptied");  // in the order they must be emptied
    QTest::addColumn<QString>("resultAfter");     // what the OK button shows on the emptied boxes

    QTest::newRow("area")      << QByteArray("Command2") << QByteArray("Command3")
                               << QByteArrayList{"Label19", "Text4", "Text5"} << line(u" 0");
    QTest::newRow("perimeter") << QByteArray("Command4") << QByteArray("Command5")
                               << QByteArrayList{"Text6", "Text7"} << QStringLiteral("0");
}

void TestSquare::clearing()
{
    QFETCH(QByteArray, ok);
    QFETCH(QByteArray, clear);
    QFETCH(QByteArrayList, emptied);
    QFETCH(QString, resultAfter);

    Session s;
    ui::Form& form = s.open(WindowId::Square);
    auto shown = [&](const QByteArray& name) {
        return name.startsWith("Label") ? form.caption(control(name)) : form.text(control(name));
    };

    // Fill both calculators so that clearing one can be seen to spare the other.
    s.type(form, "Text4", QStringLiteral("3"));
    s.type(form, "Text5", QStringLiteral("5"));
    s.type(form, "Text7", QStringLiteral("2"));
    s.click(form, "Command2");
    s.click(form, "Command4");
    QCOMPARE(form.caption("Label19"), line(u" 15"));
    QCOMPARE(form.text("Text6"), QStringLiteral("8"));

    // Whenever one box empties, everything before it in the order is empty already
    // and everything after it still holds its text.
    QStringList problems;
    for (qsizetype i = 0; i < emptied.size(); ++i) {
        auto* box = qobject_cast<QLineEdit*>(form.widget(control(emptied[i])));
        if (!box)
            continue;  // a label sends no signal; its place shows in its neighbours' checks
        connect(box, &QLineEdit::textChanged, box, [&, i] {
            for (qsizetype j = 0; j < emptied.size(); ++j)
                if ((j <= i) != shown(emptied[j]).isEmpty())
                    problems << QStringLiteral("%1 while emptying %2")
                                    .arg(QString::fromLatin1(emptied[j]), QString::fromLatin1(emptied[i]));
        });
    }

    const QString otherBefore = ok == "Command2" ? form.text("Text6") : form.caption("Label19");
    s.click(form, control(clear));

    QCOMPARE(problems, QStringList());
    for (const QByteArray& name : emptied)
        QCOMPARE(shown(name), QString());
    QCOMPARE(ok == "Command2" ? form.text("Text6") : form.caption("Label19"), otherBefore);
    QCOMPARE(form.text("Text8"), QStringLiteral("4"));
    QVERIFY(form.text("Text11").endsWith(QStringLiteral("في منتصفيهما")));
    QVERIFY(s.faults.empty());

    // Empty boxes read as 0: after the perimeter clear Text7 holds "" rather than six blanks.
    s.click(form, control(ok));
    QVERIFY(s.faults.empty());
    QCOMPARE(shown(emptied.first()), resultAfter);
}

void TestSquare::backToMenuForgetsEverything()
{
    Session s;
    ui::Form& form = openFromMenu(s);
    s.type(form, "Text4", QStringLiteral("3"));
    s.type(form, "Text5", QStringLiteral("5"));
    s.type(form, "Text7", QStringLiteral("2"));
    Session::preset(form, "Text8", QStringLiteral("9"));
    s.click(form, "Command2");
    s.click(form, "Command4");

    s.click(form, "Command1");
    Session::settle();
    QVERIFY(!s.window(WindowId::Square));
    QVERIFY(s.window(WindowId::Menu));
    QVERIFY(!s.ended);

    ui::Form& again = openFromMenu(s);
    verifyNewWindow(s, again);
}

QTEST_MAIN(TestSquare)
#include "tst_square.moc"
