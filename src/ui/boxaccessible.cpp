// SPDX-License-Identifier: GPL-2.0-or-later
#include "ui/boxaccessible.h"

#include "ui/box.h"
#include "ui/spoken.h"
#include "ui/wording.h"

#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// Name of a dynamic property on the box: tellByLetterNames sets it, and spokenTextOf reads it to
// pick letter names over heard numbers.
constexpr char kToldByLetterNames[] = "toldByLetterNames";

// Qt's line edit interface, rewritten on the line edit's public calls, since
// Qt's own cannot be subclassed.
class BoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    explicit BoxAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
    }

    // widget() is always a QLineEdit, since accessibleBox builds this interface only for one.
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }

    // What the reader reads, and where each offset of the box's own text
    // went in it: "-5" is read "سالب 5", so offsets differ.
    struct Spoken {
        QString text;
        QList<qsizetype> offsets;  // empty where they are the box's own

        // Maps an offset in the box's text to one in the spoken text. With offsets {0, 5, 6}, box
        // offset 1 gives 5, and offset 9 is clamped to the last index and gives 6.
        int fromShown(int offset) const
        {
            // No table means the two texts line up, so only the spoken text's length bounds the
            // offset.
            if (offsets.isEmpty())
                return std::clamp(offset, 0, int(text.size()));
            return int(offsets[std::clamp<qsizetype>(offset, 0, offsets.size() - 1)]);
        }
        // The inverse of fromShown, which needs the table to be ascending. With {0, 5, 6}, spoken
        // offset 3 gives 0, since 5 is the first entry past it. Spoken offset 5 gives 1.
        int toShown(int offset) const
        {
            if (offsets.isEmpty())
                return offset;
            // The last character whose words start at or before the offset.
            const auto after = std::upper_bound(offsets.begin(), offsets.end(), qsizetype(offset));
            // An offset before the first entry would give -1 here, so the result is held at 0.
            return int(std::max<qsizetype>(0, after - offsets.begin() - 1));
        }
    };
    // Built anew from the box's current text on every call. The mapping therefore never lags
    // behind an edit.
    Spoken spoken() const
    {
        Spoken spoken;
        spoken.text = spokenTextOf(*edit(), &spoken.offsets);
        return spoken;
    }

    // Hands out the text and editable-text interfaces this class implements. Without them, a
    // reader could not query the text or the caret.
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
        // The value a reader hears is the spoken form, not the characters shown.
        return kind == QAccessible::Value ? spokenTextOf(*edit()) : QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override
    {
        // Writes to a read-only box's value are dropped.
        if (kind != QAccessible::Value)
            QAccessibleWidget::setText(kind, text);
        else if (!edit()->isReadOnly())
            edit()->setText(text);
    }
    QAccessible::State state() const override
    {
        // A box is read-only or editable, never both. Its text is always selectable, so a reader
        // lets the pupil select in a read-only box too.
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
        // A line edit has only one selection, index 0. It is reported as empty when it is not
        // told, such as the selection made by focus.
        if (index == 0 && selectionTold()) {
            const Spoken said = spoken();
            *start = said.fromShown(edit()->selectionStart());
            *end = said.fromShown(edit()->selectionEnd());
        }
    }
    int selectionCount() const override { return selectionTold() ? 1 : 0; }
    // Only one selection can exist, so adding one replaces the current one.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0) {
            // Both ends go back to box offsets, and the length is measured in the box's own
            // characters.
            const Spoken said = spoken();
            const int from = said.toShown(start);
            edit()->setSelection(from, said.toShown(end) - from);
        }
    }
    // The caret is reported in spoken offsets and set from them, both through the same mapping.
    int cursorPosition() const override { return spoken().fromShown(edit()->cursorPosition()); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(spoken().toShown(position)); }
    QString text(int start, int end) const override
    {
        // The slice comes from the spoken text. A negative start or a reversed range gives an
        // empty string.
        return start < 0 || end < start ? QString() : spokenTextOf(*edit()).mid(start, end - start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        // Here -2 is replaced by the caret's position. The base class then finds the boundaries
        // through this class's text() and characterCount(), so they fall in the spoken text.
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
    // Counted in the spoken text, as every other offset here is.
    int characterCount() const override { return int(spokenTextOf(*edit()).size()); }
    QRect characterRect(int offset) const override
    {
        // Where the line edit lays its text out: in its contents less the
        // text margins and its own two pixels aside, placed by its alignment.
        const QLineEdit* box = edit();
        // Laid out as one line of the shown text in the box's font and direction, since that is
        // what is on the screen.
        QTextLayout layout(box->text(), box->font());
        QTextOption option;
        option.setTextDirection(box->layoutDirection());
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // If no line can be made, no rectangle is given.
        if (!line.isValid())
            return {};
        // The layout holds the shown text, so the reader's offset is converted first.
        offset = spoken().toShown(offset);
        const QRect area = box->contentsRect().marginsRemoved(box->textMargins()).adjusted(2, 0, -2, 0);
        // visualAlignment turns a leading or trailing alignment into left or right for the box's
        // direction.
        const Qt::Alignment alignment = QStyle::visualAlignment(box->layoutDirection(), box->alignment());
        qreal left = area.left();
        if (alignment & Qt::AlignHCenter)
            left += (area.width() - line.naturalTextWidth()) / 2;
        else if (alignment & Qt::AlignRight)
            left += area.width() - line.naturalTextWidth();
        // In right-to-left text, the next offset may lie left of this one, hence the use of min
        // and abs.
        const qreal a = line.cursorToX(offset), b = line.cursorToX(offset + 1);
        const QRect rect(int(left + std::min(a, b)), area.top(), int(std::abs(b - a)), area.height());
        return {box->mapToGlobal(rect.topLeft()), rect.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        // The point arrives in screen coordinates, is taken to the box, then to a box offset, and
        // then to a spoken one.
        return spoken().fromShown(edit()->cursorPositionAt(edit()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int start, int end) override
    {
        // The line edit scrolls to keep its caret in view. Moving the caret to the end first and
        // to the start last shows the range and leaves the caret at its start.
        setCursorPosition(end);
        setCursorPosition(start);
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
    // Both ends are mapped to box offsets before splicing the shown text. A read-only box ignores
    // the call.
    void replaceText(int start, int end, const QString& text) override
    {
        if (edit()->isReadOnly())
            return;
        const Spoken said = spoken();
        const int from = said.toShown(start);
        edit()->setText(edit()->text().replace(from, said.toShown(end) - from, text));
    }

private:
    // A plain line edit tells any selection it has. A Box hides the one that focus made, as it
    // decides.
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
    // qobject_cast is used because any widget may be passed in, and only line edits get this
    // interface.
    return edit ? new BoxAccessible(edit) : nullptr;
}

void tellByLetterNames(QWidget* box)
{
    box->setProperty(kToldByLetterNames, true);
}

QString spokenTextOf(const QLineEdit& box, QList<qsizetype>* offsets)
{
    // Letter names do not line up with the text character by character, so the table is emptied.
    // The mappings above then treat the two texts as equal, with clamping.
    if (box.property(kToldByLetterNames).toBool()) {
        if (offsets)
            offsets->clear();
        return sidesByLetterNames(box.text());
    }
    return spokenNumbers(box.text(), offsets);
}

}  // namespace ui
