// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/controls.h"

#include "support/session.h"

#include <QLineEdit>
#include <QTest>

#include <set>
#include <string>

using namespace Qt::StringLiterals;
using support_detail::Wanted;

// Each distinct name is stored once: an equal string that is already kept is reused, and otherwise
// a copy is added. The name that parse returns therefore views storage that lasts until the
// process exits. With std::less<> the set can search by string_view without building a
// std::string.
ui::ControlName controlNamed(QByteArrayView written)
{
    // A set's strings stay where they are while others are added.
    static std::set<std::string, std::less<>> kept;
    // QByteArrayView's size is signed, so it is converted here to the unsigned size that
    // string_view takes.
    const std::string_view text(written.data(), std::size_t(written.size()));
    auto found = kept.find(text);
    if (found == kept.end())
        found = kept.emplace(text).first;
    return ui::ControlName::parse(*found);
}

namespace {

QString kindName(ui::ControlKind kind)
{
    switch (kind) {
    case ui::ControlKind::Label:
        return u"a label"_s;
    case ui::ControlKind::TextBox:
        return u"a text box"_s;
    case ui::ControlKind::CommandButton:
        return u"a button"_s;
    case ui::ControlKind::Line:
        return u"a line"_s;
    case ui::ControlKind::Shape:
        return u"a shape"_s;
    }
    // This covers a value outside the listed kinds, so the message still names something.
    return u"a control of kind %1"_s.arg(int(kind));
}

// Widget accepts only text boxes and buttons. These are the two kinds that FIND_WIDGET and
// Session::click act on. Labels, lines and shapes fail those lookups.
bool isWanted(ui::ControlKind kind, Wanted wanted)
{
    using ui::ControlKind;
    switch (wanted) {
    case Wanted::Any:
        return true;
    case Wanted::TextBox:
        return kind == ControlKind::TextBox;
    case Wanted::Button:
        return kind == ControlKind::CommandButton;
    case Wanted::Label:
        return kind == ControlKind::Label;
    case Wanted::TextBoxOrLabel:
        return kind == ControlKind::TextBox || kind == ControlKind::Label;
    case Wanted::Widget:
        return kind == ControlKind::TextBox || kind == ControlKind::CommandButton;
    }
    return false;
}

QString wantedName(Wanted wanted)
{
    switch (wanted) {
    case Wanted::Any:
        return u"a control"_s;
    case Wanted::TextBox:
        return u"a text box"_s;
    case Wanted::Button:
        return u"a button"_s;
    case Wanted::Label:
        return u"a label"_s;
    case Wanted::TextBoxOrLabel:
        return u"a text box or a label"_s;
    case Wanted::Widget:
        return u"a text box or a button"_s;
    }
    return {};
}

// This records the failure at the caller's file and line but does not leave the test function. The
// callers therefore return -1 or false, and the FIND_ macros return on that result.
void fail(const QString& message, CallSite site)
{
    QTest::qFail(qPrintable(message), site.file, site.line);
}

}  // namespace

// There are two checks, in order: whether the control is present (rowOf below zero means it is
// not), and then its kind in the layout row. Each failure reports once and gives -1. For example,
// "Label19" wanted as a TextBox gives "Label19 in the rectangle window is a label, not a text
// box".
int support_detail::checkedRow(const ui::Form& form, ui::ControlName control, Wanted wanted, CallSite site)
{
    const int row = form.rowOf(control);
    if (row < 0) {
        fail(u"The %1 window has no control %2"_s.arg(windowName(form.id()), writtenName(control)), site);
        return -1;
    }
    const ui::ControlKind kind = form.layout().controls[std::size_t(row)].kind;
    if (!isWanted(kind, wanted)) {
        fail(u"%1 in the %2 window is %3, not %4"_s.arg(writtenName(control), windowName(form.id()), kindName(kind),
                 wantedName(wanted)),
            site);
        return -1;
    }
    return row;
}

QWidget* support_detail::checkedWidget(const ui::Form& form, ui::ControlName control, Wanted wanted, CallSite site)
{
    return checkedRow(form, control, wanted, site) < 0 ? nullptr : form.widget(control);
}

bool support_detail::readText(const ui::Form& form, ui::ControlName control, Wanted wanted, QString& text, CallSite site)
{
    const int row = checkedRow(form, control, wanted, site);
    if (row < 0)
        return false;
    // A label's caption is read by row. Any other kind that passed the check is a text box, so the
    // cast to QLineEdit holds.
    if (form.layout().controls[std::size_t(row)].kind == ui::ControlKind::Label)
        text = form.currentCaption(row);
    else
        text = static_cast<const QLineEdit*>(form.widget(control))->text();
    return true;
}

// There is one entry per layout row. Buttons, lines and shapes give their current caption. The
// loop index is passed as the row, so no name lookup is needed.
QStringList everyText(const ui::Form& form)
{
    QStringList texts;
    const auto& rows = form.layout().controls;
    for (std::size_t i = 0; i < rows.size(); ++i)
        texts << (rows[i].kind == ui::ControlKind::TextBox ? form.text(ui::BoxControl{{rows[i].control, int(i)}})
                                                           : form.currentCaption(int(i)));
    return texts;
}
