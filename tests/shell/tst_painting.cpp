// SPDX-License-Identifier: GPL-2.0-or-later
// The window model on a small made-up layout: stacking by stored number,
// square placement, label alignment under right-to-left reading, control
// array indexes and focus, checked on the pixels the window paints.

#include "support/session.h"

#include <QImage>
#include <QTest>

using enum ui::ControlKind;

namespace {

int g_clickedIndex = -100;

void recordIndex(ui::Form&, int index, const void*)
{
    g_clickedIndex = index;
}

// In pixels at 96 dpi: red (0..59) in front of blue (30..89); a green line
// under both; a transparent caption over the blue; a square in a 100 x 60
// box; a right-aligned and a left-aligned right-to-left caption.
constexpr ui::ControlRow kRows[] = {
    {1, "Command3(7)", CommandButton, 3000, 3000, 900, 450, "x", "", 2},
    {2, "Text1", TextBox, 3000, 3600, 900, 450, "", "", 1},
    {3, "Label4", Label, 930, 930, 375, 375, "اا", "text #000000, transparent back, font DejaVu Sans 18 pt", 6},
    {4, "Label1(0)", Label, 0, 0, 900, 900, "", "back #FF0000", 0},
    {5, "Label1(2)", Label, 450, 450, 900, 900, "", "back #0000FF", 3},
    {6, "Line1", Line, 0, 1200, 1800, 1200, "", "colour #00FF00, width 2", ui::kNoTab},
    {7, "Shape1", Shape, 2250, 0, 1500, 900, "", "square", ui::kNoTab},
    {8, "Label2", Label, 0, 1500, 1800, 450, "عربي", "text #000000, back #FFFFFF, right-aligned, right-to-left", 4},
    {9, "Label3", Label, 0, 2100, 1800, 450, "      ب", "text #000000, back #FFFFFF, right-to-left", 5},
};

constexpr ui::WindowLayout kLayout{
    .id = ui::WindowId::Rectangle,
    .storedName = "Test",
    .caption = "test",
    .maximized = false,
    .clientWidth = 6000,
    .clientHeight = 4500,
    .controls = kRows,
};

constexpr ui::ClickBinding kClicks[] = {{"Command3", &recordIndex}};

constexpr ui::FormDefinition kDefinition = ui::defineForm(kLayout, kClicks);

// Columns of a horizontal strip of the image that hold dark ink.
QPair<int, int> inkColumns(const QImage& image, QRect strip)
{
    int first = -1, last = -1;
    for (int x = strip.left(); x <= strip.right(); ++x)
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

}  // namespace

class tst_Painting : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_session = std::make_unique<Session>();
        m_form = std::make_unique<ui::Form>(kDefinition, m_session->nav, numeric::NumberFormat{});
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        m_image = m_form->grab().toImage();
        if (qEnvironmentVariableIsSet("ZELVANI_SAVE_GRABS"))
            m_image.save(QStringLiteral("tst_painting.png"));
    }
    void cleanup()
    {
        m_form.reset();
        m_session.reset();
    }
    void stackingFollowsStoredNumbers();
    void squareIsCentredInItsBox();
    void rightToLeftNeverMirrorsAlignment();
    void transparentLabelShowsWhatIsBehind();
    void arrayMemberHandsItsIndex();
    void focusStartsAtFirstBoxOrButton();

private:
    std::unique_ptr<Session> m_session;
    std::unique_ptr<ui::Form> m_form;
    QImage m_image;
};

void tst_Painting::stackingFollowsStoredNumbers()
{
    const QColor back = m_image.pixelColor(150, 200);
    QCOMPARE(m_image.pixelColor(45, 45), QColor(Qt::red));  // overlap: the lower number is in front
    QCOMPARE(m_image.pixelColor(80, 80), QColor(Qt::blue));
    // The green line is two pixels wide where no label covers it, and the labels
    // drawn later than it in stacking terms (lower numbers) lie over it.
    QCOMPARE(m_image.pixelColor(100, 79), QColor(Qt::green));
    QCOMPARE(m_image.pixelColor(100, 80), QColor(Qt::green));
    QCOMPARE(m_image.pixelColor(100, 82), back);
    QCOMPARE(m_image.pixelColor(100, 77), back);
    QCOMPARE(m_image.pixelColor(60, 80), QColor(Qt::blue));
}

void tst_Painting::squareIsCentredInItsBox()
{
    // Box 150..249 x 0..59: the square has side 60 and starts at 150 + 20.
    const QRgb ink = m_image.pixel(170, 30);
    QVERIFY(qGray(ink) < 128);
    QVERIFY(qGray(m_image.pixel(229, 30)) < 128);
    QVERIFY(qGray(m_image.pixel(200, 0)) < 128);
    QVERIFY(qGray(m_image.pixel(200, 59)) < 128);
    QVERIFY(qGray(m_image.pixel(169, 30)) > 128);
    QVERIFY(qGray(m_image.pixel(230, 30)) > 128);
    QVERIFY(qGray(m_image.pixel(200, 30)) > 128);  // the inside is transparent
}

void tst_Painting::rightToLeftNeverMirrorsAlignment()
{
    // Right-aligned Arabic ends at the right edge of its 120-pixel label.
    const auto [first, last] = inkColumns(m_image, QRect(0, 100, 120, 30));
    QVERIFY2(last >= 110, qPrintable(QString::number(last)));
    QVERIFY(first > 40);
    // Left-aligned with right-to-left reading: the leading blanks stand at the
    // right end, so the letter sits at the left edge.
    const auto [first2, last2] = inkColumns(m_image, QRect(0, 140, 120, 30));
    QVERIFY2(first2 >= 0 && first2 < 20, qPrintable(QString::number(first2)));
    QVERIFY(last2 < 60);
}

void tst_Painting::transparentLabelShowsWhatIsBehind()
{
    // Label4 (62..86 square, two black alefs) has a transparent back: under
    // it, between its strokes, the blue label behind it still shows.
    int blue = 0, ink = 0;
    for (int y = 62; y < 87; ++y)
        for (int x = 62; x < 87; ++x) {
            const QColor c = m_image.pixelColor(x, y);
            blue += c == QColor(Qt::blue);
            ink += qGray(c.rgb()) < 60;
        }
    QVERIFY(blue > 0);
    QVERIFY(ink > 0);
}

void tst_Painting::arrayMemberHandsItsIndex()
{
    g_clickedIndex = -100;
    FIND_WIDGET(member, *m_form, "Command3(7)");
    QTest::mouseClick(member, Qt::LeftButton);
    QCOMPARE(g_clickedIndex, 7);
}

void tst_Painting::focusStartsAtFirstBoxOrButton()
{
    m_form->focusFirst();
    // Labels hold tab indexes 0 and 3 to 6 but never take the focus.
    FIND_WIDGET(first, *m_form, "Text1");
    QCOMPARE(m_form->focusWidget(), first);
}

QTEST_MAIN(tst_Painting)
#include "tst_painting.moc"
