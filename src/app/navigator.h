#pragma once
// The navigator owns the six window slots and carries out the navigation
// verbs, the click dispatch and the last-window rule. Every move between
// windows goes through it; no window shows or hides another by hand.

#include "ui/form.h"
#include "ui/navigation.h"

#include <QPointer>

#include <array>
#include <functional>

namespace app {

class Navigator final : public ui::Navigation {
public:
    // Told about a failed click: the window it ran in (may be gone) and the fault.
    using Reporter = std::function<void(ui::Form* form, numeric::FaultKind kind)>;

    explicit Navigator(numeric::NumberFormat format);
    ~Navigator() override;

    void setReporter(Reporter reporter) { m_reporter = std::move(reporter); }
    // What ending the program does beyond closing the windows; quits the event loop by default.
    void setOnEnd(std::function<void()> onEnd) { m_onEnd = std::move(onEnd); }
    void setNumberFormat(numeric::NumberFormat format) { m_format = format; }

    // The open window of that name, or nullptr.
    ui::Form* window(ui::FormName name) const;
    bool anyOpen() const;

    // ui::Navigation
    void show(ui::FormName name) override;
    void unload(ui::FormName name) override;
    [[noreturn]] void endProgram() override;
    numeric::NumberFormat numberFormat() const override { return m_format; }
    void runClick(ui::Form& form, const std::function<void()>& handler) override;
    void closedByUser(ui::Form& form) override;

private:
    QPointer<ui::Form>& slot(ui::FormName name);
    void applyLastWindowRule();
    void closeAll();

    std::array<QPointer<ui::Form>, 6> m_windows;
    numeric::NumberFormat m_format;
    Reporter m_reporter;
    std::function<void()> m_onEnd;
    bool m_ended = false;
};

// The separators of the system locale, taken once at the edge of the program.
numeric::NumberFormat systemNumberFormat();

}  // namespace app
