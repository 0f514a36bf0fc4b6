// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A push button as the layouts mean it: a graphical one is filled with its own
// colour (the style reads graphical()), and Enter presses a focused button as
// Space does, since pupils press Enter.

#include <QPushButton>

namespace ui {

class Button : public QPushButton {
    Q_OBJECT
public:
    Button(bool graphical, QWidget* parent);

    bool graphical() const { return m_graphical; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_graphical;
};

}  // namespace ui
