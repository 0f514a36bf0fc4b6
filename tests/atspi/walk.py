#!/usr/bin/python3
# SPDX-License-Identifier: GPL-2.0-or-later
"""Walks every window of the real program the way a screen reader does.

Runs inside tests/support/desktop-session.sh: a private X server and D-Bus
session with the accessibility bus running. A screen reader is announced on
the session before the program starts, as in a pupil's session. Everything
goes through AT-SPI only: labels are read by their accessible names, text is
typed through EditableText, buttons are pressed through Action, results are
read back as names or through Text.

    walk.py path/to/zelvani
"""

import subprocess
import sys
import time
import traceback
from dataclasses import dataclass, field

import pyatspi

# Seconds for anything to appear. Every wait polls for the thing itself and
# ends as soon as it is there; the limit only has to cover a cold start on a
# fresh machine (fontconfig building its caches, the accessibility bus's
# services activated for the first time) while other tests load both cores.
TIMEOUT = 60.0
POLL = 0.02
START = time.monotonic()

MENU_TITLE = "Zelvani"
MENU_DESCRIPTION = ("برنامج  Zelvani وحساب أطوال                      "
                    "أضلاعها  ومساحتها ومحيطها")
MENU_BUTTONS = ["المستطيل", "المربع", "المعين", "متوازي الأضلاع", "حول البرنامج", "انهاء"]
ABOUT_BUTTON = "حول البرنامج"
ABOUT_TITLE = "حول البرنامج"
EXIT_BUTTON = "انهاء"
OK = "موافق"
CLEAR = "مسح"
BACK = "رجوع إلى القائمة الرئيسية"
AREA_HEADING = "المساحة"
PERIMETER_HEADING = "المحيط"


class WalkFailure(Exception):
    pass


@dataclass
class Calculator:
    """One calculator: what to type into which named box, and what must show.

    A result is either a label that appears with the given name, or a box
    (found by its accessible name) whose text must equal the given value.
    """
    inputs: dict
    result_label: str = None
    result_boxes: dict = field(default_factory=dict)


@dataclass
class Figure:
    button: str  # its caption on the menu; also its window title and heading
    definition: str
    area: Calculator
    perimeter: Calculator


FIGURES = [
    Figure(
        button="المستطيل",
        definition="شكل رباعي أضلاعه المتواجهه متوازية ومتطابقة  وزواياه الأربع قائمة",
        area=Calculator(inputs={"المساحة: الطول": "5", "المساحة: العرض": "3"},
                        result_label="مساحة المستطيل تساوي: 15"),
        perimeter=Calculator(inputs={"المحيط: الطول": "4", "المحيط: العرض": "3"},
                             result_boxes={"المحيط: الطول زائد العرض": "7", "المحيط: الناتج": "14"}),
    ),
    Figure(
        button="المربع",
        definition="شكل رباعي زواياه الأربع قوائم وأضلاعه الأربعة متطابقة",
        area=Calculator(inputs={"المساحة: طول الضلع": "5", "المساحة: طول الضلع مرة ثانية": "5"},
                        result_label="مساحةالمربع تساوي: 25"),
        perimeter=Calculator(inputs={"المحيط: طول الضلع": "5"},
                             result_boxes={"المحيط: الناتج": "20"}),
    ),
    Figure(
        button="المعين",
        definition="شكل رباعي أضلاعه الأربعة متطابقة",
        area=Calculator(inputs={"المساحة: طول القطر الأول": "6", "المساحة: طول القطر الثاني": "8"},
                        result_boxes={"المساحة: حاصل ضرب القطرين": "48", "المساحة: الناتج": "24"}),
        perimeter=Calculator(inputs={"المحيط: طول الضلع": "5"},
                             result_boxes={"المحيط: الناتج": "20"}),
    ),
    Figure(
        button="متوازي الأضلاع",
        definition="شكل رباعي أضلاعه المتواجهه متوازية ",
        area=Calculator(inputs={"المساحة: طول القاعدة": "5", "المساحة: طول الارتفاع": "3"},
                        result_label="مساحة متوازي الأضلاع تساوي: 15"),
        perimeter=Calculator(inputs={"المحيط: طول الضلع الأكبر": "4", "المحيط: طول الضلع الأصغر": "3"},
                             result_boxes={"المحيط: الضلع الأكبر زائد الضلع الأصغر": "7",
                                           "المحيط: الناتج": "14"}),
    ),
]


# ---------------------------------------------------------------- helpers

def step(message):
    print(f"[{time.monotonic() - START:6.2f}s] {message}", flush=True)


def wait_for(what, probe, timeout=TIMEOUT):
    """Polls probe() until it returns something truthy and returns that.

    A probe that raises counts as "not yet": objects come and go while a
    window is being replaced.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except Exception as error:  # pylint: disable=broad-except
            last_error = error
        if time.monotonic() > deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise WalkFailure(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(POLL)


def descendants(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
        stack.extend(child for child in reversed(children) if child is not None)


def find_all(root, role, name=None):
    return [node for node in descendants(root)
            if node.getRole() == role and (name is None or node.name == name)]


def find(root, role, name):
    """The one descendant with this role and name; it must be unique."""
    matches = find_all(root, role, name)
    if not matches:
        raise WalkFailure(f"no {role_name(role)} named {name!r} in {describe(root)}")
    if len(matches) > 1:
        raise WalkFailure(f"{len(matches)} {role_name(role)}s named {name!r} in {describe(root)}")
    return matches[0]


def role_name(role):
    return pyatspi.Atspi.role_get_name(role)


def describe(node):
    try:
        return f"{node.getRoleName()} {node.name!r}"
    except Exception:  # pylint: disable=broad-except
        return "a vanished object"


def top_of(node):
    return node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y


def press(node):
    """Presses a button through its Action interface, as a screen reader's "activate" does."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        raise WalkFailure(f"{describe(node)} offers no action")
    index = next((i for i, name in enumerate(names) if name.lower() == "press"), 0)
    if not action.doAction(index):
        raise WalkFailure(f"{describe(node)} refused its {names[index]!r} action")


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def set_text(node, value):
    if not node.queryEditableText().setTextContents(value):
        raise WalkFailure(f"{describe(node)} refused the text {value!r}")
    wait_for(f"{describe(node)} to hold {value!r}", lambda: text_of(node) == value)


def expect_equal(what, actual, expected):
    if actual != expected:
        raise WalkFailure(f"{what}: expected {expected!r}, read {actual!r}")


def expect_text(what, node, expected):
    """Waits briefly for a box to show the expected text; fails with what it shows."""
    try:
        wait_for(what, lambda: text_of(node) == expected, timeout=3)
    except WalkFailure:
        expect_equal(what, text_of(node), expected)


# ---------------------------------------------------------------- the program

def find_application(pid, timeout=TIMEOUT):
    def probe():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return app
        return None
    return wait_for(f"the program (pid {pid}) on the AT-SPI desktop", probe, timeout)


def windows_of(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)]


def window(app, title):
    """Waits for the top-level window with this title (blanks around it are ignored)."""
    def probe():
        for win in windows_of(app):
            if win is not None and win.name.strip() == title \
                    and win.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW, pyatspi.ROLE_DIALOG):
                return win
        return None
    try:
        return wait_for(f"a window titled {title!r}", probe)
    except WalkFailure as failure:
        seen = ", ".join(describe(win) for win in windows_of(app) if win is not None)
        raise WalkFailure(f"{failure}; the program shows: {seen or 'nothing'}") from None


def wait_gone(app, title):
    wait_for(f"the window {title!r} to close",
             lambda: all(win is None or win.name.strip() != title for win in windows_of(app)))


def menu(app):
    """The main menu, once its buttons are there."""
    win = window(app, MENU_TITLE)
    wait_for("the menu's buttons", lambda: find_all(win, pyatspi.ROLE_PUSH_BUTTON))
    return win


def check_menu(win):
    find(win, pyatspi.ROLE_LABEL, MENU_DESCRIPTION)
    for caption in MENU_BUTTONS:
        button = find(win, pyatspi.ROLE_PUSH_BUTTON, caption)
        action = button.queryAction()
        if action.nActions == 0:
            raise WalkFailure(f"menu button {caption!r} offers no action")
    step("menu: description label and all six buttons found")


def on_screen(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if extents.width <= 0 or extents.height <= 0:
        raise WalkFailure(f"{describe(node)} has no on-screen rectangle: {extents}")


def calculator_buttons(win, caption):
    """The OK (or clear) buttons from top to bottom: the area calculator's comes
    first. Each is named by its caption and the calculator it runs."""
    buttons = sorted(find_all(win, pyatspi.ROLE_PUSH_BUTTON), key=top_of)
    buttons = [button for button in buttons if button.name.split("،")[0] == caption]
    names = [button.name for button in buttons]
    if names != [f"{caption}، المساحة", f"{caption}، المحيط"]:
        raise WalkFailure(f"expected the area's and the perimeter's {caption!r} buttons, found {names!r}")
    return buttons


def box(win, name):
    return find(win, pyatspi.ROLE_TEXT, name)


def run_calculator(win, title, calculator, ok, clear):
    for name, value in calculator.inputs.items():
        set_text(box(win, name), value)
    press(ok)

    label = None
    if calculator.result_label:
        label = wait_for(f"{title}: the result label {calculator.result_label!r}",
                         lambda: find_all(win, pyatspi.ROLE_LABEL, calculator.result_label))[0]
        on_screen(label)
    for name, expected in calculator.result_boxes.items():
        expect_text(f"{title}: result box {name!r}", box(win, name), expected)

    press(clear)
    if label is not None:
        wait_for(f"{title}: the result label to be emptied by {CLEAR!r}", lambda: label.name == "")
    for name in list(calculator.inputs) + list(calculator.result_boxes):
        expect_text(f"{title}: box {name!r} after {CLEAR!r}", box(win, name), "")


def visit_figure(app, figure):
    title = figure.button
    press(find(menu(app), pyatspi.ROLE_PUSH_BUTTON, title))
    win = window(app, title)
    wait_gone(app, MENU_TITLE)  # the menu makes way for the figure

    wait_for(f"{title}: its labels", lambda: find_all(win, pyatspi.ROLE_LABEL, title))
    for caption in (title, figure.definition, AREA_HEADING, PERIMETER_HEADING):
        on_screen(find(win, pyatspi.ROLE_LABEL, caption))

    oks = calculator_buttons(win, OK)
    clears = calculator_buttons(win, CLEAR)
    run_calculator(win, title, figure.area, oks[0], clears[0])
    run_calculator(win, title, figure.perimeter, oks[1], clears[1])
    step(f"{title}: labels read, area and perimeter computed and cleared")

    press(find(win, pyatspi.ROLE_PUSH_BUTTON, BACK))
    wait_gone(app, title)
    menu(app)
    step(f"{title}: back at the menu")


def visit_about(app):
    press(find(menu(app), pyatspi.ROLE_PUSH_BUTTON, ABOUT_BUTTON))
    window(app, ABOUT_TITLE)
    step("about window shown")


def exit_program(app, program):
    button = find(menu(app), pyatspi.ROLE_PUSH_BUTTON, EXIT_BUTTON)
    try:
        press(button)
    except Exception:  # pylint: disable=broad-except
        # The program may end before it answers the press; its exit is what counts.
        pass
    try:
        code = program.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        raise WalkFailure(f"the program did not exit within {TIMEOUT:g} s of {EXIT_BUTTON!r}") from None
    expect_equal("the program's exit status", code, 0)
    step("exit button ended the program")


def screen_reader_on():
    """Tells the session that a screen reader runs, as one does when it starts,
    and waits until the session says so to whoever asks: a program started
    after that joins the accessibility bus at its start, as in a pupil's session
    where the screen reader starts with the desktop."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:ScreenReaderEnabled", "variant:boolean:true"],
                   check=True, stdout=subprocess.DEVNULL)

    def probe():
        answer = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get", "string:org.a11y.Status",
                                 "string:ScreenReaderEnabled"], capture_output=True, text=True, check=True)
        return answer.stdout.split()[-1:] == ["true"]
    wait_for("the session to say that a screen reader runs", probe)


def main():
    if len(sys.argv) != 2:
        sys.exit(f"usage: {sys.argv[0]} path/to/zelvani")
    program = None
    try:
        screen_reader_on()
        program = subprocess.Popen([sys.argv[1]])
        app = find_application(program.pid)
        step(f"found the program on the AT-SPI desktop as {app.name!r}")
        check_menu(menu(app))
        for figure in FIGURES:
            visit_figure(app, figure)
        visit_about(app)
        exit_program(app, program)
    except WalkFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        return 1
    except Exception:  # pylint: disable=broad-except
        # An AT-SPI call that failed outright (a vanished object, a dead bus).
        print("FAIL: an AT-SPI call failed:", file=sys.stderr)
        traceback.print_exc()
        return 1
    finally:
        if program is not None and program.poll() is None:
            program.kill()
            program.wait()
    print("PASS: every window walked through AT-SPI")
    return 0


if __name__ == "__main__":
    sys.exit(main())
