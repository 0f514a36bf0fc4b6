#pragma once
// A text box: Qt's line edit with its reading direction fixed for good, and
// with what a read-only box shows kept and copied, since laying out and
// measuring its Arabic afresh was a sixth of the time a figure window takes
// to open.
//
// A copy stands in for the line edit's own paint only where the two are the
// same: a read-only box (which draws no cursor) without a selection or a
// screen reader listening, on a screen of one pixel per pixel. Only the text
// a box opens with is kept; results come and go, and keeping each would only
// cost memory. The line edit's own paint also works out where its text
// stands, which it needs to turn a click into a place in the text; a box that
// has only shown copies works that out, unseen, before it takes a click or a
// drop.

#include <QImage>
#include <QLineEdit>

namespace ui {

class Box : public QLineEdit {
    Q_OBJECT
public:
    // `storedText` is the text the box opens with, the one text it keeps copies of.
    Box(bool rightToLeft, const QString& storedText, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What decides how this box looks now, where a copy of its inside may
    // stand in for painting it on this painter; empty where none may.
    QByteArray keyFor(const QPainter& painter) const;
    // Keeps what this box has just painted within its outline.
    void keepInside(const QByteArray& key);
    // Runs the line edit's own paint off the screen, so that it knows where its text stands.
    void placeText();

    bool m_rightToLeft;
    QString m_storedText;
    bool m_placed = false;     // the line edit's own paint has run since the text or its room last changed
    bool m_ownPaint = false;   // a paint that must be the line edit's own
};

}  // namespace ui
