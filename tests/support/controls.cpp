// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/controls.h"

#include <set>
#include <string>

using namespace Qt::StringLiterals;

ui::ControlName controlNamed(QByteArrayView written)
{
    // A set's strings stay where they are while others are added.
    static std::set<std::string, std::less<>> kept;
    const std::string_view text(written.data(), std::size_t(written.size()));
    auto found = kept.find(text);
    if (found == kept.end())
        found = kept.emplace(text).first;
    return ui::ControlName::parse(*found);
}

QString shown(const ui::Form& form, ui::ControlName control)
{
    const int row = form.rowOf(control);
    if (row < 0)
        return u"<no control %1 in this window>"_s.arg(writtenName(control));
    return form.layout().controls[std::size_t(row)].kind == ui::ControlKind::Label ? form.caption(control)
                                                                                   : form.text(control);
}

QStringList everyText(const ui::Form& form)
{
    QStringList texts;
    const auto& rows = form.layout().controls;
    for (std::size_t i = 0; i < rows.size(); ++i)
        texts << (rows[i].kind == ui::ControlKind::TextBox ? form.text(rows[i].control) : form.currentCaption(int(i)));
    return texts;
}
