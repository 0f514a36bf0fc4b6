// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// Labels are painted, not widgets, so a screen reader would not find them.
// Each label a pupil can see gets an invisible stand-in widget at its
// rectangle that reports itself as static text named by the caption, once Qt
// is on the accessibility bus: windows opened after that get them at once, the
// windows already open when Qt reaches the bus get them then. The program asks
// to be on the bus from its start (app::prepareEnvironment), but Qt reaches it
// asynchronously, after the first window is built. Windows report themselves
// as windows, so their titles are announced.
//
// A window hands what it shows to its WindowPresentation as it changes; the
// presentation never asks the window for anything, so the window's own
// code knows nothing of screen readers beyond what it pushes here.

#include "ui/geometry.h"
#include "ui/storedlayout.h"

#include <QObject>
#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace ui {

// What a screen reader says for a text box or a button: boxes have no caption
// of their own, a sighted pupil reads them by the formula word above them; a
// window's two "موافق" look alike but stand under different calculators.
struct SpokenName {
    ControlName control;
    std::string_view name;  // UTF-8
};

// What a figure window's drawing shows, told in words to a pupil who cannot
// see it, from the window's own labels and fact boxes, so that the words and
// the picture cannot disagree. Letters are told by their names (ui/spoken.h).
struct DrawingFacts {
    // A lettered point that is not a vertex, introduced before any side names it.
    struct Point {
        LabelControl letter;
        std::string_view where;  // UTF-8, "يتقاطع القطران في": the point's name follows
    };
    struct Fact {
        LabelControl word;  // "عرضه", "الضلع الأكبر": what the sides are
        BoxControl sides;  // "أب ، ج د": which they are
    };
    LabelControl definition;  // the drawing is read right after it
    LabelControl shows;  // "الشكل أعلاه يمثل مستطيل"
    std::span<const LabelControl> vertices;
    std::span<const Point> points;
    std::span<const Fact> facts;
    AnyControl didYouKnow;  // the "هل تعلم؟؟" fact, a label or a box; told after the drawing
};

class LabelStandIn : public QWidget {
    Q_OBJECT
public:
    LabelStandIn(const QString& caption, QWidget* parent);
    void setCaption(const QString& caption);
};

// A window's drawing, for a screen reader: one graphic that describes it.
class DrawingStandIn : public QWidget {
    Q_OBJECT
public:
    DrawingStandIn(const QString& description, QWidget* parent);
};

// A picture's words, for a screen reader: one graphic named by them, which
// takes the focus in a window that has nothing else to focus.
// It covers its window whatever the zoom makes of it.
class PictureStandIn : public QWidget {
    Q_OBJECT
public:
    PictureStandIn(const QString& words, QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// One window as screen readers find it and are told of it: its labels'
// stand-ins, its drawing and the drawing's description, what its clicks
// announce, and whether the drawing was told yet.
class WindowPresentation : public QObject {
public:
    // What the window shows, held by the window and read here as it stands:
    // one caption and one widget (text boxes and buttons only) per row.
    struct Contents {
        std::span<const ControlRow> rows;
        const std::vector<QString>& captions;
        const std::vector<QWidget*>& widgets;
        std::span<const SpokenName> spokenNames;
        const DrawingFacts* drawing = nullptr;
        const LabelControl* description = nullptr;  // told after the window's title
        std::string_view pictureWords = {};  // UTF-8; a window without controls is its picture
        std::string_view toldAfterDescription = {};  // UTF-8, the program's own words after the description
    };

    // The window is built: its boxes get their spoken names, and its labels
    // their stand-ins where a screen reader listens.
    WindowPresentation(QWidget& window, const Contents& contents, Scale scale);
    ~WindowPresentation() override;

    // Gives every label a pupil can see a stand-in, and the drawing its
    // graphic, at that scale; when a screen reader starts. Idempotent.
    void addStandIns(Scale scale);
    // A label's caption changed.
    void captionChanged(std::size_t row);
    // The window was laid out again at that scale.
    void relaidOut(Scale scale);

    // What a screen reader says once the running click is over, beyond what
    // it says by itself: what the click wrote, or that it cleared.
    void announce(const QString& text);
    // The click of `button` is over: what it announced is said beside it.
    void clickEnded(QWidget* button);

    // The drawing told in words; empty where the window has no drawing.
    QString drawingDescription() const;

    // Heard again on a key (ui/hearagain.h). What a screen reader is told once
    // the window first has the focus: `whole` with the fact a focused fact
    // box has said already.
    QString openingWords(bool whole = false) const;
    // The last thing the window's clicks told: a result, a clear or a fault.
    const QString& lastTold() const { return m_lastTold; }
    // A fault report told it, beside the window.
    void toldElsewhere(const QString& text) { m_lastTold = text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRect drawingArea(Scale scale) const;
    QString captionOf(LabelControl label) const;

    QWidget& m_window;
    Contents m_contents;
    std::vector<QWidget*> m_standIns;  // one per row; labels a screen reader should find
    QWidget* m_drawingStandIn = nullptr;
    QWidget* m_pictureStandIn = nullptr;
    bool m_drawingTold = false;  // to a screen reader, once the window first had the focus
    QString m_announcement;  // of the running click
    QString m_lastTold;
};

// A box's spoken name with the number it shows, for announcing: "the result equals 14".
QString spokenValue(const QWidget& box, const QString& text);

// Teaches Qt's accessibility to present stand-ins as labels and forms as
// windows, and starts watching for Qt to reach the accessibility bus.
// Idempotent; at start-up, before the first window.
void installAccessibility();

// Leaves a child of a window out of what screen readers are told of it: for
// a control that shows nothing to a sighted pupil either.
void hideFromScreenReaders(QWidget* widget);

// Has a listening screen reader say `text` now, beside the focused widget
// `focus`, without moving the focus. Qt of this version has no announcements,
// and sends a changed name or description in a form Orca cannot read; what
// readers do speak is text that appears, selected, in a text object under the
// focused one. So the text appears in an unseen read-only text object there.
void tellScreenReader(QWidget* focus, const QString& text);
// A screen reader has started listening while the program runs: it holds the
// focused control for the focus, not what it was told in before it came.
void screenReaderStartedListening();

// Whether a screen reader listens (Qt's platform says so, or accessibility was
// switched on and not off since).
bool screenReaderOn();

}  // namespace ui
