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

QString writtenName(ui::ControlName control)
{
    QString name = fromUtf8(control.name);
    if (control.index >= 0)
        name += u'(' + QString::number(control.index) + u')';
    return name;
}

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString shown(const ui::Form& form, ui::ControlName control)
{
    const int row = form.rowOf(control);
    if (row < 0)
        return u"<no control %1 in this window>"_s.arg(writtenName(control));
    return form.layout().controls[std::size_t(row)].kind == ui::ControlKind::Label ? form.caption(control)
                                                                                   : form.text(control);
}
