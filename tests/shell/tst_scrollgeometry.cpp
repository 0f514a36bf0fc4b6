// SPDX-License-Identifier: GPL-2.0-or-later
// The arithmetic of a window that scrolls, on plain values: how far a
// window's content reaches at a zoom, and where the view goes to show a
// control, to favour the reading side, and across a zoom step. A position is
// the content's point at the view's top-left corner.

#include "ui/scrollgeometry.h"

#include <QTest>

using ui::ControlKind;

namespace {

constexpr ui::ControlRow kOverhangingLabel[] = {
    {1, "Label1", ControlKind::Label, 5400, 4200, 1500, 600, "", "", 0},
};
constexpr ui::ControlRow kWideLine[] = {
    {1, "Line1", ControlKind::Line, 0, 1500, 4500, 1500, "", "width 4", ui::kNoTab},
};

// 400 × 300 pixels at 100 %, or 200 × 200, as the rows say.
constexpr ui::WindowLayout kLayouts[] = {
    {.id = ui::WindowId::Rectangle, .storedName = "Bare", .caption = "", .maximized = false, .clientWidth = 6000, .clientHeight = 4500},
    {.id = ui::WindowId::Rectangle, .storedName = "Overhang", .caption = "", .maximized = false, .clientWidth = 6000, .clientHeight = 4500, .controls = kOverhangingLabel},
    {.id = ui::WindowId::Rectangle, .storedName = "Line", .caption = "", .maximized = false, .clientWidth = 3000, .clientHeight = 3000, .controls = kWideLine},
    {.id = ui::WindowId::Rectangle, .storedName = "Picture", .caption = "", .maximized = false, .clientWidth = 3000, .clientHeight = 3000, .picture = ":/picture.jpg"},
};

}  // namespace

class tst_ScrollGeometry : public QObject {
    Q_OBJECT
private slots:
    void contentReachesEveryControl_data();
    void contentReachesEveryControl();
    void viewShowsARect_data();
    void viewShowsARect();
    void zoomKeepsTheTopRightInView_data();
    void zoomKeepsTheTopRightInView();
};

namespace {

// Where the view goes to show a rect: as little as it takes from where it
// is, or to the position nearest the reading side, the right and the top.
enum class Rule { Least,
    ReadingSide };

}  // namespace

Q_DECLARE_METATYPE(Rule)

void tst_ScrollGeometry::contentReachesEveryControl_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("zoom");
    QTest::addColumn<QSize>("backdrop");
    QTest::addColumn<QSize>("extent");
    QTest::newRow("client area") << 0 << 100 << QSize() << QSize(400, 300);
    QTest::newRow("client area at 200 %") << 0 << 200 << QSize() << QSize(800, 600);
    // 6900 and 4800 twips are 460 and 320 pixels, 690 and 480 at 150 %.
    QTest::newRow("a label beyond the client area") << 1 << 100 << QSize() << QSize(460, 320);
    QTest::newRow("a label beyond it at 150 %") << 1 << 150 << QSize() << QSize(690, 480);
    // The line ends at 300 pixels; half its 4-pixel pen reaches beyond.
    QTest::newRow("a line's pen") << 2 << 100 << QSize() << QSize(303, 200);
    QTest::newRow("a line's pen at 200 %") << 2 << 200 << QSize() << QSize(605, 400);
    // An 800 × 600 picture, cut where the window cuts it.
    QTest::newRow("a picture cut by the window") << 3 << 100 << QSize(300, 250) << QSize(300, 250);
    QTest::newRow("a picture at 200 %") << 3 << 200 << QSize(500, 500) << QSize(500, 500);
    QTest::newRow("a picture cut smaller than the client area") << 3 << 100 << QSize(100, 100) << QSize(200, 200);
}

void tst_ScrollGeometry::contentReachesEveryControl()
{
    QFETCH(int, layout);
    QFETCH(int, zoom);
    QFETCH(QSize, backdrop);
    QFETCH(QSize, extent);
    QCOMPARE(ui::contentExtent(kLayouts[layout], ui::Scale{96, zoom}, QSize(800, 600), backdrop), extent);
}

void tst_ScrollGeometry::viewShowsARect_data()
{
    QTest::addColumn<Rule>("rule");
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QPoint>("now");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<int>("margin");
    QTest::addColumn<QPoint>("position");
    const QSize content(1000, 800), view(400, 300);
    const auto least = [&](const char* name) -> QTestData& { return QTest::newRow(name) << Rule::Least << content << view; };
    least("in view already") << QPoint(600, 0) << QRect(700, 50, 100, 40) << 10 << QPoint(600, 0);
    least("below: its bottom") << QPoint(600, 0) << QRect(700, 400, 100, 40) << 10 << QPoint(600, 150);
    least("above: its top") << QPoint(600, 400) << QRect(700, 100, 100, 40) << 10 << QPoint(600, 90);
    least("to the left: its left edge") << QPoint(600, 0) << QRect(100, 50, 100, 40) << 10 << QPoint(90, 0);
    least("to the right: its right edge") << QPoint(0, 0) << QRect(500, 50, 100, 40) << 10 << QPoint(210, 0);
    least("taller: its top") << QPoint(600, 0) << QRect(700, 100, 50, 500) << 10 << QPoint(600, 90);
    least("wider: its right edge") << QPoint(600, 0) << QRect(100, 50, 600, 40) << 10 << QPoint(310, 0);
    least("margin cut at the content's corner") << QPoint(0, 500) << QRect(0, 0, 50, 50) << 20 << QPoint(0, 0);
    least("outside the content: stays") << QPoint(300, 200) << QRect(2000, 2000, 10, 10) << 10 << QPoint(300, 200);
    QTest::newRow("view holds it all") << Rule::Least << QSize(300, 200) << view << QPoint(0, 0)
                                       << QRect(250, 150, 40, 40) << 10 << QPoint(0, 0);

    const auto reading = [&](const char* name) -> QTestData& {
        return QTest::newRow(name) << Rule::ReadingSide << content << view;
    };
    // Shown already, but the headings at the right and the top can show too.
    reading("reading side: in view, further right and up") << QPoint(0, 200) << QRect(100, 250, 100, 40) << 10 << QPoint(90, 0);
    reading("reading side: near the right edge") << QPoint(0, 0) << QRect(900, 50, 80, 40) << 10 << QPoint(600, 0);
    reading("reading side: low down") << QPoint(0, 0) << QRect(700, 700, 100, 50) << 10 << QPoint(600, 460);
    reading("reading side: wider, its right part") << QPoint(600, 0) << QRect(100, 50, 600, 40) << 10 << QPoint(310, 0);
    reading("reading side: taller, its top") << QPoint(0, 500) << QRect(700, 100, 50, 500) << 10 << QPoint(600, 90);
    reading("reading side: outside the content, stays") << QPoint(300, 200) << QRect(-500, 50, 10, 10) << 10 << QPoint(300, 200);
    QTest::newRow("reading side: view holds it all") << Rule::ReadingSide << QSize(300, 200) << view << QPoint(0, 0)
                                                     << QRect(10, 150, 40, 40) << 10 << QPoint(0, 0);
}

void tst_ScrollGeometry::viewShowsARect()
{
    QFETCH(Rule, rule);
    QFETCH(QSize, content);
    QFETCH(QSize, view);
    QFETCH(QPoint, now);
    QFETCH(QRect, rect);
    QFETCH(int, margin);
    QFETCH(QPoint, position);
    const ui::ScrollRoom room{content, view};
    QCOMPARE(rule == Rule::Least ? ui::positionShowing(room, now, rect, margin) : ui::nearestToRight(room, now, rect, margin),
        position);
}

void tst_ScrollGeometry::zoomKeepsTheTopRightInView_data()
{
    QTest::addColumn<QSize>("contentBefore");
    QTest::addColumn<QSize>("viewBefore");
    QTest::addColumn<QPoint>("now");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QSize>("contentAfter");
    QTest::addColumn<QSize>("viewAfter");
    QTest::addColumn<QPoint>("position");
    const QSize view(400, 300);
    // Unscrolled, it shows what opening at the new zoom shows: the right edge and the top.
    QTest::newRow("unscrolled") << QSize(1000, 800) << view << QPoint(600, 0) << 100 << 200 << QSize(2000, 1600) << view << QPoint(1600, 0);
    QTest::newRow("fitting, then not") << QSize(300, 200) << view << QPoint(0, 0) << 100 << 200 << QSize(600, 400) << view << QPoint(200, 0);
    QTest::newRow("scrolled, zoomed in") << QSize(1000, 800) << view << QPoint(300, 100) << 100 << 200 << QSize(2000, 1600) << view << QPoint(1000, 200);
    QTest::newRow("scrolled, zoomed out") << QSize(2000, 1600) << view << QPoint(1000, 200) << 200 << 100 << QSize(1000, 800) << view << QPoint(300, 100);
    QTest::newRow("a step of 125 %, rounded") << QSize(1000, 800) << view << QPoint(100, 80) << 100 << 125 << QSize(1250, 1000) << view << QPoint(225, 100);
    // The content's edge is rounded on its own at each zoom, not scaled from
    // the last one: a view at the edge stays at the edge.
    QTest::newRow("at the right edge, whatever the rounding")
        << QSize(1001, 800) << view << QPoint(601, 0) << 100 << 125 << QSize(1252, 1000) << view << QPoint(852, 0);
    QTest::newRow("kept within the content") << QSize(2000, 1600) << view << QPoint(0, 1300) << 200 << 100 << QSize(1000, 800) << view << QPoint(0, 500);
    QTest::newRow("the window's room changed too") << QSize(1000, 800) << view << QPoint(300, 100) << 100 << 200 << QSize(2000, 1600) << QSize(600, 500) << QPoint(800, 200);
}

void tst_ScrollGeometry::zoomKeepsTheTopRightInView()
{
    QFETCH(QSize, contentBefore);
    QFETCH(QSize, viewBefore);
    QFETCH(QPoint, now);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QSize, contentAfter);
    QFETCH(QSize, viewAfter);
    QFETCH(QPoint, position);
    QCOMPARE(ui::anchoredPosition({contentBefore, viewBefore}, now, {contentAfter, viewAfter}, from, to), position);
}

QTEST_APPLESS_MAIN(tst_ScrollGeometry)
#include "tst_scrollgeometry.moc"
