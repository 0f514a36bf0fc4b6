#pragma once
// The drawn layer of a window: back colour, background picture, then every
// label, line and shape from the highest stored number to the lowest, so that
// lower numbers end up in front. Text boxes and buttons are real widgets
// stacked above this one.

#include <QWidget>

namespace ui {

class Form;
struct ControlRow;

class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(Form& form);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLabel(QPainter& painter, const ControlRow& row, const QString& caption) const;
    void paintLine(QPainter& painter, const ControlRow& row) const;
    void paintShape(QPainter& painter, const ControlRow& row) const;

    Form& m_form;
    QPixmap m_picture;
};

}  // namespace ui
