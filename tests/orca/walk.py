# SPDX-License-Identifier: GPL-2.0-or-later
"""A blind pupil's session with Orca: every figure window opened from the
menu by keyboard, both calculators used, a clear, a fault, and back.

Orca runs with speech on but no speech server, so it writes every utterance
to its debug log as "SPEECH OUTPUT: '...'" and says nothing aloud; each step
waits for the utterance it expects, up to a limit generous enough for a cold
start, and a failure prints what Orca said since the step began.

    walk.py path/to/zelvani      (inside tests/support/desktop-session.sh)
"""

import os
import re
import subprocess
import sys
import time

TIMEOUT = 60.0  # for anything to be said; a cold start on a loaded machine
STEP = 2.0      # for what one key press makes Orca say
START = time.monotonic()

OK = "موافق push button"
CLEAR = "مسح push button"
BACK = "رجوع إلى القائمة الرئيسية push button"
# An utterance may run over several lines of the log, each further one
# indented to line up with the first.
UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: ?[\[{]| voice=)", re.S)

# Each figure: its menu button, the words of its title, the box names (as
# Orca reads them) to type into, what OK must make Orca say, and the
# definition the drawing's description comes after.
FIGURES = [
    {
        "button": "المستطيل", "title": "المستطيل",
        "area": [("المساحة: الطول text", "3"), ("المساحة: العرض text", "4")],
        "area_said": "مساحة المستطيل تساوي: 12",
        "perimeter": [("المحيط: الطول text", "5"), ("المحيط: العرض text", "2")],
        "perimeter_said": "المحيط: الطول + العرض يساوي 7، المحيط: الناتج يساوي 14",
        "drawing": "الشكل أعلاه يمثل مستطيل، رؤوسه أ وب وج ود",
    },
    {
        "button": "المربع", "title": "المربع",
        "area": [("المساحة: طول الضلع text", "3"), ("المساحة: طول الضلع مرة ثانية text", "3")],
        "area_said": "مساحةالمربع تساوي: 9",
        "perimeter": [("المحيط: طول الضلع text", "5")],
        "perimeter_said": "المحيط: الناتج يساوي 20",
        "drawing": "الشكل أعلاه يمثل مربع، رؤوسه أ وب وج ود",
    },
    {
        "button": "المعين", "title": "المعين",
        "area": [("المساحة: طول القطر الأول text", "6"), ("المساحة: طول القطر الثاني text", "8")],
        "area_said": "المساحة: حاصل ضرب القطرين يساوي 48، المساحة: الناتج يساوي 24",
        "perimeter": [("المحيط: طول الضلع text", "5")],
        "perimeter_said": "المحيط: الناتج يساوي 20",
        "drawing": "الشكل أعلاه يمثل معين، رؤوسه أ وب وج ود",
    },
    {
        "button": "متوازي الأضلاع", "title": "متوازي الأضلاع",
        "area": [("المساحة: طول القاعدة text", "6"), ("المساحة: طول الارتفاع text", "4")],
        "area_said": "مساحة متوازي الأضلاع تساوي: 24",
        "perimeter": [("المحيط: طول الضلع الأكبر text", "6"), ("المحيط: طول الضلع الأصغر text", "3")],
        "perimeter_said": "المحيط: الضلع الأكبر + الضلع الأصغر يساوي 9، المحيط: الناتج يساوي 18",
        "drawing": "الشكل أعلاه يمثل متوازي أضلاع، رؤوسه أ وب وج ود",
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
            said = re.sub(r"\n {18}", "\n", found.group(1))
            self.said.append(said)
            step(f"  Orca: {said!r}")
            done = found.end()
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


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def type_digits(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)


def tab_to(speech, spoken, backwards=False, limit=80):
    """Presses Tab until Orca names the control whose utterance starts with spoken.

    Every press moves the focus and Orca names what it reaches: the next
    press waits for that, so that no name is taken for the wrong press.
    """
    for _ in range(limit):
        speech.set_mark()
        key("shift+Tab" if backwards else "Tab")
        said = speech.wait("the next control", lambda u: u.strip().endswith(("button.", "text.")))
        if said.strip().startswith(spoken):
            return
    raise WalkFailure(f"Tab never reached {spoken!r}")


def press_until_said(speech, expected, limit=4):
    """Presses Space on each OK button in turn until Orca says expected."""
    heard = []
    for _ in range(limit):
        tab_to(speech, OK)
        speech.set_mark()
        key("space")
        try:
            return speech.wait(repr(expected), lambda u: expected in u, STEP * 2)
        except WalkFailure:
            heard.extend(speech.since_mark())
    raise WalkFailure(f"no OK button made Orca say {expected!r}; it said {heard!r}")


def figure_session(speech, figure, with_fault):
    speech.set_mark()
    tab_to(speech, figure["button"] + " push button")
    speech.set_mark()
    key("space")
    speech.wait(f"the {figure['title']!r} window's title",
                lambda u: u.strip().endswith("frame.") and figure["title"] in u)
    speech.wait_for(figure["drawing"])
    step(f"{figure['title']}: title and drawing spoken")

    for box, digits in figure["area"] + figure["perimeter"]:
        tab_to(speech, box)
        type_digits(digits)
    # Enter in the box typed into last computes the perimeter as its OK does,
    # and is told alike, the focus staying in the box.
    speech.set_mark()
    key("Return")
    speech.wait_for(figure["perimeter_said"])
    step(f"{figure['title']}: Enter in a box spoken as its OK")
    press_until_said(speech, figure["area_said"])
    press_until_said(speech, figure["perimeter_said"])
    step(f"{figure['title']}: both results spoken")

    tab_to(speech, CLEAR)
    speech.set_mark()
    key("Return")
    speech.wait_for("تم المسح")
    step(f"{figure['title']}: the clear confirmed")

    if with_fault:
        # A letter in the box read strictly: the report comes up as an alert.
        box = figure["perimeter"][-1][0]
        tab_to(speech, box)
        type_digits("abc")
        speech.set_mark()
        for _ in range(4):
            tab_to(speech, OK)
            key("space")
            try:
                alert = speech.wait("the failure report as an alert", lambda u: u.startswith("alert "), STEP * 2)
                break
            except WalkFailure:
                continue
        else:
            raise WalkFailure(f"no alert after a letter in {box!r}: {speech.since_mark()!r}")
        reason = speech.wait("the report's words", lambda u: "عدم تطابق النوع" in u, after=alert)
        button = speech.wait("the alert's button", lambda u: u.strip().endswith("push button."), after=reason)
        for said in (alert, reason, button):
            if not re.search("[\u0621-\u064A]", said):
                raise WalkFailure(f"the alert is not Arabic: {said!r}")
        step(f"{figure['title']}: the fault spoken as {alert!r}, {reason!r}, {button!r}")
        speech.set_mark()
        key("Return")
        speech.wait(f"the {figure['title']!r} window again",
                    lambda u: u.strip().endswith("frame.") and figure["title"] in u)

    tab_to(speech, BACK, backwards=True)
    speech.set_mark()
    key("space")
    menu_is_back(speech)
    step(f"{figure['title']}: back at the menu")


def menu_is_back(speech):
    """Waits for a new menu's title and its first button, which has the focus:
    a Tab pressed before that button is named would be taken for another's."""
    title = speech.wait("the menu's title", lambda u: u.strip() == "Zelvani frame.")
    speech.wait("the menu's first button", lambda u: u.strip() == "المستطيل push button.", after=title)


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
    program = sys.argv[1]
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
        subprocess.run(["gsettings", "set", "org.gnome.desktop.a11y.applications",
                        "screen-reader-enabled", "true"], env=environment, check=True)
        orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_WITH_LIVE_LOG, "--debug-file", log],
                                env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(orca)
        speech = Speech(log)
        speech.wait_for("Screen reader on")
        step("Orca is listening")

        program_environment = dict(environment, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        started.append(subprocess.Popen([program], env=program_environment))
        menu_is_back(speech)
        step("the menu is spoken")

        for figure in FIGURES:
            figure_session(speech, figure, with_fault=figure is FIGURES[0])
        step("every figure window walked")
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


if __name__ == "__main__":
    sys.exit(main())
