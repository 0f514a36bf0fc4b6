// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// One window as screen readers find it and are told of it: its labels'
// stand-ins, its drawing and the drawing's description, what its clicks
// announce, and whether the drawing was told yet.
//
// Labels are painted, not widgets, so a screen reader would not find them.
// Each label a pupil can see gets a stand-in (ui/standins.h) at its
// rectangle, once a screen reader listens: windows opened after that get them
// at once, the windows already open get them when it starts
// (ui/screenreaderwatch.h).
//
// A window hands what it shows to its WindowPresentation as it changes, so
// the window's own code knows nothing of screen readers beyond what it pushes
// here. Of the window itself the presentation reads only which control has
// the focus, which a reader has heard already and is not told again, and
// watches only its first activation, when the window's words are told.

#include "ui/geometry.h"
#include "ui/windowunit.h"

#include <QObject>
#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace ui {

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

    // What a screen reader is told once the window first has the focus;
    // `whole`, heard again on a key (ui/hearagain.h), with the fact a focused
    // fact box has said already, and a picture's words that its focus says.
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
    QString textOf(BoxControl box) const;

    QWidget& m_window;
    Contents m_contents;
    std::vector<QWidget*> m_standIns;  // one per row; labels a screen reader should find
    QWidget* m_drawingStandIn = nullptr;
    QWidget* m_pictureStandIn = nullptr;
    bool m_drawingTold = false;  // to a screen reader, once the window first had the focus
    QString m_announcement;  // of the running click
    QString m_lastTold;
};

}  // namespace ui
