// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A Form is one open window built from its WindowLayout: a canvas that paints
// the drawn controls (labels, lines, shapes) in stored order, with real line
// edits and push buttons on top. What it keeps is what it shows: the texts of
// its controls, laid out at one Scale. What screen readers find of it and are
// told is its WindowPresentation's (ui/presentation.h), to which it hands
// every change. Where it stands and how large it is, its WindowPlacement
// decides (ui/placement.h), from the moves, shows and state changes it hands
// on. F2 and F3 (ui/hearagain.h) tell again what its presentation told.
// Button clicks go to the window's click handlers through Navigation::runClick,
// so that faults and the last-window rule are handled in one place.

#include "numeric/numbers.h"
#include "ui/geometry.h"
#include "ui/navigation.h"
#include "ui/openwindows.h"
#include "ui/placement.h"
#include "ui/storedlayout.h"
#include "ui/windowunit.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <span>
#include <vector>

namespace ui {

class Canvas;
class WindowPresentation;
class WindowScroller;

class Form : public QWidget, public OpenWindow {
    Q_OBJECT
public:
    // `format` is the user's regional number format, for the number rules.
    Form(const FormDefinition& definition, Navigation& navigation, numeric::NumberFormat format);
    ~Form() override;

    WindowId id() const override { return m_layout.id; }
    QWidget& windowWidget() override { return *this; }
    const WindowLayout& layout() const { return m_layout; }
    Navigation& navigation() const override { return m_navigation; }
    numeric::NumberFormat numberFormat() const { return m_numberFormat; }

    // What the handlers read and write, by controls found in this window's table.
    QString text(BoxControl box) const;
    void setText(BoxControl box, const QString& text);
    void setCaption(LabelControl label, const QString& caption);
    // Empties a box's text or a label's caption.
    void clear(AnyControl control);

    // What a screen reader says once the running click is over, beyond what
    // it says by itself: what the click wrote, or that it cleared.
    void announce(const QString& text);
    // A box's spoken name with the number it shows, for announcing.
    QString spokenText(BoxControl box) const;
    // A failure report over the window told these words.
    void faultReported(const QString& words);

    QString openingWords() const override;
    QString lastTold() const override;

    // The live widget of a text box or button, for tests.
    QWidget* widget(ControlName control) const;
    // Index into layout().controls, or -1.
    int rowOf(ControlName control) const;
    // Caption of every row as it stands now (labels can change, the rest keep their stored text).
    const QString& currentCaption(int row) const { return m_captions[static_cast<std::size_t>(row)]; }

    // What the window is laid out at: its screen's dpi and the program's zoom.
    Scale scale() const { return m_scale; }

    // What the window shows at a zoom, from its top-left corner: beyond that
    // size its room scrolls (ui/scrolling.h).
    QSize contentSize(int zoomPercent) const override;
    WindowScroller& scroller() const override { return *m_scroller; }

    // Lays the window out again at the program's zoom: every control's
    // rectangle and font, the drawn layer and the client size. What the
    // pupil typed, selected and focused stays.
    void relayout() override;
    // Gives every label a pupil can see an invisible widget a screen reader
    // finds; done by the window itself when one listens at its opening.
    void screenReaderStarted() override;

    // Takes the window off the screen and destroys it once the running event is done.
    void dispose();
    bool disposed() const override { return m_unloading; }

    // Gives the focus to the text box or button with the lowest tab index.
    void focusFirst();

    // Stands centred over another window, now and at every zoom (ui/placement.h).
    void centreOver(const QWidget& other) { m_placement.centreOver(other); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(const FormDefinition& definition);
    QWidget* addBox(const ControlRow& row);
    QWidget* addButton(const ControlRow& row, std::span<const ClickBinding> clicks);
    // A box's or button's colours as the desktop's now give them.
    static void colourBox(QWidget& box, const ControlRow& row);
    static void colourButton(QWidget& button, const ControlRow& row);
    // Every colour again, after the desktop's changed.
    void recolour();
    // Enter in the boxes a binding names runs its handler.
    void bindEnter(std::span<const ClickBinding> clicks);
    void orderTabs();
    // Runs a button's handler as its click does, and has a screen reader told
    // what it wrote beside `told`, the control that has the focus.
    // The binding is one of the window's definition, which outlives the window.
    void runButton(const ClickBinding& click, int index, QWidget* told);
    // The scale the window is laid out at; the one place that asks for the zoom.
    Scale currentScale() const;
    // Where the rows say, with nothing scrolled (see WindowScroller).
    void relayoutUnscrolled();
    // The row of a control of this window's table, checked where asserts are on.
    std::size_t rowOf(AnyControl control, ControlKind kind) const;
    void setCaption(std::size_t row, const QString& caption);

    const WindowLayout& m_layout;
    Navigation& m_navigation;
    numeric::NumberFormat m_numberFormat;
    Scale m_scale;
    Canvas* m_canvas = nullptr;
    WindowScroller* m_scroller = nullptr;
    std::vector<QString> m_captions;  // one per row; used by labels
    std::vector<QWidget*> m_widgets;  // one per row; text boxes and buttons only
    QWidget* m_firstInTabOrder = nullptr;
    std::unique_ptr<WindowPresentation> m_presentation;
    bool m_closesOnEscape = false;
    bool m_unloading = false;
    WindowPlacement m_placement;
};

}  // namespace ui
