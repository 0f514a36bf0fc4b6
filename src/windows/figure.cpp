#include "windows/figure.h"

#include "numeric/numbers.h"

namespace windows::figure {
namespace {

std::u16string_view view(const QString& text)
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

}  // namespace

double lenient(const ui::Form& form, ui::ControlName box)
{
    return numeric::lenientNumber(view(form.text(box)));
}

double strict(const ui::Form& form, ui::ControlName box)
{
    return numeric::strictNumber(view(form.text(box)), form.navigation().numberFormat());
}

double readBack(const ui::Form& form, ui::ControlName box)
{
    return numeric::readBackNumber(view(form.text(box)), form.navigation().numberFormat());
}

void writePlain(ui::Form& form, ui::ControlName box, double value)
{
    form.setText(box, fromUtf8(numeric::plainNumberText(value, form.navigation().numberFormat())));
}

void writeResultLine(ui::Form& form, ui::ControlName label, std::string_view prefix, double value)
{
    form.setCaption(label, fromUtf8(numeric::resultLine(prefix, value)));
}

void clear(ui::Form& form, std::initializer_list<ui::ControlName> controls)
{
    for (const ui::ControlName& control : controls) {
        const int row = form.rowOf(control);
        if (row >= 0 && form.layout().controls[static_cast<std::size_t>(row)].kind == ui::ControlKind::Label)
            form.setCaption(control, QString());
        else
            form.setText(control, QString());
    }
}

void backToMenu(ui::Form& form, int)
{
    auto& nav = form.navigation();
    nav.unload(form.name());
    nav.show(ui::FormName::Form1);
}

}  // namespace windows::figure
