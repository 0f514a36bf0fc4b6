// The program's style keeps what it has painted (text box panels, buttons
// with their captions) to paint it faster; what it puts on the screen must
// stay Fusion's: buttons exactly, text box panels exactly but for a rounding
// step in the partly covered pixels of their rounded corners. Each case
// paints over a noisy background, so that a pixel blended differently shows,
// and paints three times, so that the first drawing, the one that is kept and
// the copies are all compared. A read-only box showing a copy of itself must
// also take clicks where a freshly drawn one does.

#include "support/session.h"
#include "ui/appearance.h"
#include "ui/keeping.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

QImage noise(QSize size, quint32 seed)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

int channelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The first pixel of `ours` that differs from `fusion` by more than `allowed`
// says it may (given the pixel in device coordinates), or an empty string.
template <typename Allowed>
QString firstFault(const QImage& ours, const QImage& fusion, Allowed allowed)
{
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x) {
            const int difference = channelDifference(ours.pixel(x, y), fusion.pixel(x, y));
            if (difference > allowed(x, y))
                return QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(ours.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(fusion.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    return {};
}

}  // namespace

class tst_Style : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_ours.reset(ui::createStyle());
        m_fusion.reset(QStyleFactory::create(QStringLiteral("Fusion")));
    }
    void textBoxPanelIsFusions_data();
    void textBoxPanelIsFusions();
    void buttonFaceIsFusions_data();
    void buttonFaceIsFusions();
    void everyButtonIsFusions_data() { addWindowRows(/*withAbout=*/false); }
    void everyButtonIsFusions();
    void captionPastTheFaceIsFusions();
    void keptBoxTakesClicksWhereItsTextIs_data();
    void keptBoxTakesClicksWhereItsTextIs();

private:
    // Paints with both styles over the same noise at (5, 3), at the given
    // scale, and compares: `allowed(x, y)` is how far a pixel may differ.
    template <typename Paint, typename Allowed>
    void compare(QSize size, qreal scale, Paint paint, Allowed allowed)
    {
        const QSize canvas = size + QSize(7, 5);
        const QImage background = noise(canvas * scale, quint32(size.width() * 131 + size.height()));
        for (int round = 0; round < 3; ++round) {
            QImage fusion = background, ours = background;
            fusion.setDevicePixelRatio(scale);
            ours.setDevicePixelRatio(scale);
            {
                QPainter painter(&fusion);
                painter.translate(5, 3);
                paint(*m_fusion, painter);
            }
            {
                QPainter painter(&ours);
                painter.translate(5, 3);
                paint(*m_ours, painter);
            }
            const QString fault = firstFault(ours, fusion, allowed);
            QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("round %1 at %2").arg(round).arg(fault)));
        }
    }

    std::unique_ptr<QStyle> m_ours, m_fusion;
};

void tst_Style::textBoxPanelIsFusions_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("base");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<qreal>("scale");
    // The boxes' own sizes and colours, the focused box, and edge cases.
    QTest::newRow("input box") << QSize(121, 33) << QColor(Qt::white) << false << false << 1.0;
    QTest::newRow("focused box") << QSize(121, 33) << QColor(Qt::white) << true << false << 1.0;
    QTest::newRow("coloured box") << QSize(121, 33) << QColor(0xFF, 0xFF, 0x80) << false << false << 1.0;
    QTest::newRow("read-only box") << QSize(121, 33) << QColor(0xFF, 0xFF, 0x80) << false << true << 1.0;
    QTest::newRow("fact box") << QSize(201, 25) << QColor(0xD4, 0xD0, 0xC8) << false << true << 1.0;
    QTest::newRow("result box") << QSize(137, 33) << QColor(0xC0, 0xC0, 0xFF) << false << true << 1.0;
    QTest::newRow("narrow box") << QSize(33, 33) << QColor(Qt::white) << false << true << 1.0;
    QTest::newRow("one pixel") << QSize(1, 1) << QColor(Qt::white) << false << false << 1.0;
    QTest::newRow("three pixels") << QSize(3, 3) << QColor(Qt::white) << false << false << 1.0;
    QTest::newRow("translucent base") << QSize(121, 33) << QColor(255, 255, 255, 128) << false << false << 1.0;
    QTest::newRow("scaled screen") << QSize(121, 33) << QColor(Qt::white) << false << false << 1.5;
    QTest::newRow("doubled screen") << QSize(121, 33) << QColor(Qt::white) << true << false << 2.0;
}

void tst_Style::textBoxPanelIsFusions()
{
    QFETCH(QSize, size);
    QFETCH(QColor, base);
    QFETCH(bool, focus);
    QFETCH(bool, readOnly);
    QFETCH(qreal, scale);
    // The kept panels are not cleared between rows: a row that found another
    // row's panel (a state or colour left out of its key) fails.
    QStyleOptionFrame option;
    option.rect = QRect(QPoint(0, 0), size);
    option.palette = QApplication::palette();
    option.palette.setColor(QPalette::Base, base);
    option.state = QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_Active;
    if (focus)
        option.state |= QStyle::State_HasFocus;
    if (readOnly)
        option.state |= QStyle::State_ReadOnly;
    option.lineWidth = m_fusion->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
    // A rounding step where a rounded corner lets the background through, nowhere else.
    const auto corner = [&](int x, int y) {
        x -= 5;
        y -= 3;
        const bool inside = x >= 0 && y >= 0 && x < size.width() && y < size.height();
        return inside && std::min(x, size.width() - 1 - x) < 3 && std::min(y, size.height() - 1 - y) < 3 ? 2 : 0;
    };
    compare(
        size, scale, [&](QStyle& style, QPainter& painter) { style.drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter); },
        corner);
}

void tst_Style::buttonFaceIsFusions_data()
{
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("down");
    QTest::newRow("plain") << QApplication::palette().color(QPalette::Button) << false;
    QTest::newRow("coloured") << QColor(0xFF, 0xC0, 0x80) << false;
    QTest::newRow("pressed") << QColor(0xFF, 0xC0, 0x80) << true;
}

void tst_Style::buttonFaceIsFusions()
{
    QFETCH(QColor, face);
    QFETCH(bool, down);
    QPixmapCache::clear();
    QStyleOptionButton option;
    option.rect = QRect(0, 0, 137, 73);
    option.palette = QApplication::palette();
    option.palette.setColor(QPalette::Button, face);
    option.state = QStyle::State_Enabled | QStyle::State_Active | (down ? QStyle::State_Sunken : QStyle::State_Raised);
    compare(
        option.rect.size(), 1.0,
        [&](QStyle& style, QPainter& painter) {
            // A palette of its own each time, as every new window's buttons have.
            QStyleOptionButton fresh = option;
            fresh.palette.setColor(QPalette::Button, face);
            style.drawPrimitive(QStyle::PE_PanelButtonCommand, &fresh, &painter);
        },
        [](int, int) { return 0; });
}

namespace {

// What a push button hands its style, as QPushButton does for the program's
// buttons (no icon, menu or default frame).
QStyleOptionButton optionOf(const QPushButton& button, QStyle::State extra)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.state |= extra | (extra & QStyle::State_Sunken ? QStyle::State_None : QStyle::State_Raised);
    option.rect.moveTo(0, 0);
    return option;
}

}  // namespace

void tst_Style::everyButtonIsFusions()
{
    QFETCH(ui::FormName, name);
    Session s;
    ui::Form& form = s.open(name);
    const auto buttons = form.findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    for (const QPushButton* button : buttons)
        for (const QStyle::State state : {QStyle::State_None, QStyle::State_MouseOver, QStyle::State_Sunken, QStyle::State_HasFocus}) {
            const QStyleOptionButton option = optionOf(*button, state);
            compare(
                option.rect.size(), 1.0,
                [&](QStyle& style, QPainter& painter) {
                    // The painter a widget's paint event starts with.
                    painter.setClipRect(option.rect);
                    painter.setFont(button->font());
                    painter.setLayoutDirection(button->layoutDirection());
                    style.drawControl(QStyle::CE_PushButton, &option, &painter, button);
                },
                [](int, int) { return 0; });
            if (QTest::currentTestFailed()) {
                qWarning() << "button" << button->objectName() << "state" << uint(state);
                return;
            }
        }
}

void tst_Style::captionPastTheFaceIsFusions()
{
    QPushButton button(QStringLiteral("رجوع إلى القائمة الرئيسية رجوع إلى القائمة"));
    button.resize(40, 12);
    const QStyleOptionButton option = optionOf(button, QStyle::State_None);
    compare(
        option.rect.size(), 1.0,
        [&](QStyle& style, QPainter& painter) {
            painter.setClipRect(option.rect);
            painter.setFont(button.font());
            style.drawControl(QStyle::CE_PushButton, &option, &painter, &button);
        },
        [](int, int) { return 0; });
}

// A read-only box that has only ever shown a copy of itself still turns a
// click into the place in its text that a freshly drawn box does.
void tst_Style::keptBoxTakesClicksWhereItsTextIs_data()
{
    QTest::addColumn<QByteArray>("box");
    QTest::addColumn<double>("where");  // across the box, 0 left edge .. 1 right edge
    // Where the text stands matters most in right-aligned boxes; Text11 has
    // the focus from the start, first in the tab order.
    QTest::newRow("sentence, middle") << QByteArray("Text11") << 0.5;
    QTest::newRow("sentence, right part") << QByteArray("Text11") << 0.85;
    QTest::newRow("fact") << QByteArray("Text2") << 0.5;
    QTest::newRow("constant 2") << QByteArray("Text10(0)") << 0.9;
}

void tst_Style::keptBoxTakesClicksWhereItsTextIs()
{
    QFETCH(QByteArray, box);
    QFETCH(double, where);
    const ui::ControlName name = ui::ControlName::parse({box.constData(), std::size_t(box.size())});
    // What a double click selects in a window drawn afresh, and in windows
    // whose boxes are copies (the third opening is the first to show only copies).
    QStringList selected;
    for (const bool keeping : {false, true, true}) {
        ui::setKeepingDrawings(keeping);
        Session s;
        ui::Form& form = s.open(ui::FormName::Form2);
        // Maximized, exposed and painted, as it is before a pupil clicks.
        QVERIFY(QTest::qWaitFor([&] { return form.frameGeometry().size() == form.screen()->availableGeometry().size(); }));
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        auto* edit = qobject_cast<QLineEdit*>(form.widget(name));
        QVERIFY(edit && edit->isReadOnly());
        // Delivered as the window system does, one straight after the other:
        // the box takes the focus and the press with no paint in between.
        const QPointF at(edit->width() * where, edit->height() / 2.0);
        const QPointF global = edit->mapToGlobal(at);
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                        QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, global, Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(edit, &event);
        }
        selected << QStringLiteral("%1 @%2").arg(edit->selectedText()).arg(edit->cursorPosition());
    }
    ui::setKeepingDrawings(true);
    QCOMPARE(selected.at(1), selected.at(0));
    QCOMPARE(selected.at(2), selected.at(0));
}

QTEST_MAIN(tst_Style)
#include "tst_style.moc"
