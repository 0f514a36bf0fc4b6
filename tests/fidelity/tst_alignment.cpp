// SPDX-License-Identifier: GPL-2.0-or-later
// Alignment on the real windows: every label and text box of the windows
// is grabbed and its letters must stand against the edge its row names, with
// and without right-to-left reading. Blanks count where they stand: at the
// end a text starts from (the right for right-to-left reading), and in a box
// also at the end it finishes at, since a line edit keeps trailing blanks; a
// label's trailing blanks hang beyond its edge, as in any wrapped paragraph.
// A box centres Arabic-Indic digits up and down as it centres Latin ones.

#include "support/controls.h"
#include "support/screen.h"
#include "support/session.h"
#include "ui/appearance.h"
#include "ui/canvas.h"
#include "ui/zoom.h"
#include "windows/formdefinitions.h"

#include <QFontInfo>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>

#include <climits>

using ui::Alignment;
using ui::ControlKind;
using ui::ControlRow;
using ui::WindowId;

namespace {

// Letters may stop short of their advance by a side bearing, or reach a
// little past it; a mirrored alignment moves them much further.
constexpr int kInward = 4;
constexpr int kOutward = 2;

QString textOf(const ControlRow& row)
{
    return fromUtf8(row.text);
}

// First and last columns of a rectangle that hold a pixel passing the test.
struct Columns {
    int left = INT_MAX, right = INT_MIN;
    bool empty() const { return left > right; }
};

template <typename Ink>
Columns inkColumns(const QRect& rect, Ink ink)
{
    Columns columns;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (ink(QPoint(x, y))) {
                columns.left = std::min(columns.left, x);
                columns.right = std::max(columns.right, x);
            }
    return columns;
}

bool distinct(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))}) > 48;
}

// Widths of the blanks a text opens and closes with, as its font sets them in context.
struct Blanks {
    qreal leading = 0, trailing = 0;
};

Blanks blanksOf(const QString& text, const QFont& font, bool rightToLeft)
{
    qsizetype lead = 0, trail = 0;
    while (lead < text.size() && text[lead] == QLatin1Char(' '))
        ++lead;
    while (trail < text.size() - lead && text[text.size() - 1 - trail] == QLatin1Char(' '))
        ++trail;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    const auto span = [&](qsizetype from, qsizetype to) { return std::abs(line.cursorToX(int(to)) - line.cursorToX(int(from))); };
    return {span(0, lead), span(text.size() - trail, text.size())};
}

// Where the letters of a text must stand in the area it is set in, and
// whether they do.
QString misplacement(const ControlRow& row, const QRect& area, const Columns& ink, qreal blanksLeft, qreal blanksRight)
{
    if (ink.empty())
        return writtenName(row.control) + QStringLiteral(": no letters found");
    const auto check = [&](const char* edge, qreal expected, int actual, int sign) -> QString {
        // sign +1: the letters may stand further right than expected by kInward.
        const qreal off = (actual - expected) * sign;
        if (off < -kOutward || off > kInward)
            return QStringLiteral("%1: %2 edge of the letters at %3, expected %4").arg(writtenName(row.control), QLatin1String(edge)).arg(actual).arg(expected, 0, 'f', 1);
        return {};
    };
    switch (row.look.alignment) {
    case Alignment::Left:
        return check("left", area.left() + blanksLeft, ink.left, +1);
    case Alignment::Right:
        return check("right", area.right() - blanksRight, ink.right, -1);
    case Alignment::Centre: {
        const qreal expected = (area.left() + blanksLeft + area.right() - blanksRight) / 2.0;
        const qreal actual = (ink.left + ink.right) / 2.0;
        if (std::abs(actual - expected) > kInward)
            return QStringLiteral("%1: letters centred at %2, expected %3").arg(writtenName(row.control)).arg(actual).arg(expected);
        return {};
    }
    }
    return {};
}

// The area a line edit sets its text in: inside the style's frame, with the
// two pixels Qt's line edit keeps free on either side.
QRect textArea(QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.rect();
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).adjusted(2, 0, -2, 0);
}

}  // namespace

class tst_Alignment : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { ui::setZoomPercent(100); }
    void windows_data();
    void labelsStandWhereAligned_data() { windows_data(); }
    void labelsStandWhereAligned();
    void boxesStandWhereAligned_data() { windows_data(); }
    void boxesStandWhereAligned();
    void boxesCentreDigitsOfBothScripts_data();
    void boxesCentreDigitsOfBothScripts();
};

void tst_Alignment::windows_data()
{
    addWindowRows(/*withAbout=*/false);
}

// A label's letters are found by taking its caption away; only its first
// line is measured, so that a wrapped caption's later lines, which start
// without the caption's leading blanks, do not blur the edge.
void tst_Alignment::labelsStandWhereAligned()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    const QImage image = render(*form);
    QStringList wrong;
    int measured = 0;
    for (const ControlRow& row : form->layout().controls) {
        const QString caption = textOf(row);
        if (row.kind != ControlKind::Label || caption.trimmed().isEmpty())
            continue;
        PRESET(*form, row.control, QString());
        const QImage without = render(*form);
        PRESET(*form, row.control, caption);

        const QFont font = ui::fontOf(row.look.font, form->scale());
        // Inside the border, and clear of the window's left edge.
        const QRect area = ui::captionRect(pixelsOf(row), row.look, form->scale());
        const QRect firstLine(area.left(), area.top(), area.width(), qCeil(QFontMetricsF(font).height()));
        const Columns ink = inkColumns(firstLine, [&](QPoint p) { return distinct(image.pixel(p), without.pixel(p)); });
        const Blanks blanks = blanksOf(caption, font, row.look.rightToLeft);
        const qreal left = row.look.rightToLeft ? 0 : blanks.leading;
        const qreal right = row.look.rightToLeft ? blanks.leading : 0;
        const QString problem = misplacement(row, area, ink, left, right);
        if (!problem.isEmpty())
            wrong << problem;
        ++measured;
    }
    QVERIFY(measured > 0);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

// A box's letters are what differs from its base colour inside its frame,
// with the focus taken away so that no caret is counted.
void tst_Alignment::boxesStandWhereAligned()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form* form = openOnScreen(s, name);
    QVERIFY(form);
    if (QWidget* focused = form->focusWidget())
        focused->clearFocus();
    QStringList wrong;
    for (const ControlRow& row : form->layout().controls) {
        if (row.kind != ControlKind::TextBox || textOf(row).trimmed().isEmpty())
            continue;
        FIND_BOX(box, *form, row.control);
        const QColor base = box->palette().color(QPalette::Base), text = box->palette().color(QPalette::Text);
        if (base == text)
            continue;  // a box whose letters are meant to be invisible
        const QImage image = render(*box);
        const QRect area = textArea(*box);
        const Columns ink = inkColumns(area.adjusted(0, 2, 0, -2), [&](QPoint p) { return distinct(image.pixel(p), base.rgb()); });
        const Blanks blanks = blanksOf(box->text(), box->font(), row.look.rightToLeft);
        const qreal left = row.look.rightToLeft ? blanks.trailing : blanks.leading;
        const qreal right = row.look.rightToLeft ? blanks.leading : blanks.trailing;
        const QString problem = misplacement(row, area, ink, left, right);
        if (!problem.isEmpty())
            wrong << problem;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

void tst_Alignment::boxesCentreDigitsOfBothScripts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 300}) {
        QTest::addRow("2.5 at %d %%", zoom) << QStringLiteral("2.5") << zoom;
        QTest::addRow("٢٫٥ at %d %%", zoom) << QStringLiteral("\u0662\u066B\u0665") << zoom;
        QTest::addRow("7٫25 at %d %%", zoom) << QStringLiteral("7\u066B25") << zoom;
    }
}

// Digits stand about as high as capitals and no lower than the line they sit
// on, so their ink's middle is near the middle of the line a box centres:
// Latin or Arabic-Indic, a pupil's number stands in the middle of its box.
void tst_Alignment::boxesCentreDigitsOfBothScripts()
{
    QFETCH(QString, text);
    QFETCH(int, zoom);
    ui::setZoomPercent(zoom);
    Session s;
    ui::Form* form = openOnScreen(s, WindowId::Rectangle);
    QVERIFY(form);
    auto* box = qobject_cast<QLineEdit*>(form->widget(ui::ControlName::parse("Text4")));
    QVERIFY(box);
    box->setText(text);
    if (QWidget* focused = form->focusWidget())
        focused->clearFocus();
    const QImage image = render(*box);
    const QColor base = box->palette().color(QPalette::Base);
    const QRect area = textArea(*box);
    int top = INT_MAX, bottom = INT_MIN;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (distinct(image.pixel(x, y), base.rgb())) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY2(top <= bottom, "no ink");
    const qreal ink = (top + bottom) / 2.0, middle = (area.top() + area.bottom()) / 2.0;
    // A pixel for the grid, and a tenth of the font's size: "٫" hangs below
    // the line as a comma does, which pulls the ink's middle down a little.
    const qreal allowed = 1.0 + 0.1 * QFontInfo(box->font()).pixelSize();
    QVERIFY2(std::abs(ink - middle) <= allowed,
        qPrintable(QStringLiteral("ink from %1 to %2, its middle %3 from the box's").arg(top).arg(bottom).arg(middle - ink)));
}

QTEST_MAIN(tst_Alignment)
#include "tst_alignment.moc"
