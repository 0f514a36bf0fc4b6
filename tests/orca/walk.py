# SPDX-License-Identifier: GPL-2.0-or-later
"""A blind pupil's session with Orca: the program started first and the
screen reader switched on after it, as a teacher does with Super + Alt + S,
and the menu's description heard then; every figure window opened from the
menu by keyboard, both calculators used, a result and a typed value reached
again by Shift + Tab and heard once, the window's words and the last result
heard again on F2 and F3, a clear, a fault raised once by a mouse click on OK
and once by Enter in a box, and back; then the about window, heard and closed
with Escape.

Orca runs with speech on but no speech server, so it writes every utterance
to its debug log as "SPEECH OUTPUT: '...'" and says nothing aloud. The walk
follows that log as it grows: after every key or click it waits for what Orca
must say to it before the next, up to a limit generous enough for a cold start
on a loaded machine, and never for a set time; where nothing more may follow,
a key that Orca only echoes marks the end of what it said. A failure prints
what Orca said since the step began.

    walk.py path/to/zelvani      (inside tests/support/desktop-session.sh)

With --report=click or --report=enter it walks only to the rectangle
window's fault report, raised by a click on OK or by Enter in the box, and
checks that Orca says its title, its words and then its button
(tools/orca-report-runs.sh runs it many times).
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 60.0  # for anything to be said; a cold start on a loaded machine
START = time.monotonic()

# Each calculator's buttons say which calculator they run.
AREA_OK = "موافق، المساحة"
PERIMETER_OK = "موافق، المحيط"
PERIMETER_CLEAR = "مسح، المحيط"
BACK = "رجوع إلى القائمة الرئيسية"
MENU_DESCRIPTION = "Zelvani وحساب أطوال"
HEAR_AGAIN_KEYS = "يعيد المفتاح F2"
NO_RESULT_YET = "لا نتيجة بعد"
ABOUT_CREDITS = "إعداد: فريق Zelvani"
# The fault report: its title, the words of a type mismatch, its button.
REPORT_TITLE = "تعذّر الحساب"
REPORT_REASON = "عدم تطابق النوع"
# A key that the program ignores and Orca only echoes: what Orca says before
# its echo was all that the keys before it made it say.
QUIET_KEY = "Shift_L"
QUIET_KEY_SAID = "left shift"
# An utterance may run over several lines of the log, each further one
# indented to line up with the first.
# Orca logs where it breaks off what it is saying, between utterances.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?[\[{]| voice=)|(DEFAULT: Interrupting presentation)", re.S)
# Orca 43 (Debian 12) and Orca 48 (Debian 13) word a few things apart, and
# the walk takes either the same way: a button is a "push button" to Orca 43
# and a "button" to Orca 48; a window coming up is "<title> frame." to Orca
# 43 and "<title> frame" to Orca 48, and one the focus comes back to often
# only "<title>." to Orca 48.
BUTTON = " (?:push )?button"


def button(name):
    """The pattern of Orca naming the button of that name, as tab_to takes it."""
    return re.escape(name) + BUTTON


def names_button(utterance, name):
    return re.fullmatch(button(name) + r"\.", utterance.strip()) is not None


def names_window(utterance, title):
    """Orca naming a window by its title, as it comes up or the focus comes back to it."""
    return re.search(r"(?:^|\s)" + re.escape(title) + r"(?:\s+frame)?\.?$", utterance.strip()) is not None

# Each figure: its menu button, the words of its title, the box names (as
# Orca reads them) to type into, what OK must make Orca say, the perimeter's
# result box and its two-digit value, the drawing's description (its vertices
# by the letters' names), and its "did you know" fact.
FIGURES = [
    {
        "button": "المستطيل", "title": "المستطيل",
        "area": [("المساحة: الطول text", "3"), ("المساحة: العرض text", "4")],
        "area_said": "مساحة المستطيل تساوي: 12",
        "perimeter": [("المحيط: الطول text", "5"), ("المحيط: العرض text", "2")],
        "perimeter_said": "المحيط: الطول زائد العرض يساوي 7، المحيط: الناتج يساوي 14",
        "result": ("المحيط: الناتج read only text.", "14"),
        "typed": ("المساحة: العرض text.", "4"),
        "drawing": "الشكل أعلاه يمثل مستطيل، رؤوسه: أَلِف، باء، جيم، دَال",
        "fact": "أن قطرا المستطيل متطابقان ومتقاطعان في منتصفيهما",
        # The window opens with the focus in the fact's own box, which Orca
        # reads before the window tells the rest.
        "fact_first": True,
    },
    {
        "button": "المربع", "title": "المربع",
        "area": [("المساحة: طول الضلع text", "3"), ("المساحة: طول الضلع مرة ثانية text", "3")],
        "area_said": "مساحة المربع تساوي: 9",
        "perimeter": [("المحيط: طول الضلع text", "5")],
        "perimeter_said": "المحيط: الناتج يساوي 20",
        "result": ("المحيط: الناتج read only text.", "20"),
        "drawing": "الشكل أعلاه يمثل مربع، رؤوسه: أَلِف، باء، جيم، دَال",
        "fact": "قطرا المربع متعامدان ومتطابقان",
    },
    {
        "button": "المعين", "title": "المعين",
        "area": [("المساحة: طول القطر الأول text", "6"), ("المساحة: طول القطر الثاني text", "8")],
        "area_said": "المساحة: حاصل ضرب القطرين يساوي 48، المساحة: الناتج يساوي 24",
        "perimeter": [("المحيط: طول الضلع text", "5")],
        "perimeter_said": "المحيط: الناتج يساوي 20",
        "result": ("المحيط: الناتج read only text.", "20"),
        "drawing": "الشكل أعلاه يمثل معين، رؤوسه: أَلِف، باء، جيم، دَال",
        "fact": "أن كل ضلعين متواجهين في المعين متوازيان",
    },
    {
        "button": "متوازي الأضلاع", "title": "متوازي الأضلاع",
        "area": [("المساحة: طول القاعدة text", "6"), ("المساحة: طول الارتفاع text", "4")],
        "area_said": "مساحة متوازي الأضلاع تساوي: 24",
        "perimeter": [("المحيط: طول الضلع الأكبر text", "6"), ("المحيط: طول الضلع الأصغر text", "3")],
        "perimeter_said": "المحيط: الضلع الأكبر زائد الضلع الأصغر يساوي 9، المحيط: الناتج يساوي 18",
        "result": ("المحيط: الناتج read only text.", "18"),
        "drawing": "الشكل أعلاه يمثل متوازي أضلاع، رؤوسه: أَلِف، باء، جيم، دَال. "
                   "ينزل الإرتفاع من الرأس باء إلى القاعدة في النقطة واو",
        "fact": "أن الأضلاع المتواجهه في متوازي الأضلاع متطابقة",
    },
]


# Orca itself, but with its debug log written line by line: it opens the file
# with Python's default buffering, and a walk that waits for each utterance
# must read them as they come. And it keeps to its private desktop: to tell
# whether a screen reader already runs, Orca looks for processes named orca
# anywhere on the machine, refuses to start beside one, and with --replace
# kills them, the user's own screen reader included. This one neither looks
# for others nor takes that name.
ORCA_WITH_LIVE_LOG = """
import builtins, sys
sys.argv[0] = "/usr/bin/orca"
log = sys.argv[-1]
plain_open = builtins.open
def open_log_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, buffering=1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)
builtins.open = open_log_by_line
orca = {"__name__": "orca_in_a_private_desktop", "__file__": "/usr/bin/orca"}
with plain_open("/usr/bin/orca", encoding="utf-8") as source:
    exec(compile(source.read(), "/usr/bin/orca", "exec"), orca)
orca["otherOrcas"] = lambda: []
orca["setProcessName"] = lambda name: False
sys.exit(orca["main"]())
"""


class WalkFailure(Exception):
    pass


def in_order(heard, texts):
    """The utterances of heard from the first of texts to the last, where each
    text follows the one before; None where they were not said so."""
    first, index, start = None, 0, 0
    for text in texts:
        while index < len(heard) and heard[index].find(text, start) < 0:
            index, start = index + 1, 0
        if index == len(heard):
            return None
        first = index if first is None else first
        start = heard[index].find(text, start) + len(text)
    return heard[first:index + 1]


def step(message):
    print(f"[{time.monotonic() - START:6.2f}s] {message}", flush=True)


class Speech:
    """What Orca has said, read from its log as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.said = []
        self.mark = 0
        self.pending = ""
        # For each break Orca made, how many utterances had come before it.
        self.interruptions = []

    def _read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return
        # Only whole lines; a line being written is read next time.
        end = text.rfind("\n") + 1
        self.offset += len(text[:end].encode("utf-8"))
        self.pending += text[:end]
        done = 0
        for found in UTTERANCE.finditer(self.pending):
            done = found.end()
            if found.group(2):
                self.interruptions.append(len(self.said))
                continue
            said = re.sub(r"\n {18}", "\n", found.group(1))
            self.said.append(said)
            step(f"  Orca: {said!r}")
        # What follows the last whole utterance may be the start of the next.
        rest = self.pending[done:]
        unfinished = rest.find("SPEECH OUTPUT: '")
        self.pending = rest[unfinished:] if unfinished >= 0 else ""

    def since_mark(self):
        self._read()
        return self.said[self.mark:]

    def set_mark(self):
        self._read()
        self.mark = len(self.said)

    def wait(self, what, test, timeout=TIMEOUT, after=None):
        """Waits until an utterance since the mark (or after the one given)
        passes test; gives it."""
        deadline = time.monotonic() + timeout
        while True:
            heard = self.since_mark()
            if after is not None and after in heard:
                heard = heard[heard.index(after) + 1:]
            for utterance in heard:
                if test(utterance):
                    return utterance
            if time.monotonic() > deadline:
                raise WalkFailure(f"Orca did not say {what} within {timeout:g} s; it said: {self.since_mark()!r}")
            time.sleep(0.05)

    def wait_for(self, text, timeout=TIMEOUT):
        return self.wait(repr(text), lambda u: text in u, timeout)

    def wait_in_order(self, what, *texts, timeout=TIMEOUT):
        """Waits until Orca has said each of texts after the one before, in
        the same utterance or a later one; gives the utterances from the
        first text's to the last's."""
        deadline = time.monotonic() + timeout
        while True:
            heard = self.since_mark()
            found = in_order(heard, texts)
            if found:
                return found
            if time.monotonic() > deadline:
                raise WalkFailure(f"Orca did not say {what} within {timeout:g} s; it said: {heard!r}")
            time.sleep(0.05)

    def wait_opening(self, title, *texts, timeout=TIMEOUT):
        """Waits until Orca has named a window coming up by its title and
        then said each of texts, what the window tells as it opens, after the
        one before; and checks that nothing broke off its speech from the
        title to the last of them. Orca 48 breaks off what it is saying for
        an announcement, and for a new focus after one: a telling that came
        before Orca had said the window, or that broke into it, fails."""
        deadline = time.monotonic() + timeout
        while True:
            heard = self.since_mark()
            titles = [i for i, u in enumerate(heard) if names_window(u, title)]
            found = titles and in_order(heard[titles[0]:], texts)
            if found:
                first = self.mark + titles[0]
                last = first + len(found) - 1
                cut = [i for i in self.interruptions if first < i <= last]
                if cut:
                    raise WalkFailure(f"Orca broke off between the {title!r} window's title and its opening "
                                      f"words: {self.said[first:last + 1]!r}")
                return found
            if time.monotonic() > deadline:
                told = [i for i, u in enumerate(heard) if texts[0] in u]
                if told and (not titles or told[0] < titles[0]):
                    raise WalkFailure(f"the {title!r} window's opening words came before Orca said the window: "
                                      f"{heard!r}")
                raise WalkFailure(f"Orca did not say the {title!r} window and then {texts!r} "
                                  f"within {timeout:g} s; it said: {heard!r}")
            time.sleep(0.05)

    def rest_after(self, said):
        """What Orca says after the utterance said, up to the echo of a key
        pressed now: all that the keys before made it say."""
        key(QUIET_KEY)
        echo = self.wait(f"the echo of {QUIET_KEY}", lambda u: u.strip() == QUIET_KEY_SAID, after=said)
        heard = self.since_mark()
        return heard[heard.index(said) + 1:len(heard) - heard[::-1].index(echo) - 1]


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_text(speech, text):
    """Types digits or Latin letters one at a time, each once Orca has echoed
    the one before."""
    for character in text:
        speech.set_mark()
        subprocess.run(["xdotool", "type", character], check=True)
        speech.wait(f"the echo of {character!r}", lambda u: u.strip() == character)


def click(name):
    """Clicks the middle of the showing push button of that name with the
    mouse, as a pupil does; it is found as a screen reader finds it."""
    def showing_button(accessible):
        return (accessible.getRole() == pyatspi.ROLE_PUSH_BUTTON and accessible.name == name
                and accessible.getState().contains(pyatspi.STATE_SHOWING))

    for application in pyatspi.Registry.getDesktop(0):
        button = application and pyatspi.findDescendant(application, showing_button)
        if button:
            extents = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
            return
    raise WalkFailure(f"no showing button {name!r} to click")


def tab_to(speech, spoken, backwards=False, limit=80):
    """Presses Tab until Orca names the control whose utterance starts with
    spoken, a pattern (button(), or re.escape() of a box's words).

    Every press moves the focus and Orca names what it reaches: the next
    press waits for that, so that no name is taken for the wrong press.
    """
    for _ in range(limit):
        speech.set_mark()
        key("shift+Tab" if backwards else "Tab")
        said = speech.wait("the next control", lambda u: u.strip().endswith(("button.", "text.")))
        if re.match(spoken, said.strip()):
            return
    raise WalkFailure(f"Tab never reached {spoken!r}")


def press(speech, name, expected):
    """Tabs to the button of that name, presses Space, and waits for expected."""
    tab_to(speech, button(name))
    speech.set_mark()
    key("space")
    return speech.wait(repr(expected), lambda u: expected in u)


def heard_whole(speech, name, value):
    """Reaches a box by Shift + Tab and checks that Orca says its value whole
    after its name, once, with nothing after it that cuts it short: Orca told
    of a selection while the focus moves says the value again, less its last
    character ("14" as "1 selected")."""
    tab_to(speech, re.escape(name), backwards=True)
    said_name = speech.wait(f"the name {name!r}", lambda u: u.strip() == name)
    said = speech.wait(f"the value {value!r}", lambda u: u.strip().rstrip(".") == value, after=said_name)
    after = speech.rest_after(said)
    for utterance in after:
        digits = re.sub(r"\D", "", utterance)
        if "selected" in utterance or (digits and digits != value) or utterance.strip().rstrip(".") == value:
            raise WalkFailure(f"after {value!r} Orca said {utterance!r}")
    return said


def open_figure(speech, figure):
    """From the menu, by keyboard, with the window's opening words heard."""
    speech.set_mark()
    tab_to(speech, button(figure["button"]))
    speech.set_mark()
    key("space")
    if figure.get("fact_first"):
        speech.wait_opening(figure["title"], figure["fact"], figure["drawing"])
    else:
        speech.wait_opening(figure["title"], figure["drawing"], figure["fact"])
    step(f"{figure['title']}: title, then drawing and fact spoken, none of it cut")


def report_heard(speech, figure, how):
    """The fault report just raised: Orca says its title and its words, and
    then its button, in Arabic; Enter on the button closes it."""
    said = speech.wait_in_order("the report's title, its words and then its button",
                                REPORT_TITLE, REPORT_REASON, "button.")
    if not re.search("[\u0621-\u064A]", said[-1]):
        raise WalkFailure(f"the report's button is not Arabic: {said[-1]!r}")
    step(f"{figure['title']}: the fault raised by {how} spoken as {said!r}")
    speech.set_mark()
    key("Return")
    speech.wait(f"the {figure['title']!r} window again", lambda u: names_window(u, figure["title"]))


def figure_session(speech, figure, with_fault):
    open_figure(speech, figure)
    for box, digits in figure["area"] + figure["perimeter"]:
        tab_to(speech, re.escape(box))
        type_text(speech, digits)
    # Enter in the box typed into last computes the perimeter as its OK does,
    # and is told alike, the focus staying in the box.
    speech.set_mark()
    key("Return")
    speech.wait_for(figure["perimeter_said"])
    step(f"{figure['title']}: Enter in a box spoken as its OK")
    press(speech, AREA_OK, figure["area_said"])
    press(speech, PERIMETER_OK, figure["perimeter_said"])
    step(f"{figure['title']}: both results spoken, each by its own OK")
    said = heard_whole(speech, *figure["result"])
    step(f"{figure['title']}: the result reached by Shift + Tab, said whole as {said!r}")
    if "typed" in figure:
        said = heard_whole(speech, *figure["typed"])
        step(f"{figure['title']}: a typed value reached by Shift + Tab, said once as {said!r}")
        # Keys have cut the opening words and the result: F3 and F2 tell them again.
        speech.set_mark()
        key("F3")
        said = speech.wait_for(figure["perimeter_said"])
        step(f"{figure['title']}: F3 told the last result again: {said!r}")
        speech.set_mark()
        key("F2")
        said = speech.wait(repr(figure["drawing"]), lambda u: figure["drawing"] in u and figure["fact"] in u)
        step(f"{figure['title']}: F2 told the window's words again: {said!r}")
        # Told once, beside the same control as the result just before:
        # neither the result again nor a word of selection.
        for utterance in speech.rest_after(said):
            if "selected" in utterance or figure["perimeter_said"] in utterance or figure["fact"] in utterance:
                raise WalkFailure(f"after F2 Orca said {utterance!r}")

    press(speech, PERIMETER_CLEAR, "تم المسح")
    step(f"{figure['title']}: the clear confirmed")

    if with_fault:
        # A letter in the box read strictly: the report comes up as an alert.
        # Once by a click on OK with the mouse, once by Enter in the box.
        box = figure["perimeter"][-1][0]
        tab_to(speech, re.escape(box))
        type_text(speech, "abc")
        speech.set_mark()
        click(PERIMETER_OK)
        report_heard(speech, figure, "a click on OK")
        speech.set_mark()
        key("F3")
        said = speech.wait_for(REPORT_REASON)
        step(f"{figure['title']}: F3 told the fault again: {said!r}")
        tab_to(speech, re.escape(box), backwards=True)
        speech.set_mark()
        key("Return")
        report_heard(speech, figure, "Enter in the box")

    tab_to(speech, button(BACK), backwards=True)
    speech.set_mark()
    key("space")
    menu_is_back(speech)
    step(f"{figure['title']}: back at the menu")


def report_session(speech, how):
    """A pupil with the mouse in the rectangle window: the area of 3 by 4 and
    the perimeter of 5 and 2, each by a click on its OK, a clear by a click,
    and then a letter in the width box, read strictly: the fault report is
    raised by a click on OK or by Enter in the box."""
    figure = FIGURES[0]
    open_figure(speech, figure)
    for boxes, ok, said in ((figure["area"], AREA_OK, figure["area_said"]),
                            (figure["perimeter"], PERIMETER_OK, figure["perimeter_said"])):
        for box, digits in boxes:
            tab_to(speech, re.escape(box))
            type_text(speech, digits)
        speech.set_mark()
        click(ok)
        speech.wait_for(said)
    speech.set_mark()
    click(PERIMETER_CLEAR)
    speech.wait_for("تم المسح")
    step(f"{figure['title']}: both results and the clear spoken, by clicks")
    tab_to(speech, re.escape(figure["perimeter"][-1][0]))
    type_text(speech, "abc")
    speech.set_mark()
    if how == "click":
        click(PERIMETER_OK)
        report_heard(speech, figure, "a click on OK")
    else:
        key("Return")
        report_heard(speech, figure, "Enter in the box")


def menu_is_back(speech):
    """Waits for a new menu's title, its first button, which has the focus, and
    its description: a Tab pressed before that button is named would be taken
    for another's."""
    title = speech.wait("the menu's title", lambda u: names_window(u, "Zelvani"))
    speech.wait("the menu's first button", lambda u: names_button(u, "المستطيل"), after=title)
    speech.wait_opening("Zelvani", MENU_DESCRIPTION)


def about_session(speech):
    """The about window tells its credits when it opens, and Escape closes it."""
    tab_to(speech, button("حول البرنامج"))
    speech.set_mark()
    key("space")
    credits = speech.wait_opening("حول البرنامج", ABOUT_CREDITS)[-1]
    step(f"about: the credits spoken as {credits!r}")
    speech.set_mark()
    key("Escape")
    speech.wait("the menu again", lambda u: names_window(u, "Zelvani"))
    step("about: closed by Escape, back at the menu")


def wait_for_window(name):
    """Waits until a top-level window of that title is on the display."""
    deadline = time.monotonic() + TIMEOUT
    while True:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{name}$"],
                               capture_output=True, text=True)
        if found.stdout.strip():
            return
        if time.monotonic() > deadline:
            raise WalkFailure(f"no window {name!r} on the display within {TIMEOUT:g} s")
        time.sleep(0.05)


def wait_for_window_manager():
    deadline = time.monotonic() + TIMEOUT
    while True:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], capture_output=True, text=True)
        if "window id" in check.stdout:
            return
        if time.monotonic() > deadline:
            raise WalkFailure(f"no window manager on the display within {TIMEOUT:g} s")
        time.sleep(0.05)


def main():
    arguments = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    arguments.add_argument("program")
    arguments.add_argument("--report", choices=("click", "enter"),
                           help="walk only to the fault report, raised so")
    arguments.add_argument("--keep-log", metavar="FILE", help="where to copy Orca's debug log at the end")
    arguments = arguments.parse_args()
    program = arguments.program
    # The session's own runtime folder, which goes with the session, log and all.
    runtime = os.environ["XDG_RUNTIME_DIR"]
    environment = dict(os.environ,
                       # No speech server is reachable: Orca logs what it would say.
                       SPEECHD_ADDRESS="unix_socket:" + os.path.join(runtime, "no-speech"))
    log = os.path.join(runtime, "orca.log")
    started = []
    try:
        started.append(subprocess.Popen(["openbox"], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        # A window mapped before the window manager runs is never activated,
        # and Orca announces a window only when it is.
        wait_for_window_manager()
        # The program first, with the reader's key off and nothing in its
        # environment that asks for accessibility: it must be found anyway
        # by a screen reader started after it.
        program_environment = {name: value for name, value in environment.items()
                               if name != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                        "screen-reader-enabled", "false"], env=environment, check=True)
        started.append(subprocess.Popen([program], env=program_environment))
        wait_for_window("Zelvani")
        step("the program runs; now the screen reader is switched on")

        subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                        "screen-reader-enabled", "true"], env=environment, check=True)
        step("the reader's key is on; Orca starts")
        orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WITH_LIVE_LOG, "--debug-file", log],
                                env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(orca)
        speech = Speech(log)
        speech.wait_for("Screen reader on")
        step("Orca is listening")
        # The menu was open before Orca: it says what the program is for, and
        # the keys that tell things again, as it does when it opens.
        said = speech.wait("the menu's description", lambda u: MENU_DESCRIPTION in u and HEAR_AGAIN_KEYS in u)
        step(f"the menu's description heard with Orca started after the program: {said!r}")
        for utterance in speech.rest_after(said):
            if "selected" in utterance:
                raise WalkFailure(f"after the menu's description Orca said {utterance!r}")

        # The menu was open before Orca: a key press shows that Orca finds it.
        speech.set_mark()
        key("Tab")
        speech.wait("a menu button", lambda u: re.search(BUTTON + r"\.$", u.strip()) is not None)
        step("the menu is found and spoken")

        if arguments.report:
            report_session(speech, arguments.report)
            return 0
        for figure in FIGURES:
            figure_session(speech, figure, with_fault=figure is FIGURES[0])
        step("every figure window walked")
        about_session(speech)
        return 0
    except WalkFailure as failure:
        print(f"FAILED: {failure}", flush=True)
        return 1
    finally:
        for process in reversed(started):
            process.send_signal(2)  # Orca writes out its log on SIGINT
        for process in reversed(started):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
        if arguments.keep_log and os.path.exists(log):
            shutil.copyfile(log, arguments.keep_log)


if __name__ == "__main__":
    sys.exit(main())
