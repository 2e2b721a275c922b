#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""What a blind collector hears: the main window driven by keys under Debian's orca.

Starts, all private to this run: an X server (Xvfb), a window manager (openbox), a
D-Bus session bus and the accessibility bus, orca with a preferences folder of its own
and a silent speech server, and the program over a fresh sample catalogue. HOME and the
XDG folders point into the run's folder, so no user's settings are read or written.

Orca's debug log is the speech: every utterance is written there as
"SPEECH OUTPUT: '...'". Each row of KEYS names where the focus is before, the keys
pressed (through the X server, as a keyboard types them: a chord's modifier goes down,
then the key, then the modifier up, each taken by orca before the next, since orca's
key watch passes quick chords on out of order), where the focus is afterwards, and what orca must have
said in between. The focus is read over the accessibility bus.

Every wait is bounded. Everything started here is ended here, whatever happens.
A missing tool or module is a failure, never a skip.

  orca_speech_check.py --program PATH --make-catalogue PATH --work DIR
"""

import argparse
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # the shared module is read from the source tree, never compiled into it
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import a11y_bus_check as bus  # noqa: E402  (the private desktop is shared with that test)

from a11y_bus_check import Failure, find_tool, log  # noqa: E402

# Bounds, not waits: each start and each row is waited for only until it is done (or its
# process ends), so a quiet machine is as quick as ever and a loaded one gets its time.
STARTUP_SECONDS = bus.STARTUP_SECONDS
SPEECH_SECONDS = 30
# Orca is done with a key when it has said nothing more for this long.
QUIET_SECONDS = 0.6
PAUSE = 0.08
KEY_SECONDS = 5


# ---------------------------------------------------------------------------
# The table. Focus is "role:name" of the focused object over the accessibility bus;
# speech is a list of texts orca must have said, each a regular expression searched in
# the utterances after the key, in their order; a focus of None is not checked (a message
# box's focus is the box's own business). Nothing that matches an "absent" expression may
# be said, and what matches a "once" expression must be said exactly once.

def row(before, keys, after, *speech, absent=(), once=()):
    return {"before": before, "keys": keys, "after": after, "speech": list(speech),
            "absent": list(absent), "once": list(once)}


# The sample catalogue's first card is Alakazam (Base set 1 of 102, not caught), which the
# window opens on; the Jungle set has 64 cards, its first Clefable.
OPENING = [r"Alakazam, 1 of 228"]
# The second card, Blastoise, is caught with three copies: moving onto it moves the focus
# into the count box.
CAUGHT = {2: 3}

KEYS = [
    # The selections are one choice, the pressed one read as such.
    row("radio button:Full Zelviro", "Left", "radio button:Other Cards",
        r"^Other Cards", r"^not selected radio button"),
    row("radio button:Other Cards", "Right", "radio button:Full Zelviro",
        r"^Full Zelviro", r"^selected radio button"),
    # Onto a caught card: the focus goes into the count box, read with its count, and the
    # card is said.
    row("radio button:Full Zelviro", "alt+Right", "text:How Many?",
        r"^How Many\? text", r"^3\.?$", r"^notification Blastoise, 2 of 228"),
    # The copies of the card: the dialog says whose copies it lists, its list and buttons
    # are heard, and Escape goes back to the count box with its count.
    row("text:How Many?", "ctrl+k", "tree:Copies recorded",
        r"^Copies of Blastoise — Base Set 2/102 dialog", r"^Copies recorded tree",
        r"^No copy of this card is recorded"),
    row("tree:Copies recorded", "Tab", "push button:Add…", r"^Add… push button"),
    row("push button:Add…", "Escape", "text:How Many?",
        r"^Zelviro TCG frame", r"^How Many\? text", r"^3\.?$"),
    # The caught box is read once, by its caption.
    row("text:How Many?", "shift+Tab", "check box:",
        r"^Caught it\? check box checked", absent=[r"Caught it\?.*Caught it\?"]),
    row("check box:", "Tab", "text:How Many?", r"^How Many\? text", r"^3 selected"),
    # Off it again: the count box is disabled and the focus goes back to the toolbar.
    row("text:How Many?", "alt+Left", "radio button:Full Zelviro",
        r"^notification Alakazam, 1 of 228"),
    # The find box: its rows are heard as the text is typed and as the list is walked;
    # Escape goes back to where the focus was, Enter to the card chosen.
    row("radio button:Full Zelviro", "ctrl+f", "text:Name to find",
        r"^Find Card dialog", r"^Name, or a part of it: text"),
    row("text:Name to find", "p i k a", "text:Name to find",
        r"^List with 2 items", r"^Pikachu — Base Set 58/102\.?$"),
    row("text:Name to find", "Down", "text:Name to find", r"^Pikachu — Jungle 60/64\.?$"),
    row("text:Name to find", "Up", "text:Name to find", r"^Pikachu — Base Set 58/102\.?$"),
    row("text:Name to find", "Escape", "radio button:Full Zelviro",
        r"^Zelviro TCG frame", r"^Full Zelviro"),
    row("radio button:Full Zelviro", "ctrl+f", "text:Name to find",
        r"^Find Card dialog", r"^Name, or a part of it: text"),
    row("text:Name to find", "Down", "text:Name to find", r"^Pikachu — Jungle 60/64\.?$"),
    # The card gone to is said once the window is back, not cut off by its return.
    row("text:Name to find", "Return", "radio button:Full Zelviro",
        r"^Zelviro TCG frame", r"^notification Pikachu, 162 of 228"),
    row("radio button:Full Zelviro", "Left Left Left Left", "radio button:Jungle Set",
        r"^Jungle Set", r"^not selected radio button"),
    # A selection: its button is heard checked, then the selection and its first card.
    row("radio button:Jungle Set", "space", "radio button:Jungle Set",
        r"^selected$", r"^notification Jungle Card Set \(64\)\. Clefable, 1 of 64"),
    # Moves typed faster than they are said are said once, for the card reached: each row
    # waits for its card.
    row("radio button:Jungle Set", "alt+End", "radio button:Jungle Set",
        r"^notification Poké Ball, 64 of 64"),
    row("radio button:Jungle Set", "alt+Left alt+Left alt+Left alt+Left",
        "radio button:Jungle Set", r"^notification Pikachu, 60 of 64"),
    # The values read as values under their captions, line by line (flat review: the
    # keypad's minus, then its 9, next line, three times, and out again).
    row("radio button:Jungle Set", "KP_Subtract KP_Prior KP_Prior KP_Prior KP_Prior KP_Subtract",
        "radio button:Jungle Set", r"^Entering flat review", r"^Name Card Set Hit Points$",
        r"^Pikachu JUNGLE 50$", r"^Leaving flat review"),
    # The window's last lines, from its end upwards: the caught bar's arrows cannot be used
    # and say so; the empty count box under its caption is read once, as unavailable.
    row("radio button:Jungle Set", "KP_Subtract orca+KP_Prior KP_Home KP_Home KP_Home KP_Subtract",
        "radio button:Jungle Set", r"^Entering flat review",
        r"^First card of Caught Recordset, unavailable Previous card of Caught Recordset, "
        r"unavailable Caught Recordset Next card of Caught Recordset, unavailable Last card of "
        r"Caught Recordset, unavailable Exit$",
        r" Pikachu Caught it\? not checked check box unavailable 60/64$",
        r"^Evolves at Rarity Choose a Pokemon How Many\? Card Index$", r"^Leaving flat review",
        absent=[r"How Many\?.*How Many\?"]),
    # The picker says the name it shows.
    row("radio button:Jungle Set", "Tab", "combo box:Pikachu",
        r"^Choose a Pokemon combo box", r"^Pikachu\.?$"),
    # The closed picker says each name an arrow turns it to, once; the card stays.
    row("combo box:Pikachu", "Down", "combo box:Rhyhorn", r"^Rhyhorn\.?$", once=[r"Rhyhorn"],
        absent=[r"notification"]),
    row("combo box:Rhyhorn", "Down", "combo box:Spearow", r"^Spearow\.?$", once=[r"Spearow"],
        absent=[r"notification"]),
    row("combo box:Spearow", "Up", "combo box:Rhyhorn", r"^Rhyhorn\.?$", once=[r"Rhyhorn"],
        absent=[r"notification"]),
    row("combo box:Rhyhorn", "Up", "combo box:Pikachu", r"^Pikachu\.?$", once=[r"Pikachu"],
        absent=[r"notification"]),
    # The About box and its System Info: after the message, the keys are back on System Info.
    row("combo box:Pikachu", "alt+h a", "push button:OK",
        r"^About Zelviro TCG dialog", r"^OK push button"),
    row("push button:OK", "Tab", "push button:System Info...", r"^System Info\.\.\. push button"),
    row("push button:System Info...", "space", None,
        r"System Information Is Unavailable At This Time", r"^OK push button"),
    row(None, "Return", "push button:System Info...",
        r"^About Zelviro TCG dialog", r"^System Info\.\.\. push button",
        absent=[r"Zelviro TCG frame"]),
    row("push button:System Info...", "Escape", "combo box:Pikachu",
        r"^Zelviro TCG frame", r"^Choose a Pokemon combo box", r"^Pikachu\.?$"),
    # Copies of This Card…: the dialog over the window, its list and what it says of it.
    row("combo box:Pikachu", "ctrl+k", "tree:Copies recorded",
        r"^Copies of Pikachu — Jungle 60/64 dialog", r"^Copies recorded tree",
        r"No copy of this card is recorded"),
    # A copy added by keys alone; the question before the first copy is read whole.
    row("tree:Copies recorded", "alt+a", "combo box:1st Edition",
        r"^Add a Copy of Pikachu dialog", r"^Edition: combo box", r"^1st Edition\.?$"),
    # The closed list boxes say each choice the arrows turn them to, once; the list opened
    # says itself and its items, and the choice made in it is said with the box.
    row("combo box:1st Edition", "Down", "combo box:Unlimited", r"^Unlimited\.?$",
        once=[r"Unlimited"]),
    row("combo box:Unlimited", "Up", "combo box:1st Edition", r"^1st Edition\.?$",
        once=[r"1st Edition"]),
    row("combo box:1st Edition", "Tab", "combo box:Near Mint",
        r"^Condition: combo box", r"^Near Mint\.?$", once=[r"Near Mint"]),
    row("combo box:Near Mint", "Down", "combo box:Lightly Played", r"^Lightly Played\.?$",
        once=[r"Lightly Played"]),
    row("combo box:Lightly Played", "Up", "combo box:Near Mint", r"^Near Mint\.?$",
        once=[r"Near Mint"]),
    row("combo box:Near Mint", "alt+Down", None, r"^List with 6 items"),
    row(None, "Down", None, r"^Lightly Played\.?$", once=[r"Lightly Played"]),
    row(None, "Up", None, r"^Near Mint\.?$", once=[r"Near Mint"]),
    row(None, "Return", "combo box:Near Mint", r"^Condition: combo box", r"^Near Mint\.?$",
        once=[r"Near Mint"]),
    row("combo box:Near Mint", "shift+Tab", "combo box:1st Edition",
        r"^Edition: combo box", r"^1st Edition\.?$", once=[r"1st Edition"]),
    row("combo box:1st Edition", "Return", None, r"^alert Zelviro",
        r"^This is the first copy recorded in the catalogue .* Add the table of copies to the "
        r"catalogue\?", r"^Yes push button"),
    row(None, "Return", "tree:Copies recorded", r"^Copies recorded tree",
        r"1 copy of this card is recorded"),
    row("tree:Copies recorded", "Escape", "combo box:Pikachu", r"^Zelviro TCG frame",
        r"^Choose a Pokemon combo box"),
]


def mark_caught(catalogue, cards):
    """Ticks cards (rowid: count) in the catalogue, as a collector would have."""
    import sqlite3
    with sqlite3.connect(catalogue) as db:
        for rowid, count in cards.items():
            db.execute("UPDATE tblPokemon_Info SET Caught = 1, C_COUNT = ? WHERE rowid = ?",
                       (count, rowid))
    db.close()


# ---------------------------------------------------------------------------
# Orca.

SETTINGS = {
    "general": {
        "speechServerFactory": "zelviro_silent_speech",
        "speechServerInfo": None,
        "enableSpeech": True,
        "enableBraille": False,
        "enableBrailleMonitor": False,
        "enableSound": False,
        "enableTutorialMessages": False,
        "presentToolTips": False,
        "startingProfile": ["Default", "default"],
        "activeProfile": ["Default", "default"],
    },
    "pronunciations": {},
    "keybindings": {},
    "profiles": {
        "default": {
            "profile": ["Default", "default"],
            "speechServerFactory": "zelviro_silent_speech",
            "enableBraille": False,
            "enableSound": False,
        }
    },
}


class OrcaLog:
    """What orca has said, and when speech was stopped, read from its debug log as it grows.

    Orca's speech server queues what it is given and cuts it off only when orca stops
    speech ("stop" of the server, which every interruption goes through: a key pressed, a
    window activated, a mouse button). Orca 43 ignores the interrupt flag of each utterance.
    The speech server of the test writes each stop into the log, so the log shows what a
    real voice would have had cut off."""

    # "12:34:56.789012 - SPEECH OUTPUT: 'text'" and the voice after it, if any.
    UTTERANCE = re.compile(r"^(\d+):(\d+):([\d.]+) - SPEECH OUTPUT: '(.*)' ?\[?(\{[^{}]*\})?\]?$")
    STOP = re.compile(r"^(\d+):(\d+):([\d.]+) - SILENT SPEECH: stop")
    KEY = re.compile(r"^vvvvv PROCESS ATSPI_KEY_(PRESSED|RELEASED)_EVENT")
    KEY_DONE = re.compile(r"^\^\^\^\^\^ PROCESS ATSPI_KEY_PRESSED_EVENT")
    READY = "Screen reader on."

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []
        # ("said" or "echo", seconds, text) and ("stop", seconds, by_key), in the log's order.
        self.events = []
        self.keys_taken = 0
        self.in_key_press = False
        self.days = 0
        self.last_change = time.monotonic()

    def _seconds(self, match):
        """The time of day in the log, counted on past midnight."""
        seconds = int(match.group(1)) * 3600 + int(match.group(2)) * 60 + float(match.group(3))
        seconds += self.days
        if self.events and seconds < self.events[-1][1] - 43200:
            self.days += 86400
            seconds += 86400
        return seconds

    def read(self):
        try:
            with open(self.path, "rb") as file:
                file.seek(self.offset)
                data = file.read()
        except FileNotFoundError:
            return
        end = data.rfind(b"\n")
        if end < 0:
            return
        self.offset += end + 1
        for line in data[:end].decode("utf-8", "replace").splitlines():
            if self.KEY.match(line):
                self.keys_taken += 1
                self.in_key_press = line.startswith("vvvvv PROCESS ATSPI_KEY_PRESSED")
                continue
            if self.KEY_DONE.match(line):
                self.in_key_press = False
                continue
            match = self.UTTERANCE.search(line)
            if match:
                self.heard.append(match.group(4))
                # Said while orca handles a key going down: the key's own echo.
                self.events.append(("echo" if self.in_key_press else "said",
                                    self._seconds(match), match.group(4)))
                self.last_change = time.monotonic()
                continue
            match = self.STOP.search(line)
            if match:
                self.events.append(("stop", self._seconds(match), self.in_key_press))

    def ready(self):
        self.read()
        return self.READY in self.heard

    def mark(self):
        self.read()
        return len(self.heard), len(self.events)

    def since(self, mark):
        return self.heard[mark[0]:]

    def cut_off(self, mark):
        """What a voice would not have finished saying after mark because speech was stopped
        by something other than a key the user pressed (which stops speech on purpose)."""
        return cut_off(self.events[mark[1]:])

    def wait(self, mark, wanted, seconds, alive=lambda: True):
        """Waits until every wanted expression was said after mark, in order, and orca has
        then gone quiet; returns what was said. A failure names what was said."""
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            said = self.since(mark)
            found = matches_in_order(said, wanted)
            quiet = time.monotonic() - self.last_change >= QUIET_SECONDS
            if found and quiet:
                return said
            if time.monotonic() > deadline or not alive():
                return said
            time.sleep(0.05)


# How fast a voice speaks, for telling what a stop cuts off: espeak at orca's default
# rate says about 15 characters a second.
CHARACTERS_PER_SECOND = 15.0


def cut_off(events):
    """Plays events through a queue as a speech server does: each utterance starts when the
    one before it ends; a stop empties the queue. Returns the utterances a stop not made by
    a key press cut short or dropped and that are not said again afterwards (a window
    activated twice is announced twice, the first time cut short). A key's echo is the
    user's own and may be cut by what the key does (a window that opens)."""
    queue = []  # (start, end, text, echo) of what is still to be said or being said
    cut = []  # (text, the number of events before the stop)
    for index, (kind, at, what) in enumerate(events):
        queue = [entry for entry in queue if entry[1] > at]
        if kind in ("said", "echo"):
            start = max([at] + [entry[1] for entry in queue])
            end = start + max(0.3, len(what) / CHARACTERS_PER_SECOND)
            queue.append((start, end, what, kind == "echo"))
        else:
            if not what:
                cut.extend((entry[2], index) for entry in queue if not entry[3])
            queue = []
    return [text for text, index in cut
            if not any(kind == "said" and what == text for kind, _, what in events[index:])]


def matches_in_order(said, wanted):
    at = 0
    for expression in wanted:
        pattern = re.compile(expression)
        while at < len(said) and not pattern.search(said[at]):
            at += 1
        if at == len(said):
            return False
        at += 1
    return True


def start_orca(processes, env, work, here):
    prefs = os.path.join(work, "orca-prefs")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as file:
        json.dump(SETTINGS, file, indent=1)
    shutil.copy(os.path.join(here, "orca", "orca-customizations.py"), prefs)
    debug_log = os.path.join(work, "orca-debug.out")
    # Nothing is written into the source tree: no compiled copy of the speech server.
    orca_env = dict(env, PYTHONPATH=os.path.join(here, "orca"), GSETTINGS_BACKEND="memory",
                    NO_AT_BRIDGE="1", PYTHONDONTWRITEBYTECODE="1")
    orca = find_tool("orca")
    output = os.path.join(work, "orca-stdout.txt")
    process = processes.start([sys.executable, os.path.join(here, "orca", "run_orca.py"), orca,
                               "--debug-file", debug_log, "-u", prefs], orca_env,
                              stdout=open(output, "w"), stderr=subprocess.STDOUT)
    orca_log = OrcaLog(debug_log)
    # Ready when it has said so; at once a failure when it ends first, with what it wrote.
    try:
        bus.wait_until(orca_log.ready, STARTUP_SECONDS, "orca did not start", {"orca": process})
    except Failure as failure:
        raise Failure(f"{failure}; it wrote: {tail(output)}; its log ends: {tail(debug_log)}")
    return orca_log, process


def tail(path, lines=8):
    try:
        with open(path, encoding="utf-8", errors="replace") as file:
            return " | ".join(file.read().splitlines()[-lines:]) or "nothing"
    except OSError:
        return "nothing"


def start_window_manager(processes, env, work):
    openbox = find_tool("openbox")
    errors = os.path.join(work, "openbox-stderr.txt")
    process = processes.start([openbox, "--sm-disable"], env, stdout=subprocess.DEVNULL,
                              stderr=open(errors, "w"))
    xprop = find_tool("xprop")

    def managed():
        try:
            done = subprocess.run([xprop, "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                                  capture_output=True, text=True, timeout=30)
        except subprocess.TimeoutExpired:  # a loaded machine: ask again
            return False
        return "window id" in done.stdout

    try:
        bus.wait_until(managed, STARTUP_SECONDS, "the window manager did not start",
                       {"openbox": process})
    except Failure as failure:
        raise Failure(f"{failure}; it wrote: {tail(errors)}")


# ---------------------------------------------------------------------------
# Keys, as a hand types them.

class Keyboard:
    """Types through the X server and waits, after each key goes down or up, until orca has
    taken it: a chord's key reaches the program only after its modifier, however loaded
    the machine is (a bare Alt let go without its key would open the menu bar)."""

    # "orca": the screen reader's own modifier, the keypad's Insert.
    MODIFIERS = {"alt": "Alt_L", "shift": "Shift_L", "ctrl": "Control_L", "orca": "KP_Insert"}

    def __init__(self, env, orca_log):
        self.env = env
        self.log = orca_log
        self.xdotool = find_tool("xdotool")

    def _taken(self):
        self.log.read()
        return self.log.keys_taken

    def _run(self, *arguments, events):
        before = self._taken()
        subprocess.run([self.xdotool, *arguments], env=self.env, check=True, timeout=60)
        # A key that goes to an open menu's grab is not always told to orca: after the
        # wait the typing goes on, and what orca said decides.
        deadline = time.monotonic() + KEY_SECONDS
        while self._taken() < before + events and time.monotonic() < deadline:
            time.sleep(0.02)
        time.sleep(PAUSE)

    def press(self, chord):
        """"alt+Right": Alt down, Right down and up, Alt up, each taken before the next."""
        *modifiers, key = chord.split("+")
        held = [self.MODIFIERS[m] for m in modifiers]
        for name in held:
            self._run("keydown", name, events=1)
        # With a modifier held orca is told of the key's release alone.
        self._run("key", key, events=1 if held else 2)
        for name in reversed(held):
            self._run("keyup", name, events=1)


# ---------------------------------------------------------------------------
# The focus, over the accessibility bus.

def application_of(pid):
    from gi.repository import Atspi
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(index)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:  # a half-registered application: not ours yet
            continue
    return None


def focused_in(node, depth=0):
    """The focused object at or under node; a picker's list of names is not searched."""
    from gi.repository import Atspi
    try:
        if node.get_state_set().contains(Atspi.StateType.FOCUSED):
            return node
        if node.get_role_name() == "combo box" or depth > 12:
            return None
        for index in range(node.get_child_count()):
            child = node.get_child_at_index(index)
            found = focused_in(child, depth + 1) if child is not None else None
            if found is not None:
                return found
    except Exception:  # an object gone while it was read
        return None
    return None


def focus_of(pid):
    application = application_of(pid)
    if application is None:
        return "none"
    for index in range(application.get_child_count()):
        window = application.get_child_at_index(index)
        if window is None:
            continue
        from gi.repository import Atspi
        if not window.get_state_set().contains(Atspi.StateType.ACTIVE):
            continue
        node = focused_in(window)
        if node is not None:
            return f"{node.get_role_name()}:{node.get_name()}"
    return "none"


# ---------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--make-catalogue", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--explore", help="keys to press and print what is said, no checks")
    options = parser.parse_args()
    here = os.path.dirname(os.path.abspath(__file__))

    try:
        import gi
        gi.require_version("Atspi", "2.0")
        gi.require_version("Gio", "2.0")
    except (ImportError, ValueError) as error:
        raise Failure(f"the AT-SPI bindings are missing ({error}): install python3-gi and "
                      "gir1.2-atspi-2.0")

    work = os.path.abspath(options.work)
    shutil.rmtree(work, ignore_errors=True)
    folder = os.path.join(work, "catalogue")
    os.makedirs(folder)
    made = subprocess.run([options.make_catalogue, folder], stdout=subprocess.DEVNULL,
                          env=dict(os.environ, QT_QPA_PLATFORM="offscreen"), timeout=120)
    if made.returncode != 0:
        raise Failure("the sample catalogue could not be made")
    mark_caught(os.path.join(folder, "Zelviro2.mdb"), CAUGHT)

    processes = bus.Processes()
    try:
        env = bus.start_desktop(processes, work)
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "XDG_RUNTIME_DIR", "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                     "XDG_CACHE_HOME"):
            os.environ[name] = env[name]
        start_window_manager(processes, env, work)
        speech, orca = start_orca(processes, env, work, here)
        processes.adopt(bus.registry_pid())

        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        del program_env["AT_SPI_BUS_ADDRESS"]
        mark = speech.mark()
        program = processes.start([os.path.abspath(options.program)], program_env, cwd=folder)
        said = speech.wait(mark, OPENING, STARTUP_SECONDS,
                           alive=lambda: program.poll() is None and orca.poll() is None)
        log(f"opening: {said}")
        keyboard = Keyboard(env, speech)
        if options.explore:
            for chord in options.explore.split():
                mark = speech.mark()
                keyboard.press(chord)
                said = speech.wait(mark, ["$^"], 3)
                log(f"{chord} -> {focus_of(program.pid)}: {said}")
            return 0
        failures = []
        if not matches_in_order(said, OPENING):
            failures.append(f"opening: wanted {OPENING}, heard {said}")
        if speech.cut_off(mark):
            failures.append(f"opening: cut off before it was said: {speech.cut_off(mark)}")
        for entry in KEYS:
            if program.poll() is not None:
                raise Failure(f"the program ended, status {program.returncode}")
            focus = focus_of(program.pid)
            if entry["before"] is not None and focus != entry["before"]:
                failures.append(f"{entry['keys']}: focus before is {focus!r}, "
                                f"not {entry['before']!r}")
            mark = speech.mark()
            for chord in entry["keys"].split():
                keyboard.press(chord)
            said = speech.wait(mark, entry["speech"], SPEECH_SECONDS)
            focus = focus_of(program.pid)
            verdict = "ok"
            if not matches_in_order(said, entry["speech"]):
                verdict = "FAIL"
                failures.append(f"{entry['keys']}: wanted {entry['speech']}, heard {said}")
            # Both the focus and the card are heard whole: nothing but a key of the row
            # stops speech while they are said.
            cut = speech.cut_off(mark)
            if cut:
                verdict = "FAIL"
                failures.append(f"{entry['keys']}: cut off before it was said: {cut}")
            for expression in entry["absent"]:
                if any(re.search(expression, s) for s in said):
                    verdict = "FAIL"
                    failures.append(f"{entry['keys']}: heard {expression!r} in {said}")
            for expression in entry["once"]:
                times = sum(1 for s in said if re.search(expression, s))
                if times != 1:
                    verdict = "FAIL"
                    failures.append(f"{entry['keys']}: heard {expression!r} {times} times, "
                                    f"not once, in {said}")
            if entry["after"] is not None and focus != entry["after"]:
                verdict = "FAIL"
                failures.append(f"{entry['keys']}: focus after is {focus!r}, "
                                f"not {entry['after']!r}")
            log(f"{verdict}: {entry['before']} + {entry['keys']} -> {focus}: {said}")
        for failure in failures:
            log("FAIL: " + failure)
        return 1 if failures else 0
    finally:
        processes.end_all()


if __name__ == "__main__":
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        sys.exit(1)
