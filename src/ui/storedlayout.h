// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once
// A window's look is data: a few window properties and the ordered list of its
// controls. Rows are written in the words of the program's layout tables
// ("back #C0C0FF, font AL-Hor 15.75 pt, graphical") and parsed at compile
// time, so a mistyped word or colour is a build error, not a surprise on screen.

#include <cstdint>
#include <span>
#include <string_view>

namespace ui {

enum class ControlKind : std::uint8_t { Label,
    TextBox,
    CommandButton,
    Line,
    Shape };

enum class Alignment : std::uint8_t { Left,
    Right,
    Centre };

// The desktop colours the layouts name. The numbers are each colour's index in
// the platform's table of system colours, the way the layouts were first
// written down; ui::systemColour gives what each one looks like here.
enum class SystemColour : std::uint8_t {
    ScrollBar,  // 0
    Window,  // 5
    WindowText,  // 8
    CaptionText,  // 9
    ActiveBorder,  // 10
    InactiveBorder,  // 11
    ButtonFace,  // 15
    ButtonText,  // 18
};

struct Colour {
    enum class Source : std::uint8_t { Unset,
        Fixed,
        System };
    Source source = Source::Unset;
    std::uint32_t rgb = 0;  // 0xRRGGBB when Fixed
    SystemColour system = SystemColour::ButtonFace;

    constexpr bool isSet() const { return source != Source::Unset; }
};

struct FontSpec {
    std::string_view family;  // empty: the default font
    int centiPoints = 0;  // 1575 for 15.75 pt: sizes keep their quarter points exactly
    bool bold = false;

    constexpr bool isSet() const { return !family.empty(); }
};

// The settings a row's Appearance words can change; everything else keeps the
// defaults of its control kind.
struct Appearance {
    Colour back;
    Colour text;  // text colour of labels and boxes, or a line's colour
    FontSpec font;
    Alignment alignment = Alignment::Left;
    bool transparentBack = false;
    bool singleBorder = false;
    bool readOnly = false;
    bool graphical = false;
    bool rightToLeft = false;
    bool square = false;
    int lineWidth = 1;
};

namespace detail {

// Any throw inside a consteval function stops the build at the offending row.
struct LayoutError {
    const char* what;
};

constexpr std::string_view trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

constexpr int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    throw LayoutError{"bad hex digit in colour"};
}

constexpr int wholeNumber(std::string_view s)
{
    if (s.empty())
        throw LayoutError{"missing number"};
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            throw LayoutError{"bad digit"};
        value = value * 10 + (c - '0');
    }
    return value;
}

// "15.75" -> 1575, "18" -> 1800
constexpr int centiPoints(std::string_view s)
{
    const auto dot = s.find('.');
    if (dot == std::string_view::npos)
        return wholeNumber(s) * 100;
    auto fraction = s.substr(dot + 1);
    if (fraction.size() > 2)
        throw LayoutError{"font size finer than a hundredth"};
    int hundredths = wholeNumber(fraction);
    if (fraction.size() == 1)
        hundredths *= 10;
    return wholeNumber(s.substr(0, dot)) * 100 + hundredths;
}

// "#RRGGBB" or a system colour by its name.
constexpr Colour colour(std::string_view s)
{
    struct Named {
        std::string_view name;
        SystemColour colour;
    };
    constexpr Named names[] = {
        {"scroll bar", SystemColour::ScrollBar},
        {"window", SystemColour::Window},
        {"window text", SystemColour::WindowText},
        {"caption text", SystemColour::CaptionText},
        {"active border", SystemColour::ActiveBorder},
        {"inactive border", SystemColour::InactiveBorder},
        {"button face", SystemColour::ButtonFace},
        {"button text", SystemColour::ButtonText},
    };
    if (!s.empty() && s.front() == '#') {
        if (s.size() != 7)
            throw LayoutError{"colour is not #RRGGBB"};
        std::uint32_t rgb = 0;
        for (char c : s.substr(1))
            rgb = rgb * 16 + static_cast<std::uint32_t>(hexDigit(c));
        return {Colour::Source::Fixed, rgb, SystemColour::ButtonFace};
    }
    for (const auto& n : names)
        if (n.name == s)
            return {Colour::Source::System, 0, n.colour};
    throw LayoutError{"unknown colour"};
}

// "AL-Mohanad Bold 14.25 pt bold": the family is everything before the size.
constexpr FontSpec font(std::string_view s)
{
    FontSpec f;
    constexpr std::string_view boldSuffix = " bold";
    if (s.ends_with(boldSuffix)) {
        f.bold = true;
        s.remove_suffix(boldSuffix.size());
    }
    constexpr std::string_view ptSuffix = " pt";
    if (!s.ends_with(ptSuffix))
        throw LayoutError{"font size without pt"};
    s.remove_suffix(ptSuffix.size());
    const auto space = s.rfind(' ');
    if (space == std::string_view::npos)
        throw LayoutError{"font without size"};
    f.family = s.substr(0, space);
    f.centiPoints = centiPoints(s.substr(space + 1));
    return f;
}

constexpr void applyWord(Appearance& a, std::string_view word)
{
    auto startsWith = [&](std::string_view p) { return word.starts_with(p); };
    if (word == "transparent back")
        a.transparentBack = true;
    else if (startsWith("back "))
        a.back = colour(word.substr(5));
    else if (startsWith("text "))
        a.text = colour(word.substr(5));
    else if (startsWith("colour "))
        a.text = colour(word.substr(7));
    else if (startsWith("font "))
        a.font = font(word.substr(5));
    else if (startsWith("width "))
        a.lineWidth = wholeNumber(word.substr(6));
    else if (word == "right-aligned")
        a.alignment = Alignment::Right;
    else if (word == "centred")
        a.alignment = Alignment::Centre;
    else if (word == "single border")
        a.singleBorder = true;
    else if (word == "read-only")
        a.readOnly = true;
    else if (word == "graphical")
        a.graphical = true;
    else if (word == "right-to-left")
        a.rightToLeft = true;
    else if (word == "square")
        a.square = true;
    else
        throw LayoutError{"unknown appearance word"};
}

constexpr Appearance appearance(std::string_view words)
{
    Appearance a;
    while (!trim(words).empty()) {
        const auto comma = words.find(',');
        applyWord(a, trim(words.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        words.remove_prefix(comma + 1);
    }
    return a;
}

}  // namespace detail

// Which control of a window: a plain name, or a member of a control array.
// Written as in the tables, "Text4" or "Label13(2)", and checked at compile time.
struct ControlName {
    std::string_view name;
    int index = -1;  // -1: not an array member

    constexpr ControlName() = default;
    constexpr ControlName(std::string_view name, int index)
        : name(name)
        , index(index)
    {
    }
    consteval ControlName(const char* written)
        : ControlName(parse(written))
    {
    }

    constexpr bool operator==(const ControlName&) const = default;

    static constexpr ControlName parse(std::string_view s)
    {
        const auto open = s.find('(');
        if (open == std::string_view::npos)
            return {s, -1};
        if (!s.ends_with(')'))
            throw detail::LayoutError{"array index without closing parenthesis"};
        return {s.substr(0, open), detail::wholeNumber(s.substr(open + 1, s.size() - open - 2))};
    }
};

inline constexpr int kNoTab = -1;

// One row of a control table. For a Line, left/top/width/height hold X1, Y1, X2, Y2.
struct ControlRow {
    int number;  // stored number, from 1; lower numbers lie in front
    ControlName control;
    ControlKind kind;
    int left, top, width, height;  // twips
    std::string_view text;  // UTF-8, blanks included
    Appearance look;
    int tab;  // kNoTab for lines and shapes

    consteval ControlRow(int number, std::string_view control, ControlKind kind, int left, int top,
        int width, int height, std::string_view text, std::string_view appearanceWords,
        int tab)
        : number(number)
        , control(ControlName::parse(control))
        , kind(kind)
        , left(left)
        , top(top)
        , width(width)
        , height(height)
        , text(text)
        , look(detail::appearance(appearanceWords))
        , tab(tab)
    {
        const bool drawnOnly = kind == ControlKind::Line || kind == ControlKind::Shape;
        if (drawnOnly != (tab == kNoTab))
            throw detail::LayoutError{"lines and shapes have no tab index; everything else has one"};
        for (int v : {left, top, width, height})
            if (v % 15 != 0)
                throw detail::LayoutError{"twips off the 15-twip pixel grid"};
    }

    constexpr int x1() const { return left; }
    constexpr int y1() const { return top; }
    constexpr int x2() const { return width; }
    constexpr int y2() const { return height; }
};

// The program's windows, by what they are, numbered from 1 in the order of
// their stored layouts.
enum class WindowId : std::uint8_t { Menu = 1,
    Rectangle,
    Square,
    Rhombus,
    Parallelogram,
    About };
inline constexpr WindowId kAllWindows[] = {WindowId::Menu, WindowId::Rectangle, WindowId::Square,
    WindowId::Rhombus, WindowId::Parallelogram, WindowId::About};

// Window properties plus the controls in stored order.
struct WindowLayout {
    WindowId id;
    std::string_view storedName;  // the window's name in its stored layout, "Form2"
    std::string_view caption;  // UTF-8
    bool maximized;
    int clientWidth, clientHeight;  // twips, in the normal state
    int left = -1, top = -1;  // restored client position in twips; -1 lets the desktop choose
    std::string_view picture = {};  // resource path of the background picture, or empty
    std::string_view icon = {};  // resource path of the window icon, or empty
    bool rightToLeft = true;
    std::span<const ControlRow> controls = {};
};

// A control of one window's table, found there at compile time, so that a
// name the table lacks, or a box named where a label is meant, stops the build
// as a mistyped table word does:
//   constexpr auto kAreaLength = ui::boxIn(kControls, "Text4");
struct AnyControl {
    ControlName name;
    int row;  // index into the window's controls
};
template <ControlKind Kind>
struct Control : AnyControl {
};
using BoxControl = Control<ControlKind::TextBox>;
using LabelControl = Control<ControlKind::Label>;

namespace detail {

consteval int rowOf(std::span<const ControlRow> rows, ControlName name, ControlKind kind)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].control == name) {
            if (rows[i].kind != kind)
                throw LayoutError{"the control is of another kind"};
            return static_cast<int>(i);
        }
    }
    throw LayoutError{"no such control in this window"};
}

}  // namespace detail

consteval BoxControl boxIn(std::span<const ControlRow> rows, const char* written)
{
    const ControlName name = ControlName::parse(written);
    return {{name, detail::rowOf(rows, name, ControlKind::TextBox)}};
}

consteval LabelControl labelIn(std::span<const ControlRow> rows, const char* written)
{
    const ControlName name = ControlName::parse(written);
    return {{name, detail::rowOf(rows, name, ControlKind::Label)}};
}

// Whether the window has a button of that name, or a button array of it.
consteval bool hasButton(std::span<const ControlRow> rows, std::string_view name)
{
    for (const ControlRow& row : rows)
        if (row.control.name == name && row.kind == ControlKind::CommandButton)
            return true;
    return false;
}

}  // namespace ui
