// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A Form is one open window built from its WindowLayout: a canvas that paints
// the drawn controls (labels, lines, shapes) in stored order, with real line
// edits and push buttons on top. Its only state is the texts of its controls.
// Button clicks go to the window's click handlers through Navigation::runClick,
// so that faults and the last-window rule are handled in one place.

#include "numeric/numbers.h"
#include "ui/navigation.h"
#include "ui/storedlayout.h"

#include <QString>
#include <QWidget>

#include <span>
#include <vector>

namespace ui {

class Form;
class Canvas;

using ClickHandler = void (*)(Form& form, int index);

// Which handler a button's click runs; for an array, every member runs it with its index.
struct ClickBinding {
    std::string_view button;  // the button's name without index
    ClickHandler handler;
};

// What a screen reader says for a text box: boxes have no caption of their
// own, a sighted pupil reads them by the formula word above them.
struct SpokenName {
    ControlName box;
    std::string_view name;  // UTF-8
};

// What a figure window's drawing shows, told in words to a pupil who cannot
// see it, from the window's own labels and fact boxes, so that the words and
// the picture cannot disagree.
struct DrawingFacts {
    struct Fact {
        LabelControl word;  // "عرضه", "الضلع الأكبر": what the sides are
        BoxControl sides;  // "أب ، ج د": which they are
    };
    LabelControl definition;  // the drawing is read right after it
    LabelControl shows;  // "الشكل أعلاه يمثل مستطيل"
    std::span<const LabelControl> vertices;
    std::span<const Fact> facts;
    const LabelControl* centre = nullptr;  // where the diagonals meet, where they are drawn
};

struct FormDefinition {
    const WindowLayout& layout;
    std::span<const ClickBinding> clicks = {};
    std::span<const SpokenName> spokenNames = {};
    const DrawingFacts* drawing = nullptr;
};

// A window's definition, checked at compile time: every binding names a button
// of its table and every spoken name a text box.
consteval FormDefinition defineForm(const WindowLayout& layout, std::span<const ClickBinding> clicks = {},
    std::span<const SpokenName> spokenNames = {}, const DrawingFacts* drawing = nullptr)
{
    for (const ClickBinding& click : clicks)
        if (!hasButton(layout.controls, click.button) || !click.handler)
            throw detail::LayoutError{"a click bound to no button of this window"};
    for (const SpokenName& spoken : spokenNames)
        (void)detail::rowOf(layout.controls, spoken.box, ControlKind::TextBox);
    return {layout, clicks, spokenNames, drawing};
}

class Form : public QWidget {
    Q_OBJECT
public:
    // `format` is the user's regional number format, for the number rules.
    Form(const FormDefinition& definition, Navigation& navigation, numeric::NumberFormat format);
    ~Form() override;

    WindowId id() const { return m_layout.id; }
    const WindowLayout& layout() const { return m_layout; }
    Navigation& navigation() const { return m_navigation; }
    numeric::NumberFormat numberFormat() const { return m_numberFormat; }

    // What the handlers read and write, by controls found in this window's table.
    QString text(BoxControl box) const;
    void setText(BoxControl box, const QString& text);
    void setCaption(LabelControl label, const QString& caption);
    // Empties a box's text or a label's caption.
    void clear(AnyControl control);

    // The drawing told in words, for a pupil who cannot see it; empty where
    // the window has no drawing.
    QString drawingDescription() const;

    // What a screen reader says once the running click is over, beyond what
    // it says by itself: what the click wrote, or that it cleared.
    void announce(const QString& text);
    // A box's spoken name with the number it shows, for announcing.
    QString spokenText(BoxControl box) const;

    // The live widget of a text box or button, for tests and accessibility.
    QWidget* widget(ControlName control) const;
    // Index into layout().controls, or -1.
    int rowOf(ControlName control) const;
    // Caption of every row as it stands now (labels can change, the rest keep their stored text).
    const QString& currentCaption(int row) const { return m_captions[static_cast<std::size_t>(row)]; }

    // Pixels for twips on this window's screen at the program's zoom (ui/zoom.h).
    int px(int twips) const;
    QRect pixelRect(const ControlRow& row) const;
    // The same at a dpi and a zoom in percent.
    static int px(int twips, int dpi, int zoomPercent = 100);
    static QRect pixelRect(const ControlRow& row, int dpi, int zoomPercent = 100);

    // Lays the window out again at the program's zoom: every control's
    // rectangle and font, the drawn layer and the client size. What the
    // pupil typed, selected and focused stays.
    void relayout();

    // Gives every label a pupil can see an invisible widget a screen reader
    // finds (see LabelStandIn). Done by the window itself when accessibility is
    // on at its opening, or when it comes on later. Idempotent.
    void addStandIns();

    // Takes the window off the screen and destroys it once the running event is done.
    void dispose();
    bool disposed() const { return m_unloading; }

    // Gives the focus to the text box or button with the lowest tab index.
    void focusFirst();

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(const FormDefinition& definition);
    // The client size of the layout at the zoom, unless the window fills the
    // screen; then it takes that size when it stops filling it.
    void resizeToLayout(int dpi);
    // The row of a control of this window's table, checked where asserts are on.
    std::size_t rowOf(AnyControl control, ControlKind kind) const;
    void setCaption(std::size_t row, const QString& caption);
    QRect drawingArea(int dpi, int zoom) const;

    const WindowLayout& m_layout;
    const DrawingFacts* m_drawing;
    Navigation& m_navigation;
    numeric::NumberFormat m_numberFormat;
    Canvas* m_canvas = nullptr;
    std::vector<QString> m_captions;  // one per row; used by labels
    std::vector<QWidget*> m_widgets;  // one per row; text boxes and buttons only
    std::vector<QWidget*> m_standIns;  // one per row; labels a screen reader should find
    QWidget* m_drawingStandIn = nullptr;
    bool m_drawingTold = false;  // to a screen reader, once the window first had the focus
    QWidget* m_firstInTabOrder = nullptr;
    QString m_announcement;  // of the running click
    bool m_unloading = false;
    bool m_resizeWhenRestored = false;
    friend class Canvas;
};

}  // namespace ui
