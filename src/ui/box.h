// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A text box: Qt's line edit with its reading direction fixed for good, and
// a caret in a read-only box too, where a pupil may place it and select from
// it though typing changes nothing (the line edit draws none there).
//
// Reached by Tab, a box is heard whole by a screen reader: Orca 43 speaks a
// line edit's selection on focus and, told of it while the focus moves, says
// the value twice and ends on "selected". So a read-only box selects nothing
// when the focus comes to it (there is nothing to type over), and a box that
// holds only blanks selects nothing either but gives them up to the first
// character typed, as the selection did. A box with a value selects it, so
// that typing replaces it as a sighted pupil expects; that selection is kept
// from screen readers, which then say the value once, as of any other box.

#include <QBasicTimer>
#include <QLineEdit>

namespace ui {

class Box : public QLineEdit {
    Q_OBJECT
public:
    Box(bool rightToLeft, QWidget* parent);

    // Whether a read-only box's own caret is on the screen now.
    bool caretShown() const { return m_caretShown; }
    // Whether a screen reader is told of the selection: of any but the one
    // the focus made, which Orca 43 would say as the value again, cut.
    bool selectionTold() const { return hasSelectedText() && !m_selectedByFocus; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool drawsOwnCaret() const;
    // Shows the caret and starts its blinking anew, as after every move.
    void restartCaret();

    QBasicTimer m_blink;
    bool m_caretShown = false;
    bool m_blanksGiveWay = false;  // reached by a key while it held only blanks
    bool m_selectedByFocus = false;  // the selection is the whole value, as the focus came by a key
    bool m_inFocusIn = false;
};

}  // namespace ui
