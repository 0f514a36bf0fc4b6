// SPDX-License-Identifier: GPL-2.0-or-later
// The zoom: at 200 % every window is its 100 % self on a screen of twice the
// resolution (rectangles, fonts, line widths, the picture smoothly), whether
// it was open before the step or opened after it; a calculation says what it
// says at 100 %; the keys, as a keyboard sends them, and the wheel step it
// from any control and store the step, and keep what the pupil typed,
// selected and focused; Ctrl + 0 gives back the 100 % window pixel for pixel;
// a failure report showing stays usable.

#include "app/failurereport.h"
#include "support/controls.h"
#include "support/qtry.h"
#include "support/session.h"
#include "ui/appearance.h"
#include "ui/scrolling.h"
#include "ui/zoom.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <map>

using ui::ControlKind;
using ui::WindowId;

namespace {

QRect doubled(const QRect& r)
{
    return {2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height()};
}

// Every child widget of a window (boxes, buttons, the labels' stand-ins, the
// canvas) by its name, with its rectangle in the window's content, wherever
// that is scrolled to, and, where it draws text, the pixel size of its font.
// The scroll bars stand apart from the content.
struct Placed {
    QRect rect;
    int fontPixels;
};
std::map<QString, Placed> childrenOf(const ui::Form& form)
{
    std::map<QString, Placed> placed;
    const QPoint origin = form.scroller().contentOrigin();
    for (const QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!qobject_cast<const QScrollBar*>(child))
            placed[child->objectName()] = {child->geometry().translated(-origin),
                child->testAttribute(Qt::WA_SetFont) ? QFontInfo(child->font()).pixelSize() : 0};
    return placed;
}

// How many pixels wide a vertical line of that colour is where it crosses row y near x.
int lineWidthAt(const QImage& image, int x, int y, QRgb colour)
{
    int left = x, right = x;
    while (left > 0 && image.pixel(left - 1, y) == colour)
        --left;
    while (right < image.width() - 1 && image.pixel(right + 1, y) == colour)
        ++right;
    return image.pixel(x, y) == colour || image.pixel(left, y) == colour ? right - left + 1 : 0;
}

// Mean difference per channel of two images of one size.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}

// Whether a label has room for all of its text, wrapped as it wraps.
bool showsAll(const QLabel& label)
{
    const QSize needs = label.wordWrap() ? QSize(label.width(), label.heightForWidth(label.width())) : label.sizeHint();
    return label.width() >= needs.width() && label.height() >= needs.height()
        && label.parentWidget()->rect().contains(label.geometry());
}

}  // namespace

class tst_Zoom : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // A steady caret, so that two grabs of one window can be compared.
        QGuiApplication::styleHints()->setCursorFlashTime(0);
    }
    void cleanup()
    {
        ui::setZoomPercent(100);
        Session::settle();
    }
    void everyWindowDoubles_data();
    void everyWindowDoubles();
    void linesThicken_data();
    void linesThicken();
    void picturesStaySharp_data();
    void picturesStaySharp();
    void calculationSaysTheSame_data();
    void calculationSaysTheSame();
    void keysStepFromAnyControl_data();
    void keysStepFromAnyControl();
    void wheelStepsByNotches_data();
    void wheelStepsByNotches();
    void resetGivesBackTheWindow_data();
    void resetGivesBackTheWindow();
    void pupilsWorkStays();
    void failureReportStaysUsable();
};

void tst_Zoom::everyWindowDoubles_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<bool>("openedZoomed");
    for (const bool openedZoomed : {false, true})
        for (const auto& [tag, id] : {std::pair{"menu", WindowId::Menu}, {"rectangle", WindowId::Rectangle},
                 {"square", WindowId::Square}, {"rhombus", WindowId::Rhombus},
                 {"parallelogram", WindowId::Parallelogram}, {"about", WindowId::About}})
            QTest::addRow("%s, %s", tag, openedZoomed ? "opened at 200 %" : "open at the step") << id << openedZoomed;
}

void tst_Zoom::everyWindowDoubles()
{
    QFETCH(WindowId, name);
    QFETCH(bool, openedZoomed);
    QSize size;
    bool maximized = false;
    std::map<QString, Placed> before;
    std::vector<int> captionPixels;  // a label's font, in pixels
    {
        Session s;
        ui::Form& form = s.open(name);
        form.screenReaderStarted();  // as when a screen reader listens
        size = form.size();
        maximized = form.isMaximized();
        before = childrenOf(form);
        for (const ui::ControlRow& row : form.layout().controls)
            captionPixels.push_back(QFontInfo(ui::fontOf(row.look.font, form.scale())).pixelSize());
    }
    Session::settle();

    Session s;
    if (openedZoomed)
        ui::setZoomPercent(200);
    ui::Form& form = s.open(name);
    form.screenReaderStarted();
    if (!openedZoomed)
        ui::setZoomPercent(200);

    QCOMPARE(form.isMaximized(), maximized);
    // No larger than the screen, where the screen is smaller (a scaled one).
    const QSize room = form.screen()->availableGeometry().size();
    if (!maximized && QRect(QPoint(), room).contains(QRect(form.frameGeometry().topLeft(), 2 * size)))
        QCOMPARE(form.size(), 2 * size);
    else if (!maximized)
        QVERIFY(form.size().width() <= room.width() && form.size().height() <= room.height());
    const std::map<QString, Placed> after = childrenOf(form);
    QCOMPARE(after.size(), before.size());
    for (const auto& [child, placed] : before) {
        const Placed& zoomed = after.at(child);
        // The drawn layer and the about window's picture stand-in cover the
        // window, which a smaller screen cuts; every control doubles.
        if (child != QLatin1String("canvas") && child != QLatin1String("picture"))
            QCOMPARE(zoomed.rect, doubled(placed.rect));
        QCOMPARE(zoomed.fontPixels, 2 * placed.fontPixels);
    }
    // The drawn layer covers the view, however far it is scrolled.
    const QRect canvas = after.at(QStringLiteral("canvas")).rect.translated(form.scroller().contentOrigin());
    QVERIFY(canvas.contains(form.scroller().view()));
    // Every row, drawn or not, stands where its twips put it on a screen of
    // twice 96 dpi: the layouts keep to a 15-twip grid, so that each edge is
    // a whole pixel there.
    QCOMPARE(form.scale().dpi, 96);
    const auto at200 = [](int twips) { return twips * 2 / 15; };
    for (std::size_t i = 0; i < captionPixels.size(); ++i) {
        const ui::ControlRow& row = form.layout().controls[i];
        QCOMPARE(ui::pixelRect(row, form.scale()),
            QRect(at200(row.left), at200(row.top), at200(row.width), at200(row.height)));
        QCOMPARE(QFontInfo(ui::fontOf(row.look.font, form.scale())).pixelSize(), 2 * captionPixels[i]);
    }
}

void tst_Zoom::linesThicken_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("one pixel") << QByteArray("Line3") << QColor(Qt::black);
    QTest::newRow("three pixels") << QByteArray("Line2") << QColor(0x00, 0x00, 0x80);
}

void tst_Zoom::linesThicken()
{
    QFETCH(QByteArray, line);
    QFETCH(QColor, colour);
    Session s;
    ui::Form& form = s.open(WindowId::Parallelogram);
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    FIND_ROW(lineRow, form, controlNamed(line));
    const ui::ControlRow& row = form.layout().controls[std::size_t(lineRow)];
    QCOMPARE(row.x1(), row.x2());  // vertical
    int widths[2] = {};
    for (const int zoom : {100, 200}) {
        ui::setZoomPercent(zoom);
        // Where the zoomed window scrolls, the line's middle is brought into view.
        const QPoint middle(form.scale().px(row.x1()), form.scale().px((row.y1() + row.y2()) / 2));
        form.scroller().ensureVisible(QRect(form.scroller().contentOrigin() + middle, QSize(1, 1)));
        const QPoint at = form.scroller().contentOrigin() + middle;
        const QImage image = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = image.devicePixelRatio();  // on a scaled screen too
        widths[zoom / 200] = lineWidthAt(image, int(at.x() * ratio), int(at.y() * ratio), colour.rgb());
    }
    QVERIFY(widths[0] > 0);
    QCOMPARE(widths[1], 2 * widths[0]);
}

void tst_Zoom::picturesStaySharp_data()
{
    QTest::addColumn<int>("zoom");
    for (const int zoom : {100, 125, 150, 200, 250, 300})
        QTest::addRow("%d %%", zoom) << zoom;
}

void tst_Zoom::picturesStaySharp()
{
    // The about window is its picture and nothing else.
    QFETCH(int, zoom);
    Session s;
    ui::Form& about = s.open(WindowId::About);
    ui::setZoomPercent(zoom);
    const QImage grabbed = about.grab().toImage();
    // What the screen needs, in its own pixels: on a scaled screen, more.
    const qreal ratio = grabbed.devicePixelRatio();
    const QSize onScreen = QSize(about.scale().length(300), about.scale().length(200)) * ratio;
    const qreal needed = zoom / 100.0 * ratio;
    const int density = needed <= 1.01 ? 1 : needed <= 2.01 ? 2
                                                            : 3;
    const QImage drawn(density == 1 ? QStringLiteral(":/about.jpg") : QStringLiteral(":/about@%1x.jpg").arg(density));
    QCOMPARE(drawn.size(), QSize(300, 200) * density);
    // The window shows the picture from its top left, as at 100 %, and where
    // it is larger than its screen, the part scrolled into view.
    const ui::WindowScroller& scroller = about.scroller();
    const auto inPixels = [ratio](const QRect& r) {
        return QRect((QPointF(r.topLeft()) * ratio).toPoint(), (QSizeF(r.size()) * ratio).toSize());
    };
    const QImage shown = grabbed.copy(inPixels(scroller.view()));
    const QRect window = inPixels(scroller.view().translated(-scroller.contentOrigin()));
    const auto scaled = [&](const QImage& picture, Qt::TransformationMode mode) {
        return (picture.size() == onScreen ? picture : picture.scaled(onScreen, Qt::IgnoreAspectRatio, mode)).copy(window);
    };
    const double fromSharp = meanDifference(shown, scaled(drawn, Qt::SmoothTransformation));
    const double fromBlocky = meanDifference(shown, scaled(drawn, Qt::FastTransformation));
    const double fromStretched = meanDifference(shown, scaled(QImage(QStringLiteral(":/about.jpg")), Qt::SmoothTransformation));
    const QString figures = QStringLiteral("%1 from the picture at %2 times, %3 from it blocky, %4 from it stretched")
                                .arg(fromSharp)
                                .arg(density)
                                .arg(fromBlocky)
                                .arg(fromStretched);
    QVERIFY2(fromSharp < 2.0, qPrintable(figures));
    if (!qFuzzyCompare(needed, qreal(density)))
        QVERIFY2(fromSharp < fromBlocky / 2, qPrintable(figures));
    if (density > 1)
        QVERIFY2(fromSharp < fromStretched / 2, qPrintable(figures));
}

void tst_Zoom::calculationSaysTheSame_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::newRow("rectangle") << WindowId::Rectangle;
    QTest::newRow("square") << WindowId::Square;
    QTest::newRow("rhombus") << WindowId::Rhombus;
    QTest::newRow("parallelogram") << WindowId::Parallelogram;
}

void tst_Zoom::calculationSaysTheSame()
{
    QFETCH(WindowId, name);
    QStringList texts[2];
    for (const int zoom : {100, 200}) {
        ui::setZoomPercent(zoom);
        Session s;
        ui::Form& form = s.open(name);
        const auto boxes = form.findChildren<QLineEdit*>();
        int n = 0;
        for (QLineEdit* box : boxes)
            if (!box->isReadOnly())
                box->setText(QString::number(12.5 + 7 * n++));
        for (const char* ok : {"Command2", "Command4"}) {
            FIND_BUTTON(button, form, ui::ControlName::parse(ok));
            button->click();
        }
        texts[zoom / 200] = everyText(form);
    }
    QCOMPARE(texts[1], texts[0]);
}

// Every key is sent as a keyboard sends it: to the window the focus is in,
// which passes it on to the focused control. An application-wide filter meets
// it at Qt's window object first, and only then at the control; a key sent
// straight to the control skips that first step, and what goes wrong there.
void tst_Zoom::keysStepFromAnyControl_data()
{
    QTest::addColumn<WindowId>("name");
    QTest::addColumn<QByteArray>("focus");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("typed");
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, keypad = Qt::KeypadModifier;
    const WindowId rectangle = WindowId::Rectangle;
    // The offscreen platform's screen is 800 × 600, which a maximized window
    // fills at 100 % and no further, so that Ctrl + 9 goes back to 100 %
    // there (tst_zoomroom tries it on a larger screen).
    const int fitting = 100;
    // clang-format off
    QTest::newRow("Ctrl + Plus") << rectangle << QByteArray("Text4") << 100 << int(Qt::Key_Plus) << (ctrl | shift) << 125 << QString();
    QTest::newRow("Ctrl + =") << rectangle << QByteArray("Text4") << 150 << int(Qt::Key_Equal) << ctrl << 175 << QString();
    QTest::newRow("keypad Plus") << rectangle << QByteArray("Text4") << 200 << int(Qt::Key_Plus) << (ctrl | keypad) << 250 << QString();
    QTest::newRow("Ctrl + Plus at 300 %") << rectangle << QByteArray("Text4") << 300 << int(Qt::Key_Plus) << ctrl << 300 << QString();
    QTest::newRow("Ctrl + Minus") << rectangle << QByteArray("Text4") << 150 << int(Qt::Key_Minus) << ctrl << 125 << QString();
    QTest::newRow("keypad Minus") << rectangle << QByteArray("Text4") << 250 << int(Qt::Key_Minus) << (ctrl | keypad) << 200 << QString();
    QTest::newRow("Ctrl + Minus at 100 %") << rectangle << QByteArray("Text4") << 100 << int(Qt::Key_Minus) << ctrl << 100 << QString();
    QTest::newRow("Ctrl + 0") << rectangle << QByteArray("Text4") << 250 << int(Qt::Key_0) << ctrl << 100 << QString();
    QTest::newRow("Ctrl + 9 in a box") << rectangle << QByteArray("Text4") << 300 << int(Qt::Key_9) << ctrl << fitting << QString();
    QTest::newRow("Ctrl + 9 on a button") << rectangle << QByteArray("Command2") << 200 << int(Qt::Key_9) << ctrl << fitting << QString();
    QTest::newRow("Ctrl + 9 on the menu") << WindowId::Menu << QByteArray("Command1") << 300 << int(Qt::Key_9) << ctrl << fitting << QString();
    QTest::newRow("Ctrl + Plus on a read-only box") << rectangle << QByteArray("Text9") << 100 << int(Qt::Key_Plus) << ctrl << 125 << QString();
    QTest::newRow("Ctrl + Plus on a button") << rectangle << QByteArray("Command2") << 100 << int(Qt::Key_Plus) << ctrl << 125 << QString();
    // What is no zoom key stays the box's.
    QTest::newRow("Plus alone") << rectangle << QByteArray("Text4") << 100 << int(Qt::Key_Plus) << 0 << 100 << QStringLiteral("+");
    QTest::newRow("9 alone") << rectangle << QByteArray("Text4") << 200 << int(Qt::Key_9) << 0 << 200 << QStringLiteral("9");
    // clang-format on
}

void tst_Zoom::keysStepFromAnyControl()
{
    QFETCH(WindowId, name);
    QFETCH(QByteArray, focus);
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    QFETCH(QString, typed);
    ui::chooseZoomPercent(from);
    Session s;
    ui::Form& form = s.open(name);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FIND_WIDGET(control, form, controlNamed(focus));
    control->setFocus();
    QCOMPARE(QApplication::focusWidget(), control);
    // A box shows what the key typed, and nothing else; a button has no text.
    const auto* box = qobject_cast<QLineEdit*>(control);
    const QString before = box ? box->text() : QString();
    QTest::keyClick(form.windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(ui::zoomPercent(), to);
    QCOMPARE(ui::storedZoomPercent(), to);
    if (box)
        QCOMPARE(box->text(), before + typed);
    else
        QVERIFY(typed.isEmpty());
}

void tst_Zoom::wheelStepsByNotches_data()
{
    QTest::addColumn<QList<int>>("turns");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("to");
    QTest::newRow("one notch up") << QList<int>{120} << int(Qt::ControlModifier) << 175;
    QTest::newRow("two notches down") << QList<int>{-120, -120} << int(Qt::ControlModifier) << 100;
    QTest::newRow("a notch in halves") << QList<int>{60, 60} << int(Qt::ControlModifier) << 175;
    QTest::newRow("half up, half down") << QList<int>{60, -60} << int(Qt::ControlModifier) << 150;
    QTest::newRow("without Ctrl") << QList<int>{120} << int(Qt::NoModifier) << 150;
}

void tst_Zoom::wheelStepsByNotches()
{
    QFETCH(QList<int>, turns);
    QFETCH(int, modifiers);
    QFETCH(int, to);
    ui::setZoomPercent(150);
    Session s;
    ui::Form& form = s.open(WindowId::Square);
    QWidget* box = form.findChild<QLineEdit*>();
    for (const int turn : turns) {
        const QPointF at = QRectF(box->rect()).center();
        QWheelEvent wheel(at, box->mapToGlobal(at), {}, {0, turn}, Qt::NoButton, Qt::KeyboardModifiers(modifiers),
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(box, &wheel);
    }
    QCOMPARE(ui::zoomPercent(), to);
}

void tst_Zoom::resetGivesBackTheWindow_data()
{
    addWindowRows();
}

void tst_Zoom::resetGivesBackTheWindow()
{
    QFETCH(WindowId, name);
    Session s;
    ui::Form& form = s.open(name);
    form.focusFirst();
    // Active, as a pupil meets it: on a screen where it scrolls even at
    // 100 %, its focus is then in view.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const QImage before = form.grab().toImage();
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(&form, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::zoomPercent(), 200);
    QVERIFY(form.grab().toImage() != before);
    QTest::keyClick(&form, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(form.grab().toImage(), before);
}

void tst_Zoom::pupilsWorkStays()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    FIND_BOX(box, form, "Text4");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("1234.5"));
    box->setSelection(5, -3);  // "34.", the caret before the 3
    for (const int zoom : {200, 300, 100, 125}) {
        ui::setZoomPercent(zoom);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("1234.5"));
        QCOMPARE(box->selectedText(), QStringLiteral("34."));
        QCOMPARE(box->cursorPosition(), 2);
        QVERIFY(form.isMaximized());
    }
}

void tst_Zoom::failureReportStaysUsable()
{
    Session s;
    ui::Form& form = s.open(WindowId::Rectangle);
    app::showFailureReport(&form, numeric::FaultKind::TypeMismatch);
    auto* report = form.findChild<QMessageBox*>();
    QVERIFY(report);
    QVERIFY(QTest::qWaitForWindowExposed(report));
    auto* text = report->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(text);
    const int pixelSize = QFontInfo(text->font()).pixelSize();
    QWidget* ok = report->button(QMessageBox::Ok);
    for (int step = 0; step < 4; ++step)
        QTest::keyClick(ok, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(ui::zoomPercent(), 200);
    // Qt hands a new application font on, and lays the report out anew, through the event loop.
    QTRY_COMPARE(QFontInfo(text->font()).pixelSize(), 2 * pixelSize);
    QTRY_VERIFY(showsAll(*text));
    QVERIFY(report->isVisible());
    QVERIFY(report->rect().contains(ok->geometry()));
    QTest::keyClick(ok, Qt::Key_Space);
    QTRY_VERIFY(!report->isVisible());
}

QTEST_MAIN(tst_Zoom)
#include "tst_zoom.moc"
