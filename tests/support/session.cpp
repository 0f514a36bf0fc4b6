// SPDX-License-Identifier: GPL-2.0-or-later
#include "support/session.h"

#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform cannot raise windows and says so on every show;
// that line would bury every message worth reading.
void quietRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    g_previousHandler(type, context, message);
}

// The program stores its zoom among the user's settings. A test process
// keeps its own in a folder made for it and gone with it, so that no test
// reads what an earlier run or the user left, nor writes the user's; a
// process it starts (a restart of the program) is handed the same folder.
void useOwnSettingsFolder()
{
    if (!qEnvironmentVariableIsEmpty(kOwnSettingsVariable)) {
        qputenv("XDG_CONFIG_HOME", qgetenv(kOwnSettingsVariable));
        return;
    }
    static QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no folder for the test's own settings: %s", qPrintable(folder.errorString()));
    qputenv(kOwnSettingsVariable, QFile::encodeName(folder.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.path()));
}

// The same application set-up as main(), once per test process.
void prepareTestApplication()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    g_previousHandler = qInstallMessageHandler(&quietRaiseWarnings);
    useOwnSettingsFolder();
    app::prepareApplication();
}

}  // namespace

Session::Session(numeric::NumberFormat format)
    : nav(format)
{
    prepareTestApplication();
    nav.setReporter([this](ui::Form*, numeric::FaultKind kind) { faults.push_back(kind); });
    nav.setOnEnd([this] { ended = true; });
}

Session::~Session()
{
    settle();
}

ui::Form& Session::open(ui::WindowId name)
{
    nav.show(name);
    ui::Form* form = nav.window(name);
    // No test can go on without the window; the message says which one.
    if (!form)
        qFatal("The %s window did not open", qPrintable(windowName(name)));
    return *form;
}

bool Session::click(ui::Form& form, ui::ControlName button, CallSite site)
{
    if (support_detail::checkedRow(form, button, support_detail::Wanted::Widget, site) < 0)
        return false;
    QTest::mouseClick(form.widget(button), Qt::LeftButton);
    return true;
}

bool Session::type(ui::Form& form, ui::ControlName box, const QString& text, CallSite site)
{
    if (support_detail::checkedRow(form, box, support_detail::Wanted::TextBox, site) < 0)
        return false;
    auto* edit = static_cast<QLineEdit*>(form.widget(box));
    // insert() would bypass read-only; tests of read-only boxes send real keys instead.
    if (edit->isReadOnly()) {
        QTest::qFail(qPrintable(u"%1 in the %2 window is read-only: type into it with keys"_s.arg(writtenName(box),
                         windowName(form.id()))),
            site.file, site.line);
        return false;
    }
    edit->selectAll();
    if (text.isEmpty())
        edit->del();
    else
        edit->insert(text);
    return true;
}

bool Session::preset(ui::Form& form, ui::ControlName control, const QString& text, CallSite site)
{
    const int row = support_detail::checkedRow(form, control, support_detail::Wanted::TextBoxOrLabel, site);
    if (row < 0)
        return false;
    if (form.layout().controls[std::size_t(row)].kind == ui::ControlKind::Label)
        form.setCaption(ui::LabelControl{{control, row}}, text);
    else
        form.setText(ui::BoxControl{{control, row}}, text);
    return true;
}

void Session::closeFromTitleBar(ui::Form& form)
{
    form.close();
}

void Session::settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QStringList faultNames(const std::vector<numeric::FaultKind>& faults)
{
    QStringList names;
    for (numeric::FaultKind kind : faults) {
        switch (kind) {
        case numeric::FaultKind::TypeMismatch:
            names << u"type mismatch"_s;
            break;
        case numeric::FaultKind::Overflow:
            names << u"overflow"_s;
            break;
        }
    }
    return names;
}

QByteArrayList tabRound(ui::Form& form)
{
    constexpr int kMostPresses = 100;
    const auto focusInForm = [&form] {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &form ? focus : nullptr;
    };
    // Key presses go where the application's focus is, so the window must be
    // the active one and its first focus given before the walk can begin.
    if (!QTest::qWaitForWindowActive(&form) || !QTest::qWaitFor([&] { return focusInForm() != nullptr; }))
        return {"<the window never took the focus>"};

    QWidget* const first = focusInForm();
    QByteArrayList reached{first->objectName().toLatin1()};
    QWidget* focus = first;
    for (int press = 0; press < kMostPresses; ++press) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = focusInForm();
        if (!focus) {
            reached << "<outside the window>";
            break;
        }
        reached << focus->objectName().toLatin1();
        if (focus == first)
            break;
    }
    return reached;
}

QString windowName(ui::WindowId name)
{
    switch (name) {
    case ui::WindowId::Menu:
        return u"menu"_s;
    case ui::WindowId::Rectangle:
        return u"rectangle"_s;
    case ui::WindowId::Square:
        return u"square"_s;
    case ui::WindowId::Rhombus:
        return u"rhombus"_s;
    case ui::WindowId::Parallelogram:
        return u"parallelogram"_s;
    case ui::WindowId::About:
        return u"about"_s;
    }
    return u"window %1"_s.arg(int(name));
}

void addWindowRows(bool withAbout)
{
    QTest::addColumn<ui::WindowId>("name");
    for (const ui::WindowId name : ui::kAllWindows)
        if (withAbout || name != ui::WindowId::About)
            QTest::newRow(qPrintable(windowName(name))) << name;
}
