// SPDX-License-Identifier: GPL-2.0-or-later
// A UI Automation client of the tests' own, the way Windows' screen readers
// (NVDA, Narrator) see the program: it walks the running zelvani.exe's menu
// and rectangle window, checks each control's name and control type, follows
// the focus events as Tab moves through the stored order, after OK reads the
// result label's name, and finds the about window's credits. Keys come from
// outside, as a pupil's do: for each key it writes a line "key NAME" or
// "type TEXT" on its standard output, which uiawalk.sh hands to xdotool, then
// waits for the focus to move.
//
//   uiawalk.exe            (the program already running, its menu on top)
//
// Only the parts of UI Automation that Wine 10 serves are used: a raw-view
// tree walker and GetCurrentPropertyValueEx; Wine's stock walkers, value
// pattern and GetFocusedElement are stubs.
//
// One thing Wine 10 does not always deliver: the focus change of a window
// that has just opened. Its client starts following a window opened after it
// began listening only once that window's Win32 focus has come to it (Wine's
// dlls/uiautomationcore), and the focus change Qt raises for the window's
// first control as the window comes to the front comes through in some runs
// and not in others.
// The program does give that control the focus once the window is in front
// (tst_figurewindows' openedFromTheMenu), the step in which Qt's UI
// Automation bridge raises the focus change. So there, and only there, a
// missing event is noted and the focus is read from the elements'
// HasKeyboardFocus instead; it must still be on the first control of the
// stored order.

#include <windows.h>

#include <ole2.h>
// The interfaces' identifiers are defined here, from the header, rather than
// in a library mingw-w64 lacks.
#include <initguid.h>

#include "uiautomationclient.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace {

// A control's own name: the last part of Qt's AutomationId, "Form2.Text4".
struct Element {
    IUIAutomationElement* element = nullptr;
    long type = 0;
    std::wstring id;
    std::wstring name;
    std::wstring description;  // Qt gives an element's description as its full description
};

// What a control must be found as. An empty name is a label that shows
// nothing yet, as a result label before its first result.
struct Expected {
    const wchar_t* id;
    long type;
    const wchar_t* name;
};

// The menu: its buttons and what it is for.
const Expected kMenu[] = {
    {L"Command1", UIA_ButtonControlTypeId, L"المستطيل"},
    {L"Command2", UIA_ButtonControlTypeId, L"المربع"},
    {L"Command3(0)", UIA_ButtonControlTypeId, L"المعين"},
    {L"Command4", UIA_ButtonControlTypeId, L"متوازي الأضلاع"},
    {L"Command5", UIA_ButtonControlTypeId, L"حول البرنامج"},
    {L"Command6", UIA_ButtonControlTypeId, L"انهاء"},
    {L"Label2", UIA_TextControlTypeId, L"برنامج Zelvani وحساب أطوال أضلاعها ومساحتها ومحيطها"},
};
const wchar_t* const kMenuTabs[] = {L"Command1", L"Command2", L"Command3(0)", L"Command4", L"Command5", L"Command6"};

// The rectangle window: every box and button by its spoken name, its
// headings and signs as text, the drawing as a picture.
const Expected kRectangle[] = {
    {L"Text4", UIA_EditControlTypeId, L"المساحة: الطول"},
    {L"Text5", UIA_EditControlTypeId, L"المساحة: العرض"},
    {L"Text7", UIA_EditControlTypeId, L"المحيط: الطول"},
    {L"Text8", UIA_EditControlTypeId, L"المحيط: العرض"},
    {L"Text10(0)", UIA_EditControlTypeId, L"المحيط: العدد 2"},
    {L"Text10(1)", UIA_EditControlTypeId, L"المحيط: العدد 2"},
    {L"Text6", UIA_EditControlTypeId, L"المحيط: الطول زائد العرض"},
    {L"Text9", UIA_EditControlTypeId, L"المحيط: الناتج"},
    {L"Text1", UIA_EditControlTypeId, L"الضلعان المساويان لعرضه"},
    {L"Text2", UIA_EditControlTypeId, L"الضلعان المساويان لطوله"},
    {L"Text3", UIA_EditControlTypeId, L"قطراه"},
    {L"Text11", UIA_EditControlTypeId, L"هل تعلم؟؟"},
    {L"Command1", UIA_ButtonControlTypeId, L"رجوع إلى القائمة الرئيسية"},
    {L"Command2", UIA_ButtonControlTypeId, L"موافق، المساحة"},
    {L"Command3", UIA_ButtonControlTypeId, L"مسح، المساحة"},
    {L"Command4", UIA_ButtonControlTypeId, L"موافق، المحيط"},
    {L"Command5", UIA_ButtonControlTypeId, L"مسح، المحيط"},
    {L"Label4(0)", UIA_TextControlTypeId, L"المساحة"},
    {L"Label4(1)", UIA_TextControlTypeId, L"المحيط"},
    {L"Label4(2)", UIA_TextControlTypeId, L"هل تعلم؟؟"},
    {L"Label14(0)", UIA_TextControlTypeId, L"الطول"},
    {L"Label13(1)", UIA_TextControlTypeId, L"×"},
    {L"drawing", UIA_ImageControlTypeId, L"الرسم"},
    // Empty until OK: a reader finds it, with nothing to say, as Orca does.
    {L"Label19", UIA_TextControlTypeId, L""},
};

std::string utf8(const std::wstring& text)
{
    if (text.empty())
        return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// One line to the driver or the log, at once: the driver acts on each.
void say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}

int g_failures = 0;

void fail(const std::string& what)
{
    ++g_failures;
    say("FAIL " + what);
}

// "ok WHAT" when nothing has failed since g_failures was `before`.
void passed(int before, const std::string& what)
{
    if (g_failures == before)
        say("ok " + what);
}

// Blanks run together and trimmed, as a reader speaks them.
std::wstring simplified(const std::wstring& text)
{
    std::wstring out;
    for (wchar_t c : text) {
        if (iswspace(c)) {
            if (!out.empty() && out.back() != L' ')
                out += L' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == L' ')
        out.pop_back();
    return out;
}

std::wstring stringProperty(IUIAutomationElement* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value)) && value.vt == VT_BSTR && value.bstrVal)
        text.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return text;
}

bool boolProperty(IUIAutomationElement* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    const bool yes
        = SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value)) && value.vt == VT_BOOL && value.boolVal;
    VariantClear(&value);
    return yes;
}

long longProperty(IUIAutomationElement* element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    long number = 0;
    if (SUCCEEDED(element->GetCurrentPropertyValueEx(id, TRUE, &value)) && value.vt == VT_I4)
        number = value.lVal;
    VariantClear(&value);
    return number;
}

std::wstring controlName(const std::wstring& automationId)
{
    const std::size_t dot = automationId.rfind(L'.');
    return dot == std::wstring::npos ? automationId : automationId.substr(dot + 1);
}

Element describe(IUIAutomationElement* element)
{
    Element e;
    e.element = element;
    e.type = longProperty(element, UIA_ControlTypePropertyId);
    e.id = controlName(stringProperty(element, UIA_AutomationIdPropertyId));
    e.name = stringProperty(element, UIA_NamePropertyId);
    e.description = stringProperty(element, UIA_FullDescriptionPropertyId);
    return e;
}

// Every element under `root`, depth first, through the raw view.
void walk(IUIAutomationTreeWalker* walker, IUIAutomationElement* root, std::vector<Element>& out, int depth = 0)
{
    IUIAutomationElement* child = nullptr;
    if (FAILED(walker->GetFirstChildElement(root, &child)))
        return;
    while (child) {
        out.push_back(describe(child));
        if (depth < 8)
            walk(walker, child, out, depth + 1);
        IUIAutomationElement* next = nullptr;
        if (FAILED(walker->GetNextSiblingElement(child, &next)))
            next = nullptr;
        child = next;  // each element is kept in `out`, released at the end
    }
}

std::vector<Element> elementsOf(IUIAutomation* uia, HWND window, bool logged = true)
{
    std::vector<Element> all;
    IUIAutomationElement* root = nullptr;
    IUIAutomationCondition* raw = nullptr;
    IUIAutomationTreeWalker* walker = nullptr;
    if (FAILED(uia->ElementFromHandle(window, &root)) || !root || FAILED(uia->get_RawViewCondition(&raw))
        || FAILED(uia->CreateTreeWalker(raw, &walker))) {
        fail("no UI Automation tree for the window");
        return all;
    }
    walk(walker, root, all);
    walker->Release();
    raw->Release();
    root->Release();
    for (const Element& e : all)
        if (logged)
            say("element " + std::to_string(e.type) + " " + utf8(e.id) + " \"" + utf8(e.name) + "\"");
    return all;
}

void release(std::vector<Element>& elements)
{
    for (Element& e : elements)
        e.element->Release();
    elements.clear();
}

const Element* find(const std::vector<Element>& elements, const std::wstring& id)
{
    const auto found = std::find_if(elements.begin(), elements.end(), [&](const Element& e) { return e.id == id; });
    return found == elements.end() ? nullptr : &*found;
}

void check(const std::vector<Element>& elements, const Expected* rows, std::size_t count, const char* window)
{
    for (std::size_t i = 0; i < count; ++i) {
        const Expected& row = rows[i];
        const Element* e = find(elements, row.id);
        if (!e)
            fail(std::string(window) + ": no element " + utf8(row.id));
        else if (e->type != row.type || simplified(e->name) != row.name)
            fail(std::string(window) + ": " + utf8(row.id) + " is " + std::to_string(e->type) + " \"" + utf8(e->name)
                + "\", not " + std::to_string(row.type) + " \"" + utf8(row.name) + "\"");
    }
    // Nothing a pupil reaches or reads is nameless, but for a label above
    // that shows nothing yet.
    const auto expectedEmpty = [&](const Element& e) {
        return std::any_of(rows, rows + count, [&](const Expected& row) { return e.id == row.id && !*row.name; });
    };
    for (const Element& e : elements)
        if ((e.type == UIA_ButtonControlTypeId || e.type == UIA_EditControlTypeId || e.type == UIA_TextControlTypeId)
            && simplified(e.name).empty() && !expectedEmpty(e))
            fail(std::string(window) + ": " + utf8(e.id) + " of type " + std::to_string(e.type) + " has no name");
}

// The control among `elements` that has the keyboard focus, or "".
std::wstring focusedAmong(const std::vector<Element>& elements)
{
    for (const Element& e : elements)
        if (boolProperty(e.element, UIA_HasKeyboardFocusPropertyId))
            return e.id;
    return {};
}

// The focus events as they come, by control name. COM objects are never
// deleted through their interfaces, which have no virtual destructors.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class FocusLog final : public IUIAutomationFocusChangedEventHandler {
public:
    FocusLog() { m_arrived = CreateEventW(nullptr, FALSE, FALSE, nullptr); }
    ~FocusLog() { CloseHandle(m_arrived); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        if (iid == IID_IUnknown || iid == IID_IUIAutomationFocusChangedEventHandler) {
            *out = static_cast<IUIAutomationFocusChangedEventHandler*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&m_refs)); }
    ULONG STDMETHODCALLTYPE Release() override { return ULONG(InterlockedDecrement(&m_refs)); }  // lives on the stack
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override
    {
        // Under Wine one also comes for a window itself, from its Win32
        // focus, at times seconds late, after its control's; a reader speaks
        // the control's, which alone is followed here.
        if (longProperty(sender, UIA_ControlTypePropertyId) == UIA_WindowControlTypeId)
            return S_OK;
        const std::wstring id = controlName(stringProperty(sender, UIA_AutomationIdPropertyId));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_ids.push_back(id);
        }
        SetEvent(m_arrived);
        return S_OK;
    }

    // The control the focus moved to next, or "" after `ms` without an event.
    std::wstring next(DWORD ms)
    {
        const DWORD until = GetTickCount() + ms;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (m_read < m_ids.size())
                    return m_ids[m_read++];
            }
            const DWORD now = GetTickCount();
            if (now >= until || WaitForSingleObject(m_arrived, until - now) == WAIT_TIMEOUT) {
                std::lock_guard<std::mutex> lock(m_mutex);
                return m_read < m_ids.size() ? m_ids[m_read++] : std::wstring();
            }
        }
    }
    // Where the focus came to rest: the last move once none has come for
    // `quiet` ms, waiting up to `within` ms for the first; "" if none came.
    std::wstring settled(DWORD within, DWORD quiet = 700)
    {
        std::wstring last;
        for (std::wstring id = next(within); !id.empty(); id = next(quiet))
            last = id;
        return last;
    }

private:
    LONG m_refs = 1;
    HANDLE m_arrived;
    std::mutex m_mutex;
    std::vector<std::wstring> m_ids;
    std::size_t m_read = 0;
};
#pragma GCC diagnostic pop

// A key from outside, and where the focus went.
std::wstring press(FocusLog& focus, const char* key)
{
    say(std::string("key ") + key);
    return focus.settled(5000);
}

DWORD g_program = 0;

BOOL CALLBACK collectWindows(HWND window, LPARAM out)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == g_program && IsWindowVisible(window))
        reinterpret_cast<std::vector<HWND>*>(out)->push_back(window);
    return TRUE;
}

// A visible window of the program other than `besides`, within `ms`;
// with a `title`, only a window of that title.
HWND otherWindow(HWND besides, DWORD ms, const wchar_t* title = nullptr)
{
    for (DWORD waited = 0; waited < ms; waited += 100) {
        std::vector<HWND> windows;
        EnumWindows(collectWindows, LPARAM(&windows));
        for (HWND w : windows) {
            wchar_t text[64] = {};
            if (w != besides && GetWindowTextW(w, text, int(std::size(text))) > 0 && (!title || simplified(text) == title))
                return w;
        }
        Sleep(100);
    }
    return nullptr;
}

// The program still takes messages.
bool answers(HWND window)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &result) != 0;
}

// Where the focus is in a window that has just opened: its focus event, or,
// where Wine 10 does not deliver that one (see the top), the element
// whose HasKeyboardFocus is set, and a note that says so.
std::wstring openingFocus(FocusLog& focus, IUIAutomation* uia, HWND window, const char* name)
{
    std::wstring id = focus.settled(1500);
    if (!id.empty())
        return id;
    std::vector<Element> elements = elementsOf(uia, window, false);
    id = focusedAmong(elements);
    release(elements);
    say(std::string("note: no focus event as the ") + name + " window opened (Wine 10); its focus, read from its elements, is "
        + utf8(id));
    return id;
}

// Tabs once round the window from where the focus is, and checks the focus
// events against the stored order.
void checkTabOrder(FocusLog& focus, const wchar_t* const* order, std::size_t count, const std::wstring& first,
    const char* window)
{
    const auto start = std::find_if(order, order + count, [&](const wchar_t* id) { return first == id; });
    if (start == order + count) {
        fail(std::string(window) + ": the first focus is " + utf8(first));
        return;
    }
    std::size_t at = std::size_t(start - order);
    for (std::size_t i = 0; i < count; ++i) {
        at = (at + 1) % count;
        const std::wstring got = press(focus, "Tab");
        if (got != order[at])
            fail(std::string(window) + ": Tab went to \"" + utf8(got) + "\", not " + utf8(order[at]));
    }
}

}  // namespace

int main()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED))) {
        say("FAIL no COM");
        return 1;
    }
    IUIAutomation* uia = nullptr;
    HRESULT made = CoCreateInstance(CLSID_CUIAutomation8, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
        reinterpret_cast<void**>(&uia));
    if (FAILED(made))
        made = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
            reinterpret_cast<void**>(&uia));
    if (FAILED(made) || !uia) {
        say("FAIL no UI Automation client here");
        return 1;
    }

    HWND menu = nullptr;
    for (int i = 0; i < 600 && !menu; ++i, Sleep(100))
        menu = FindWindowW(nullptr, L"Zelvani");
    if (!menu) {
        say("FAIL no menu window");
        return 1;
    }
    GetWindowThreadProcessId(menu, &g_program);

    int before = g_failures;
    std::vector<Element> elements = elementsOf(uia, menu);
    check(elements, kMenu, std::size(kMenu), "menu");
    // It had its focus before anyone listened.
    if (const std::wstring first = focusedAmong(elements); first != kMenuTabs[0])
        fail("menu: it started with the focus on \"" + utf8(first) + "\", not " + utf8(kMenuTabs[0]));
    release(elements);
    passed(before, "menu: each control by its name and control type, the focus on its first button");

    FocusLog focus;
    if (FAILED(uia->AddFocusChangedEventHandler(nullptr, &focus))) {
        say("FAIL no focus events");
        return 1;
    }
    // The first button has the focus; Tab goes round the buttons.
    before = g_failures;
    checkTabOrder(focus, kMenuTabs, std::size(kMenuTabs), L"Command1", "menu");
    passed(before, "menu: Tab round its buttons in the stored order, a focus event at each");

    // The rectangle, from its button; the menu makes way for it.
    say("key space");
    HWND rectangle = otherWindow(menu, 30000);
    if (!rectangle) {
        say("FAIL the rectangle window did not open");
        return 1;
    }
    // The stored order of the boxes and buttons, by their tab indexes.
    const wchar_t* const rectangleTabs[] = {L"Text11", L"Text10(0)", L"Command5", L"Command4", L"Text8", L"Text7",
        L"Command3", L"Command2", L"Command1", L"Text3", L"Text2", L"Text1", L"Text4", L"Text5", L"Text6", L"Text9",
        L"Text10(1)"};
    before = g_failures;
    const std::wstring first = openingFocus(focus, uia, rectangle, "rectangle");
    elements = elementsOf(uia, rectangle);
    check(elements, kRectangle, std::size(kRectangle), "rectangle");
    if (first != rectangleTabs[0])
        fail("rectangle: it opened with the focus on \"" + utf8(first) + "\", not " + utf8(rectangleTabs[0]));
    if (const Element* drawing = find(elements, L"drawing"); drawing && drawing->description.find(L"أَلِف") == std::wstring::npos)
        fail("rectangle: the drawing's description names no letter: \"" + utf8(drawing->description) + "\"");
    release(elements);
    passed(before,
        "rectangle: each control by its name and control type (the result label empty), the drawing described, the "
        "focus where the stored order starts");

    before = g_failures;
    checkTabOrder(focus, rectangleTabs, std::size(rectangleTabs), first, "rectangle");
    passed(before, "rectangle: Tab round its boxes and buttons in the stored order, a focus event at each");

    // Length and width typed, Enter in the width runs the area's OK.
    std::size_t at = std::size_t(std::find_if(std::begin(rectangleTabs), std::end(rectangleTabs),
                                     [&](const wchar_t* id) { return first == id; })
        - std::begin(rectangleTabs));
    while (at < std::size(rectangleTabs) && std::wstring(rectangleTabs[at]) != L"Text4") {
        press(focus, "Tab");
        at = (at + 1) % std::size(rectangleTabs);
    }
    before = g_failures;
    say("type 5");
    press(focus, "Tab");
    say("type 3");
    say("key Return");
    std::wstring result;
    for (const DWORD until = GetTickCount() + 20000; result.empty() && GetTickCount() < until; Sleep(100)) {
        elements = elementsOf(uia, rectangle, false);
        if (const Element* label = find(elements, L"Label19"))
            result = simplified(label->name);
        release(elements);
    }
    if (result != L"مساحة المستطيل تساوي: 15")
        fail("rectangle: after OK the result label is \"" + utf8(result) + "\"");

    if (!answers(rectangle))
        fail("the program stopped answering");
    passed(before, "rectangle: 5, Tab, 3, Enter: the result label's name is the result; the program answers");

    // Back to the menu, and its about window: its picture, named by the credits.
    for (std::wstring where = focus.settled(0); where != L"Command1";) {
        where = press(focus, "Tab");
        if (where.empty()) {
            fail("rectangle: the focus stopped moving on its way back");
            break;
        }
    }
    before = g_failures;
    say("key space");
    const HWND menuAgain = otherWindow(rectangle, 30000, L"Zelvani");
    if (!menuAgain) {
        say("FAIL the menu did not come back");
        return 1;
    }
    if (const std::wstring back = openingFocus(focus, uia, menuAgain, "menu"); back != kMenuTabs[0])
        fail("menu: it came back with the focus on \"" + utf8(back) + "\", not " + utf8(kMenuTabs[0]));
    for (int i = 0; i < 4; ++i)
        if (const std::wstring got = press(focus, "Tab"); got != kMenuTabs[i + 1])
            fail("menu: Tab went to \"" + utf8(got) + "\", not " + utf8(kMenuTabs[i + 1]));
    passed(before, "menu: back from the rectangle, the focus on its first button, Tab in the stored order");
    before = g_failures;
    say("key space");
    HWND about = otherWindow(menuAgain, 30000, L"حول البرنامج");
    if (!about) {
        fail("the about window did not open");
    } else {
        focus.settled(1500);
        elements = elementsOf(uia, about);
        const Element* picture = find(elements, L"picture");
        if (!picture || picture->type != UIA_ImageControlTypeId
            || picture->name.find(L"إعداد: فريق Zelvani") == std::wstring::npos)
            fail("about: no picture named by the credits");
        release(elements);
        if (!answers(about) || !answers(menuAgain))
            fail("the program stopped answering");
    }
    passed(before, "about: its picture named by the credits; the program answers");
    uia->RemoveAllEventHandlers();
    uia->Release();
    CoUninitialize();
    say(g_failures == 0 ? "PASS" : "FAILED " + std::to_string(g_failures));
    return g_failures == 0 ? 0 : 1;
}
