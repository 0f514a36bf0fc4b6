// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/boxaccessible.h"

#include "ui/box.h"
#include "ui/spoken.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

constexpr char kToldByLetterNames[] = "toldByLetterNames";

// Qt's line edit interface, rewritten on the line edit's public calls, since
// Qt's own cannot be subclassed.
class BoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Value ? spokenTextOf(*edit()) : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!edit()->isReadOnly())
            edit()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (edit()->isReadOnly())
            state.readOnly = true;
        else
            state.editable = true;
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && selectionTold()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return selectionTold() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return std::min(edit()->cursorPosition(), characterCount()); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int start, int end) const override
    {
        return start < 0 || end < start ? QString() : spokenTextOf(*edit()).mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textBeforeOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAfterOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return QAccessibleTextInterface::textAtOffset(offset == -2 ? cursorPosition() : offset, type, start, end);
    }
    int characterCount() const override { return int(spokenTextOf(*edit()).size()); }
    QRect characterRect(int offset) const override
    {
        // Where the line edit lays its text out: in its contents less the
        // text margins and its own two pixels aside, placed by its alignment.
        const QLineEdit* box = edit();
        QTextLayout layout(box->text(), box->font());
        QTextOption option;
        option.setTextDirection(box->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return {};
        const QRect area = box->contentsRect().marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
        const Qt::Alignment alignment = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
        qreal left = area.left();
        if (alignment & Qt::AlignHCenter)
            left += (area.width() - line.naturalTextWidth()) / 2;
        else if (alignment & Qt::AlignRight)
            left += area.width() - line.naturalTextWidth();
        const qreal a = line.cursorToX(offset), b = line.cursorToX(offset + 1);
        const QRect rect(int(left + std::min(a, b)), area.top(), int(std::abs(b - a)), area.height());
        return {box->mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int start, int end) override
    {
        edit()->setCursorPosition(end);
        edit()->setCursorPosition(start);
    }
    QString attributes(int offset, int* start, int* end) const override
    {
        // No attributes, over the whole text.
        Q_UNUSED(offset);
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override
    {
        if (!edit()->isReadOnly())
            edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    bool selectionTold() const
    {
        const auto* box = qobject_cast<const Box*>(edit());
        return box ? box->selectionTold() : edit()->hasSelectedText();
    }
};

}  // namespace

QAccessibleInterface* accessibleBox(QWidget* box)
{
    auto* edit = qobject_cast<QLineEdit*>(box);
    return edit ? new BoxAccessible(edit) : nullptr;
}

void tellByLetterNames(QWidget* box)
{
    box->setProperty(kToldByLetterNames, true);
}

QString spokenTextOf(const QLineEdit& box)
{
    return box.property(kToldByLetterNames).toBool() ? sidesByLetterNames(box.text()) : spokenNumbers(box.text());
}

}  // namespace ui
