// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A text box: Qt's line edit with its reading direction fixed for good, and
// a caret in a read-only box too, where a pupil may place it and select from
// it though typing changes nothing (the line edit draws none there).

#include <QBasicTimer>
#include <QLineEdit>

namespace ui {

class Box : public QLineEdit {
    Q_OBJECT
public:
    Box(bool rightToLeft, QWidget* parent);

    // Whether a read-only box's own caret is on the screen now.
    bool caretShown() const { return m_caretShown; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool drawsOwnCaret() const;
    // Shows the caret and starts its blinking anew, as after every move.
    void restartCaret();

    QBasicTimer m_blink;
    bool m_caretShown = false;
};

}  // namespace ui
