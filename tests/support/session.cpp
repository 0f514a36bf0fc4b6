#include "support/session.h"

#include "app/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTest>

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

// The same application set-up as main(), once per test process.
void prepareTestApplication()
{
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    g_previousHandler = qInstallMessageHandler(&quietRaiseWarnings);
    app::prepareApplication();
}

}  // namespace

Session::Session(numeric::NumberFormat format) : nav(format)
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
    Q_ASSERT(form);
    return *form;
}

void Session::click(ui::Form& form, ui::ControlName button)
{
    QWidget* widget = form.widget(button);
    Q_ASSERT(widget);
    QTest::mouseClick(widget, Qt::LeftButton);
}

void Session::type(ui::Form& form, ui::ControlName box, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(form.widget(box));
    // insert() would bypass read-only; tests of read-only boxes send real keys instead.
    Q_ASSERT(edit && !edit->isReadOnly());
    edit->selectAll();
    if (text.isEmpty())
        edit->del();
    else
        edit->insert(text);
}

void Session::preset(ui::Form& form, ui::ControlName control, const QString& text)
{
    const int row = form.rowOf(control);
    Q_ASSERT(row >= 0);
    if (form.layout().controls[std::size_t(row)].kind == ui::ControlKind::Label)
        form.setCaption(ui::LabelControl{{control, row}}, text);
    else
        form.setText(ui::BoxControl{{control, row}}, text);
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

void addWindowRows(bool withAbout)
{
    QTest::addColumn<ui::WindowId>("name");
    QTest::newRow("menu") << ui::WindowId::Menu;
    QTest::newRow("rectangle") << ui::WindowId::Rectangle;
    QTest::newRow("square") << ui::WindowId::Square;
    QTest::newRow("rhombus") << ui::WindowId::Rhombus;
    QTest::newRow("parallelogram") << ui::WindowId::Parallelogram;
    if (withAbout)
        QTest::newRow("about") << ui::WindowId::About;
}
