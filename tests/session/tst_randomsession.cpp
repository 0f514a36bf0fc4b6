// SPDX-License-Identifier: GPL-2.0-or-later
// A long seeded run of random user events against the real windows: button
// clicks in whatever windows are open, title-bar closes, and any text typed
// into any editable box, a million characters at times. Beside the program
// runs a small model of what must be on the screen: which windows are open,
// the text of every box and label (stored texts plus what handlers wrote), and
// the faults reported. After every event the two must agree. When the program
// ends, a new one starts.
//
// A failure names the seed and the event; ZELVANI_SEED=<seed> replays the
// run, ZELVANI_SESSION_EVENTS=<n> sets its length.

#include "support/calculators.h"
#include "support/controls.h"
#include "support/session.h"

#include "windows/formdefinitions.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <array>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace Qt::StringLiterals;
using numeric::FaultKind;
using ui::WindowId;

namespace {

// Sanitized builds run several times slower; they run fewer events.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultEvents = 1500;
#else
constexpr int kDefaultEvents = 5000;
#endif
constexpr unsigned long long kDefaultSeed = 20240611;

// ---------------------------------------------------------------------------
// The click handlers as the model sees them: navigation verbs, computing steps
// and clearing lists, one row per button.

enum class Reading { Lenient,
    Strict,
    ReadBack };
enum class Arithmetic { Product,
    Sum,
    Doubling,
    TimesFour,
    Half };

struct Read {
    Reading how;
    std::string_view box;
};

// One arithmetic step: its readings in order, then one result written.
struct Step {
    std::vector<Read> reads;
    Arithmetic arithmetic;
    std::string_view target;
    std::string prefix = {};  // given for a result label: the result line's prefix, UTF-8
};

struct Verb {
    enum { Show,
        Unload,
        End } what;
    WindowId window = WindowId::Menu;
};

struct Handler {
    WindowId window;
    std::string_view button;
    std::vector<Verb> verbs = {};
    std::vector<Step> steps = {};
    std::vector<std::string_view> cleared = {};
};

std::string_view viewOf(const QByteArray& name)
{
    return {name.constData(), std::size_t(name.size())};
}

Read lenient(const QByteArray& box) { return {Reading::Lenient, viewOf(box)}; }
Read strict(const QByteArray& box) { return {Reading::Strict, viewOf(box)}; }
Read readBack(const QByteArray& box) { return {Reading::ReadBack, viewOf(box)}; }
Verb show(WindowId w) { return {Verb::Show, w}; }
Verb unload(WindowId w) { return {Verb::Unload, w}; }

// The steps of a calculator's OK button, by its formula, on the boxes the
// shared table gives it.
std::vector<Step> stepsOf(const Calculator& c)
{
    using enum Arithmetic;
    const QByteArrayList& in = c.inputs;
    const QByteArrayList& out = c.results;
    switch (c.formula) {
    case Formula::Product:
        return {{{lenient(in[0]), lenient(in[1])}, Product, viewOf(out[0]), c.prefix.toStdString()}};
    case Formula::HalfProduct:
        return {{{lenient(in[0]), lenient(in[1])}, Product, viewOf(out[0])},
            {{readBack(out[0])}, Half, viewOf(out[1])}};
    case Formula::TwoStepSum:
        return {{{strict(in[0]), lenient(in[1])}, Sum, viewOf(out[0])},
            {{readBack(out[0])}, Doubling, viewOf(out[1])}};
    case Formula::FourSides:
        break;
    }
    return {{{lenient(in[0])}, TimesFour, viewOf(out[0])}};
}

const std::vector<Handler>& handlers()
{
    using enum WindowId;
    static const std::vector<Handler> table = [] {
        std::vector<Handler> rows;
        for (const FigureWindow& figure : figureWindows())
            rows.push_back({Menu, ui::ControlName::parse(viewOf(figure.menuButton)).name,
                {unload(Menu), show(figure.window)}});
        rows.push_back({Menu, "Command5", {show(About)}});
        rows.push_back({Menu, "Command6", {{Verb::End}}});
        for (const FigureWindow& figure : figureWindows()) {
            rows.push_back({figure.window, "Command1", {unload(figure.window), show(Menu)}});
            for (const Calculator* calculator : {&figure.area, &figure.perimeter}) {
                rows.push_back({figure.window, viewOf(calculator->ok), {}, stepsOf(*calculator)});
                std::vector<std::string_view> cleared;
                for (const QByteArray& control : calculator->emptied)
                    cleared.push_back(viewOf(control));
                rows.push_back({figure.window, viewOf(calculator->clear), {}, {}, cleared});
            }
        }
        return rows;
    }();
    return table;
}

const Handler* handlerOf(WindowId window, std::string_view button)
{
    for (const Handler& h : handlers())
        if (h.window == window && h.button == button)
            return &h;
    return nullptr;
}

double arithmetic(Arithmetic a, const std::vector<double>& v)
{
    switch (a) {
    case Arithmetic::Product:
        return numeric::checkedProduct(v[0], v[1]);
    case Arithmetic::Sum:
        return numeric::checkedSum(v[0], v[1]);
    case Arithmetic::Doubling:
        return numeric::checkedSum(v[0], v[0]);
    case Arithmetic::TimesFour:
        return numeric::checkedProduct(v[0], 4.0);
    case Arithmetic::Half:
        break;
    }
    return numeric::checkedHalf(v[0]);
}

std::size_t slotOf(WindowId name)
{
    return static_cast<std::size_t>(name) - 1;
}

const ui::WindowLayout& storedLayout(WindowId name)
{
    return windows::definitionOf(name).layout;
}

bool holdsText(const ui::ControlRow& row)
{
    return row.kind == ui::ControlKind::TextBox || row.kind == ui::ControlKind::Label;
}

// ---------------------------------------------------------------------------
// What the screen must show.

class Model {
public:
    explicit Model(numeric::NumberFormat format)
        : m_format(format)
    {
        show(WindowId::Menu);
    }

    bool isOpen(WindowId name) const { return m_open[slotOf(name)]; }
    bool anyOpen() const { return std::find(m_open.begin(), m_open.end(), true) != m_open.end(); }
    bool ended() const { return m_ended; }
    const std::vector<FaultKind>& faults() const { return m_faults; }
    // The text of a box or label of an open window, by its row in the stored layout.
    const QString& text(WindowId name, std::size_t row) const { return m_texts[slotOf(name)][row]; }

    void typed(WindowId name, ui::ControlName box, const QString& text) { textOf(name, box) = text; }

    void closedFromTitleBar(WindowId name)
    {
        unload(name);
        applyLastWindowRule();
    }

    void clicked(WindowId name, const Handler& handler)
    {
        for (const Verb& verb : handler.verbs) {
            if (verb.what == Verb::End) {
                for (const WindowId window : ui::kAllWindows)
                    unload(window);
                m_ended = true;
                return;
            }
            if (verb.what == Verb::Show)
                show(verb.window);
            else
                unload(verb.window);
        }
        try {
            for (const Step& step : handler.steps)
                run(name, step);
        } catch (const numeric::Fault& fault) {
            m_faults.push_back(fault.kind());
        }
        for (std::string_view control : handler.cleared)
            textOf(name, ui::ControlName::parse(control)).clear();
        applyLastWindowRule();
    }

private:
    void show(WindowId name)
    {
        if (m_open[slotOf(name)])
            return;
        m_open[slotOf(name)] = true;
        auto& texts = m_texts[slotOf(name)];
        texts.clear();
        for (const ui::ControlRow& row : storedLayout(name).controls)
            texts.push_back(holdsText(row) ? fromUtf8(row.text) : QString());
    }

    void unload(WindowId name)
    {
        m_open[slotOf(name)] = false;
        m_texts[slotOf(name)].clear();
    }

    void applyLastWindowRule()
    {
        if (!anyOpen())
            m_ended = true;
    }

    QString& textOf(WindowId name, ui::ControlName control)
    {
        const auto& rows = storedLayout(name).controls;
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.control == control; });
        // The model's own tables name the controls; a name the window lacks is
        // a fault of the test that nothing after it could survive.
        if (row == rows.end() || !holdsText(*row))
            qFatal("The model names %s, which is no box or label of the %s window", qPrintable(writtenName(control)),
                qPrintable(windowName(name)));
        return m_texts[slotOf(name)][static_cast<std::size_t>(row - rows.begin())];
    }

    // The readings in their order, the step with its fault check, the result written.
    void run(WindowId name, const Step& step)
    {
        std::vector<double> values;
        for (const Read& read : step.reads) {
            const std::u16string_view text = ui::utf16View(textOf(name, ui::ControlName::parse(read.box)));
            switch (read.how) {
            case Reading::Lenient:
                values.push_back(numeric::lenientNumber(text, m_format));
                break;
            case Reading::Strict:
                values.push_back(numeric::strictNumber(text, m_format));
                break;
            case Reading::ReadBack:
                values.push_back(numeric::readBackNumber(text, m_format));
                break;
            }
        }
        const double result = arithmetic(step.arithmetic, values);
        textOf(name, ui::ControlName::parse(step.target))
            = fromUtf8(step.prefix.empty() ? numeric::plainNumberText(result, m_format)
                                           : numeric::resultLine(step.prefix, result));
    }

    numeric::NumberFormat m_format;
    std::array<bool, 6> m_open{};
    std::array<std::vector<QString>, 6> m_texts;
    std::vector<FaultKind> m_faults;
    bool m_ended = false;
};

// ---------------------------------------------------------------------------
// Random texts a user might type or paste.

class Typist {
public:
    explicit Typist(std::mt19937_64& random)
        : m_random(random)
    {
    }

    // A few characters of any sort, for keys pressed one at a time.
    QString keys() { return mixture(1 + below(8)); }

    QString text()
    {
        // About one text in 600 is a pasted page of a million characters.
        if (below(600) == 0)
            return page();
        switch (below(10)) {
        case 0:
            return QString(below(3) * 3, u' ');
        case 1:
        case 2:
        case 3:
        case 4:
            return number();
        case 5:
            return number() + mixture(1 + below(4));
        default:
            return mixture(1 + below(16));
        }
    }

private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    char16_t digit()
    {
        static constexpr char16_t zeros[] = {u'0', u'0', u'0', u'\u0660', u'\u06F0'};
        return static_cast<char16_t>(zeros[below(5)] + below(10));
    }

    QString digits(int count)
    {
        QString out;
        for (int i = 0; i < count; ++i) {
            out += QChar(digit());
            if (below(25) == 0)
                out += u' ';
        }
        return out;
    }

    // Mostly well-formed numbers, large and small enough to overflow the
    // calculators, in either regional format, at times with groups or a radix.
    QString number()
    {
        if (below(15) == 0)
            return (below(2) ? u"&H"_s : u"&o"_s) + u"7FfF0"_s.left(1 + below(5)) + digits(below(20));
        QString out;
        if (below(4) == 0)
            out += below(3) ? u'-' : u'+';
        out += digits(below(4) == 0 ? below(40) : 1 + below(6));
        if (below(6) == 0)
            out += u',' + digits(3);
        if (below(2) == 0)
            out += QChar(below(4) ? u'.' : below(2) ? u','
                                                    : u'\u066B')
                + digits(below(8));
        if (below(4) == 0)
            out += QChar(below(2) ? u'e' : u'E') + QString(below(3) == 0 ? u"-"_s : u""_s)
                + QString::number(below(2) ? below(20) : 280 + below(60));
        return out;
    }

    // Characters of every sort: digits of three scripts, Arabic letters,
    // blanks and breaks, signs, printable ASCII, then control characters,
    // lone surrogates, emoji and any other character. A page takes only the
    // first five sorts: a million of the others keep the text layout busy
    // for seconds, looking for a face for each.
    QString mixture(int pieces, int sorts = 9)
    {
        QString out;
        for (int i = 0; i < pieces; ++i) {
            switch (below(sorts)) {
            case 0:
                out += QChar(digit());
                break;
            case 1:
                out += QChar(char16_t(0x0621 + below(0x064A - 0x0621 + 1)));
                break;
            case 2:
                out += QChar(u" \t\n\r\u00A0\u202F"[below(6)]);
                break;
            case 3:
                out += QChar(u".,-+eE&HO\u066B\u066C"[below(11)]);
                break;
            case 4:
                out += QChar(char16_t(0x20 + below(0x5F)));
                break;
            case 5:
                out += QChar(char16_t(below(8) == 0 ? 0x7F : below(0x20)));
                break;
            case 6:
                out += QChar(char16_t(0xD800 + below(0x800)));
                break;
            case 7:
                out += QString::fromUcs4(std::array<char32_t, 1>{char32_t(0x1F600 + below(0x50))}.data(), 1);
                break;
            default:
                out += QChar(char16_t(0x00A0 + below(0xD800 - 0x00A0)));
                break;
            }
        }
        return out;
    }

    // A million characters: grouped digits, one endless number, or a
    // million characters of every sort.
    QString page()
    {
        constexpr int kSize = 1'000'000;
        QString out;
        out.reserve(kSize + 64);
        switch (below(3)) {
        case 0:
            while (out.size() < kSize)
                out += u"1234567890 "_s;
            break;
        case 1:
            out = u"0."_s + QString(kSize, u'0') + u'7';
            if (below(2))
                out[0] = u'9';  // a number far beyond the double range
            break;
        default:
            while (out.size() < kSize)
                out += mixture(1000, 5);
            break;
        }
        return out;
    }

    std::mt19937_64& m_random;
};

QString shortened(const QString& text)
{
    constexpr int kShown = 60;
    QString out = text.size() > kShown ? text.left(kShown) + u"… ("_s + QString::number(text.size()) + u" units)"_s
                                       : text;
    QString escaped;
    for (QChar c : out)
        escaped += c.isPrint() ? QString(c) : u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
    return u'"' + escaped + u'"';
}

// Every window object alive, open or not yet deleted.
QList<ui::Form*> livingForms()
{
    QList<ui::Form*> forms;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<ui::Form*>(widget))
            forms << form;
    return forms;
}

// Emoji and rare characters find no face with OpenType tables for their
// script, and Qt says so every time; that is no finding of this test.
QtMessageHandler g_nextHandler = nullptr;

void withoutFontNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(u"OpenType support missing"_s))
        return;
    g_nextHandler(type, context, message);
}

unsigned long long environmentNumber(const char* name, unsigned long long fallback)
{
    bool ok = false;
    const unsigned long long value = qEnvironmentVariable(name).toULongLong(&ok);
    return ok ? value : fallback;
}

}  // namespace

class TestRandomSession : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomEvents();

private:
    void startProgram();
    QString nextEvent();
    QString disagreement() const;

    std::mt19937_64 m_random;
    std::unique_ptr<Session> m_session;
    std::unique_ptr<Model> m_model;
    int m_programs = 0;
    int m_pastes = 0;
};

void TestRandomSession::initTestCase()
{
    g_nextHandler = qInstallMessageHandler(withoutFontNotices);
}

void TestRandomSession::startProgram()
{
    // The regional format changes from one program to the next.
    static constexpr std::array<numeric::NumberFormat, 3> kFormats = {{
        {u'.', u','},
        {u',', u'.'},
        {u'\u066B', u'\u066C'},
    }};
    const numeric::NumberFormat format = kFormats[m_random() % kFormats.size()];
    m_session.reset();
    Session::settle();
    m_session = std::make_unique<Session>(format);
    m_model = std::make_unique<Model>(format);
    m_session->open(WindowId::Menu);
    ++m_programs;
}

// Picks and performs one event, and tells what it was.
QString TestRandomSession::nextEvent()
{
    Session& s = *m_session;
    std::vector<ui::Form*> open;
    for (const WindowId name : ui::kAllWindows)
        if (ui::Form* form = s.window(name))
            open.push_back(form);
    auto pick = [&](auto& list) -> auto& { return list[m_random() % list.size()]; };
    ui::Form& form = *pick(open);
    const WindowId name = form.id();

    std::vector<ui::ControlName> buttons, boxes, readOnlyBoxes;
    for (const ui::ControlRow& row : form.layout().controls) {
        if (row.kind == ui::ControlKind::CommandButton)
            buttons.push_back(row.control);
        else if (row.kind == ui::ControlKind::TextBox)
            (row.look.readOnly ? readOnlyBoxes : boxes).push_back(row.control);
    }

    const auto roll = m_random() % 100;
    if (roll < 3 || (buttons.empty() && boxes.empty())) {
        m_model->closedFromTitleBar(name);
        s.closeFromTitleBar(form);
        return windowName(name) + u" closed from its title bar"_s;
    }
    if (roll < 8 && !readOnlyBoxes.empty()) {
        // Keys pressed in a read-only box change nothing, cutting included.
        const ui::ControlName box = pick(readOnlyBoxes);
        QWidget* edit = form.widget(box);  // a box of the window's own table
        const QString keys = Typist(m_random).keys();
        for (QChar key : keys)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(key), Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        return windowName(name) + u"."_s + writtenName(box) + u" (read-only) keys "_s + shortened(keys);
    }
    if (roll < 60 && !boxes.empty()) {
        const ui::ControlName box = pick(boxes);
        const QString text = Typist(m_random).text();
        m_pastes += text.size() >= 1'000'000;
        m_model->typed(name, box, text);
        if (!s.type(form, box, text))
            return {};
        return windowName(name) + u"."_s + writtenName(box) + u" typed "_s + shortened(text);
    }
    ui::ControlName button = pick(buttons);
    if (name == WindowId::Menu && button.name == "Command6" && m_random() % 4 != 0)
        button = pick(buttons);  // the exit button ends a program early; press it less often
    const Handler* handler = handlerOf(name, button.name);
    if (!handler)
        return windowName(name) + u"."_s + writtenName(button) + u" has no handler in the model"_s;
    m_model->clicked(name, *handler);
    if (!s.click(form, button))
        return {};
    return windowName(name) + u"."_s + writtenName(button) + u" clicked"_s;
}

// The first difference between the screen and the model, or nothing.
QString TestRandomSession::disagreement() const
{
    const Session& s = *m_session;
    const Model& m = *m_model;
    if (s.ended != m.ended())
        return s.ended ? u"the program ended"_s : u"the program goes on"_s;
    if (s.ended == s.nav.anyOpen())
        return u"last-window rule broken: ended %1, a window open %2"_s.arg(int(s.ended)).arg(int(s.nav.anyOpen()));

    int figures = 0;
    for (const WindowId name : ui::kAllWindows) {
        const ui::Form* form = s.window(name);
        if ((form != nullptr) != m.isOpen(name))
            return windowName(name) + (form ? u" is open"_s : u" is not open"_s);
        int copies = 0;
        for (const ui::Form* living : livingForms())
            copies += living->id() == name;
        if (copies != (form ? 1 : 0))
            return u"%1 windows named %2 exist"_s.arg(copies).arg(windowName(name));
        if (!form)
            continue;
        figures += name != WindowId::About;
        if (!form->isVisible())
            return windowName(name) + u" is open but not visible"_s;
        const auto& rows = form->layout().controls;
        const QStringList texts = everyText(*form);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (!holdsText(rows[row]))
                continue;
            const QString& shown = texts[qsizetype(row)];
            if (shown != m.text(name, row))
                return u"%1.%2 shows %3, expected %4"_s.arg(windowName(name), writtenName(rows[row].control),
                    shortened(shown), shortened(m.text(name, row)));
        }
    }
    if (figures > 1)
        return u"%1 of the menu and figure windows are open"_s.arg(figures);
    if (s.faults != m.faults())
        return u"%1 faults reported, %2 expected"_s.arg(s.faults.size()).arg(m.faults().size());
    return {};
}

void TestRandomSession::randomEvents()
{
    const unsigned long long seed = environmentNumber("ZELVANI_SEED", kDefaultSeed);
    const auto events = static_cast<int>(environmentNumber("ZELVANI_SESSION_EVENTS", kDefaultEvents));
    m_random.seed(seed);
    startProgram();

    std::deque<QString> recent;  // the last events, for the failure message
    for (int event = 1; event <= events; ++event) {
        recent.push_back(nextEvent());
        if (QTest::currentTestFailed())
            return;  // a name the window lacks, told where it was used
        if (recent.size() > 8)
            recent.pop_front();
        // What the event loop does after every event: deferred deletions.
        Session::settle();

        const QString problem = disagreement();
        if (!problem.isEmpty()) {
            QString message = u"seed %1, event %2 of %3: %4\nlast events:"_s.arg(seed).arg(event).arg(events).arg(problem);
            for (const QString& e : recent)
                message += u"\n  "_s + e;
            message += u"\nreplay with ZELVANI_SEED=%1"_s.arg(seed);
            QFAIL(qPrintable(message));
        }
        if (m_session->ended)
            startProgram();
    }
    qInfo("seed %llu: %d events over %d programs, %d pastes of a million characters", seed, events, m_programs,
        m_pastes);
}

QTEST_MAIN(TestRandomSession)
#include "tst_randomsession.moc"
