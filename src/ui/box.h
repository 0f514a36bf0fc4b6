#pragma once
// A text box: Qt's line edit with its reading direction fixed for good.

#include <QLineEdit>

namespace ui {

class Box : public QLineEdit {
    Q_OBJECT
public:
    Box(bool rightToLeft, QWidget* parent);
};

}  // namespace ui
