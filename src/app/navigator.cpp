#include "app/navigator.h"

#include "windows/windows.h"

#include <QCoreApplication>
#include <QLocale>

namespace app {
namespace {

// Thrown by endProgram to stop the rest of the running handler; only runClick catches it.
struct ProgramEnded {};

}  // namespace

Navigator::Navigator(numeric::NumberFormat format)
    : m_format(format), m_onEnd([] { QCoreApplication::exit(0); })
{
}

Navigator::~Navigator()
{
    for (auto& window : m_windows)
        delete window.data();
}

QPointer<ui::Form>& Navigator::slot(ui::FormName name)
{
    return m_windows[static_cast<std::size_t>(name) - 1];
}

ui::Form* Navigator::window(ui::FormName name) const
{
    ui::Form* form = m_windows[static_cast<std::size_t>(name) - 1].data();
    return form && !form->disposed() ? form : nullptr;
}

bool Navigator::anyOpen() const
{
    for (std::size_t i = 1; i <= m_windows.size(); ++i)
        if (window(static_cast<ui::FormName>(i)))
            return true;
    return false;
}

void Navigator::show(ui::FormName name)
{
    ui::Form* form = window(name);
    if (!form) {
        form = new ui::Form(windows::definitionOf(name), *this);
        slot(name) = form;
        form->focusFirst();
        if (form->layout().maximized)
            form->showMaximized();
        else
            form->show();
    } else if (form->isMinimized()) {
        form->setWindowState(form->windowState() & ~Qt::WindowMinimized);
    }
    form->raise();
    form->activateWindow();
}

void Navigator::unload(ui::FormName name)
{
    if (ui::Form* form = window(name))
        form->dispose();
    slot(name).clear();
}

void Navigator::closeAll()
{
    for (std::size_t i = 1; i <= m_windows.size(); ++i)
        unload(static_cast<ui::FormName>(i));
}

void Navigator::endProgram()
{
    closeAll();
    m_ended = true;
    m_onEnd();
    throw ProgramEnded{};
}

void Navigator::runClick(ui::Form& form, const std::function<void()>& handler)
{
    if (m_ended)
        return;
    try {
        handler();
    } catch (const ProgramEnded&) {
        return;
    } catch (const numeric::Fault& fault) {
        // What the handler wrote before the fault stays; only the report is added.
        ui::Form* where = form.disposed() ? nullptr : &form;
        if (m_reporter)
            m_reporter(where, fault.kind());
    }
    applyLastWindowRule();
}

void Navigator::closedByUser(ui::Form& form)
{
    if (window(form.name()) == &form)
        unload(form.name());
    applyLastWindowRule();
}

void Navigator::applyLastWindowRule()
{
    if (!m_ended && !anyOpen()) {
        m_ended = true;
        m_onEnd();
    }
}

numeric::NumberFormat systemNumberFormat()
{
    const QLocale locale = QLocale::system();
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // A separator of more than one UTF-16 unit cannot be typed as one key; keep the period then.
    numeric::NumberFormat format;
    if (decimal.size() == 1)
        format.decimalSeparator = decimal.front().unicode();
    if (group.size() == 1)
        format.groupSeparator = group.front().unicode();
    return format;
}

}  // namespace app
