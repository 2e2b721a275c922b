#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The main window as a screen reader meets it: over the desktop's accessibility bus.

Starts, all private to this run: an X server (Xvfb), a D-Bus session bus, the
accessibility bus launcher (which brings the accessibility bus and its registry),
and the program over a fresh sample catalogue. Then it reads the window's tree
through AT-SPI, as a screen reader does, and finds every control by its name and
role; it presses the navigation bar's Next arrow through AT-SPI's action interface
and waits to hear the card picture's description change to the new card's name;
it presses the toolbar's Basic button the same way and waits to see it pressed and
to hear the bar take the selection's caption.

Every wait is bounded. Everything started here is ended here, whatever happens.
A missing tool or module is a failure, never a skip.

  a11y_bus_check.py --program PATH --make-catalogue PATH --work DIR [--dump]
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import time
import warnings

# A bound, not a wait: every start is waited for only until it is ready, or until its
# process ends. A machine shared by many builds may take minutes; a quiet one takes a second.
STARTUP_SECONDS = 180
EVENT_SECONDS = 10


class Failure(Exception):
    pass


def log(text):
    print(text, flush=True)


# ---------------------------------------------------------------------------
# Processes: each one started here is remembered, and so is whatever it started
# (the bus launcher starts a bus, the bus starts the registry).


def _end_with_parent():
    """In a child before it runs: end it when this script ends, even by SIGKILL."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


class Processes:
    def __init__(self):
        self.started = []
        self.adopted = []
        self.cleanups = []

    def on_end(self, cleanup):
        """Runs cleanup once everything started here has ended."""
        self.cleanups.append(cleanup)

    def adopt(self, pid):
        """A process started on our behalf that is not our descendant (bus activation)."""
        if pid and pid != os.getpid():
            self.adopted.append(pid)

    def start(self, command, env, **options):
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                   preexec_fn=_end_with_parent, **options)
        self.started.append(process)
        return process

    @staticmethod
    def _descendants(root):
        children = {}
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open(f"/proc/{entry}/stat", "rb") as stat:
                    fields = stat.read().rsplit(b")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append(int(entry))
            except (OSError, IndexError, ValueError):
                continue
        found, queue = [], [root]
        while queue:
            for child in children.get(queue.pop(), []):
                found.append(child)
                queue.append(child)
        return found

    def end_all(self):
        # Taken before anything ends: an orphan would no longer show whose it was.
        others = [pid for pid in self._descendants(os.getpid()) + self.adopted
                  if pid not in {p.pid for p in self.started}]
        # The X server last, so that no client of it is left to complain.
        for process in reversed(self.started[1:]):
            if process.poll() is None:
                process.terminate()
        for pid in others:
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        for process in reversed(self.started[1:]):
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for process in self.started[:1]:
            if process.poll() is None:
                process.terminate()
            try:
                process.wait(timeout=max(0.1, deadline - time.monotonic()))
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        for pid in others:
            while time.monotonic() < deadline and os.path.exists(f"/proc/{pid}"):
                try:
                    os.waitpid(pid, os.WNOHANG)
                except ChildProcessError:
                    pass
                time.sleep(0.05)
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        for cleanup in self.cleanups:
            cleanup()


def read_line_from(fd, seconds, what):
    """The first line written to fd, or a failure after seconds."""
    deadline = time.monotonic() + seconds
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0:
            raise Failure(f"{what} did not start within {seconds} s")
        ready, _, _ = select.select([fd], [], [], left)
        if ready:
            chunk = os.read(fd, 4096)
            if not chunk:
                raise Failure(f"{what} ended before it was ready")
            data += chunk
    return data.split(b"\n", 1)[0].decode().strip()


def find_tool(name, folders=()):
    for folder in folders:
        path = os.path.join(folder, name)
        if os.access(path, os.X_OK):
            return path
    path = shutil.which(name)
    if not path:
        raise Failure(f"{name} is missing (install the packages of scripts/debian-packages.txt)")
    return path


def wait_until(condition, seconds, what, watched=()):
    """Waits for condition to give something; fails at once when one of the watched
    processes (name: Popen) ends first, since then it never will."""
    from gi.repository import GLib
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        result = condition()
        if result:
            return result
        for name, process in dict(watched).items():
            if process.poll() is not None:
                raise Failure(f"{what}: {name} ended first, status {process.returncode}")
        time.sleep(0.05)
    raise Failure(f"{what} within {seconds} s")


# ---------------------------------------------------------------------------
# The private desktop.


def hold_display(processes, display, pid):
    """Locks the display number Xvfb chose, as an X server started on a fixed number locks
    its own: Xvfb takes the first number whose socket is free but, choosing it itself, writes
    no lock file, so a server started later with that number (or a wrapper that looks for a
    free one by the lock files) would take the run's display from under it. The lock names
    Xvfb's process, so it is stale, and taken over, once Xvfb is gone; it is removed at the
    end while it is still the run's."""
    lock = f"/tmp/.X{display}-lock"
    try:
        handle = os.open(lock, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o444)
    except FileExistsError:
        try:
            with open(lock, encoding="ascii") as file:
                owner = int(file.read().strip())
        except (OSError, ValueError):
            owner = None
        if owner is not None and owner != pid and os.path.exists(f"/proc/{owner}"):
            raise Failure(f"display :{display}, which Xvfb chose, is also claimed by process "
                          f"{owner}")
        return
    text = f"{pid:10d}\n"
    os.write(handle, text.encode("ascii"))
    os.close(handle)

    def release():
        try:
            with open(lock, encoding="ascii") as file:
                if file.read() == text:
                    os.unlink(lock)
        except OSError:
            pass

    processes.on_end(release)


def start_desktop(processes, work):
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "HOME": os.path.join(work, "home"),
        "XDG_RUNTIME_DIR": os.path.join(work, "run"),
        "XDG_CONFIG_HOME": os.path.join(work, "home", ".config"),
        "XDG_DATA_HOME": os.path.join(work, "home", ".local", "share"),
        "XDG_CACHE_HOME": os.path.join(work, "home", ".cache"),
        "LC_ALL": "C.UTF-8",
    }
    os.makedirs(env["HOME"], exist_ok=True)
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)

    xvfb = find_tool("Xvfb")
    read_end, write_end = os.pipe()
    # No key repeats: on a loaded machine a key held down between the steps of a chord
    # would repeat, and its repeats reach a screen reader as the key let go (orca's own
    # modifier, the keypad's Insert, is no X modifier and repeats).
    processes.start([xvfb, "-displayfd", str(write_end), "-nolisten", "tcp", "-r",
                     "-screen", "0", "1024x768x24"],
                    env, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                    stderr=subprocess.DEVNULL)
    os.close(write_end)
    display = read_line_from(read_end, STARTUP_SECONDS, "Xvfb")
    os.close(read_end)
    hold_display(processes, display, processes.started[-1].pid)
    env["DISPLAY"] = ":" + display

    dbus = find_tool("dbus-daemon")
    read_end, write_end = os.pipe()
    # Listening in the run's own folder, not in /tmp as a desktop's session bus does.
    processes.start([dbus, "--session", "--nofork", f"--print-address={write_end}",
                     f"--address=unix:dir={env['XDG_RUNTIME_DIR']}"],
                    env, pass_fds=(write_end,))
    os.close(write_end)
    env["DBUS_SESSION_BUS_ADDRESS"] = read_line_from(read_end, STARTUP_SECONDS, "dbus-daemon")
    os.close(read_end)

    launcher = find_tool("at-spi-bus-launcher",
                         ("/usr/libexec", "/usr/lib/at-spi2-core", "/usr/lib/at-spi2"))
    launched = processes.start([launcher, "--launch-immediately"], env)

    # The accessibility bus's address, asked of the launcher on the session bus.
    from gi.repository import Gio, GLib
    session = Gio.DBusConnection.new_for_address_sync(
        env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def address():
        try:
            owner = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                      "org.freedesktop.DBus", "NameHasOwner",
                                      GLib.Variant("(s)", ("org.a11y.Bus",)),
                                      None, Gio.DBusCallFlags.NONE, 2000, None)
            if not owner.unpack()[0]:
                return None
            reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                      "GetAddress", None, None, Gio.DBusCallFlags.NONE,
                                      2000, None)
            return reply.unpack()[0] or None
        except GLib.Error:
            return None

    env["AT_SPI_BUS_ADDRESS"] = wait_until(address, STARTUP_SECONDS,
                                           "the accessibility bus did not come up",
                                           {"at-spi-bus-launcher": launched})
    session.close_sync(None)
    return env


# ---------------------------------------------------------------------------
# Reading the tree.


def registry_pid():
    """The registry daemon's process, which the accessibility bus started for us."""
    from gi.repository import Gio, GLib
    try:
        bus = Gio.DBusConnection.new_for_address_sync(
            os.environ["AT_SPI_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                              "org.freedesktop.DBus", "GetConnectionUnixProcessID",
                              GLib.Variant("(s)", ("org.a11y.atspi.Registry",)),
                              None, Gio.DBusCallFlags.NONE, 2000, None)
        bus.close_sync(None)
        return reply.unpack()[0]
    except GLib.Error:
        return None


def states_of(node):
    from gi.repository import Atspi
    states = node.get_state_set()
    names = []
    for state in ("checked", "pressed", "checkable", "enabled", "sensitive", "focusable",
                  "focused", "editable", "read_only", "showing"):
        value = getattr(Atspi.StateType, state.upper(), None)
        if value is not None and states.contains(value):
            names.append(state.replace("_", "-"))
    return names


def labelled(node):
    """True when another object is this one's label."""
    from gi.repository import Atspi
    try:
        return any(relation.get_relation_type() == Atspi.RelationType.LABELLED_BY
                   for relation in node.get_relation_set())
    except Exception:  # an object gone while it was read
        return False


def describe(node):
    return {
        "role": node.get_role_name(),
        "name": node.get_name() or "",
        "description": node.get_description() or "",
        "states": states_of(node),
        "labelled": labelled(node),
        "node": node,
    }


def walk(node, depth=0, found=None):
    found = [] if found is None else found
    entry = describe(node)
    entry["depth"] = depth
    found.append(entry)
    # A picker's list holds every card name of the selection: not controls of the window.
    if entry["role"] == "combo box":
        return found
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            walk(child, depth + 1, found)
    return found


# ---------------------------------------------------------------------------
# What a screen reader must find: role, name, and the states that matter.
# Every control of the main window.

ARROWS = ("First card", "Previous card", "Next card", "Last card")
CAUGHT_ARROWS = tuple(f"{arrow} of Caught Recordset" for arrow in ARROWS)
TOOLBAR = (
    ("Basic", "Show Only Basic Pokemon"),
    ("Stage 1", "Show Only Stage 1 Pokemon"),
    ("Stage 2", "Show Only Stage 2 Pokemon"),
    ("Base Set", "Base Set Pokemon Cards"),
    ("Jungle Set", "Jungle Set Pokemon Cards"),
    ("Fossil Set", "Fossil Set Pokemon Cards"),
    ("Trainer", "Trainer Cards"),
    ("Other Cards", "Assorted (Energy, Japanese, etc)"),
    ("Full Zelviro", "Show All Pokemon Cards"),
)
# The captions above the value boxes, each its box's label; the boxes read as their values.
CAPTIONS = ("Name", "Evolves From", "Element", "Type", "Zelviro #", "Techniques",
            "Other Techniques", "Evolution", "Stage", "Evolves at", "Rarity", "Card Set",
            "Hit Points", "Height", "Weight", "Card Index")
# The sample catalogue's first card, as its value boxes show it.
FIRST_CARD_VALUES = ("Alakazam", "BASE", "80", "1/102")


def expected_controls():
    """(role, name, description or None, states it has, states it lacks)"""
    rows = []
    for caption, tip in TOOLBAR:
        pressed = caption == "Full Zelviro"
        rows.append(("radio button", caption, tip, ["checked"] if pressed else ["enabled"],
                     [] if pressed else ["checked"]))
    rows.append(("tool bar", "Selections", None, [], []))
    for name in CAPTIONS:
        rows.append(("label", name, None, [], []))
    for value in FIRST_CARD_VALUES:
        rows.append(("label", value, None, [], []))
    for name in ("Poke - Facts", "PokeMon Power or Attack", "Additional Attack"):
        rows.append(("text", name, None, ["read-only", "focusable"], []))
    # Greyed and empty on the first card: its caption names it, and it is unavailable.
    rows.append(("text", "", "unavailable", ["focusable"], ["enabled"]))
    rows.append(("image", "Card picture", None, [], []))
    rows.append(("panel", "Pokemon Info", None, [], []))
    rows.append(("panel", "TCG Card Info", None, [], []))
    rows.append(("tool bar", "Full Zelviro", None, ["enabled"], []))
    rows.append(("tool bar", "Caught Recordset", None, [], ["enabled"]))
    for name in ARROWS:
        rows.append(("push button", name, None, ["enabled"], []))
    for name in CAUGHT_ARROWS:
        rows.append(("push button", name, None, [], ["enabled"]))
    rows.append(("combo box", FIRST_CARD_VALUES[0], None, ["focusable"], []))
    rows.append(("check box", "", None, ["focusable"], []))
    rows.append(("push button", "Exit", None, ["focusable"], []))
    return rows


def check_tree(tree):
    problems = []
    used = set()
    for role, name, description, has, lacks in expected_controls():
        match = None
        for index, entry in enumerate(tree):
            if index in used or entry["role"] != role or entry["name"] != name:
                continue
            if description is not None and entry["description"] != description:
                continue
            if any(s not in entry["states"] for s in has) or any(s in entry["states"] for s in lacks):
                continue
            match = index
            break
        if match is None:
            near = [(e["role"], e["description"], e["states"]) for e in tree if e["name"] == name]
            problems.append(f"no {role} named {name!r}"
                            + (f" with description {description!r}" if description else "")
                            + (f" having {has}" if has else "")
                            + (f" lacking {lacks}" if lacks else "")
                            + (f"; found by that name: {near}" if near else "; nothing by that name"))
        else:
            used.add(match)
    # A control without a name is one a screen reader cannot tell apart.
    for entry in tree:
        if entry["role"] in ("push button", "radio button", "check box", "combo box", "text",
                             "image") and not entry["name"] and not entry["labelled"] \
                and "showing" in entry["states"]:
            problems.append(f"a {entry['role']} without a name")
    return problems


def press(node):
    """What a screen reader does to press a button: its Press action."""
    from gi.repository import Atspi
    with warnings.catch_warnings():
        # Deprecated in the bindings, with nothing in their place in this version.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i)
                 for i in range(Atspi.Action.get_n_actions(node))]
    if "Press" not in names:
        raise Failure(f"{node.get_name()!r} offers no Press action, only {names}")
    Atspi.Action.do_action(node, names.index("Press"))


def find(tree, role, name, **states):
    for entry in tree:
        if entry["role"] == role and entry["name"] == name:
            if all((state in entry["states"]) == wanted for state, wanted in states.items()):
                return entry
    raise Failure(f"no {role} named {name!r} with {states}")


# ---------------------------------------------------------------------------


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--make-catalogue", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--dump", action="store_true", help="print the tree and stop")
    options = parser.parse_args()

    try:
        import gi
        # Only looked for here: loaded once this process is on the private buses alone.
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

    processes = Processes()
    try:
        env = start_desktop(processes, work)
        # This process is a client of the same private buses, and of no other.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                     "XDG_RUNTIME_DIR"):
            os.environ[name] = env[name]
        from gi.repository import Atspi

        # The program finds the accessibility bus as a desktop program does, through the
        # session bus (Qt 6.4 does not join it when given its address directly).
        program_env = dict(env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        if os.environ.get("QT_LOGGING_RULES"):
            program_env["QT_LOGGING_RULES"] = os.environ["QT_LOGGING_RULES"]
        del program_env["AT_SPI_BUS_ADDRESS"]
        program = processes.start([os.path.abspath(options.program)], program_env, cwd=folder)

        def window():
            if program.poll() is not None:
                raise Failure(f"the program ended early, status {program.returncode}")
            desktop = Atspi.get_desktop(0)
            for index in range(desktop.get_child_count()):
                application = desktop.get_child_at_index(index)
                try:
                    if application is None or application.get_process_id() != program.pid:
                        continue
                    for child in range(application.get_child_count()):
                        frame = application.get_child_at_index(child)
                        if frame is not None and frame.get_name() == "Zelviro TCG":
                            tree = walk(frame)
                            # The window is built when its picker is there.
                            if any(e["role"] == "combo box" for e in tree):
                                return frame
                except Exception:  # a half-registered application: ask again
                    continue
            return None

        try:
            frame = wait_until(window, STARTUP_SECONDS,
                               "the main window did not appear on the accessibility bus")
        except Failure:
            desktop = Atspi.get_desktop(0)
            seen = []
            for index in range(desktop.get_child_count()):
                application = desktop.get_child_at_index(index)
                try:
                    seen.append((application.get_name(), application.get_process_id(),
                                 [application.get_child_at_index(i).get_name()
                                  for i in range(application.get_child_count())]))
                except Exception as error:  # what could not be read is said as such
                    seen.append(repr(error))
            log(f"applications on the bus: {seen}; the program is {program.pid}")
            raise
        finally:
            processes.adopt(registry_pid())
        tree = walk(frame)
        if options.dump:
            for entry in tree:
                log("  " * entry["depth"] + f"{entry['role']} {entry['name']!r} "
                    f"{entry['description']!r} {entry['states']}")
            return 0

        problems = check_tree(tree)
        for problem in problems:
            log("FAIL: " + problem)
        if problems:
            return 1
        log(f"found all {len(expected_controls())} controls by name and role")

        # Moving the card: the picture's description follows, and a listener hears it.
        heard = []

        def on_event(event):
            heard.append((event.type, event.source.get_name() if event.source else "",
                          event.source.get_description() if event.source else ""))

        # The program learns of a new listener through the registry, a moment later, and
        # sends events only from then on: the name listener is registered first, so that
        # once a description change is heard, both are known.
        listener = Atspi.EventListener.new(on_event)
        listener.register("object:property-change:accessible-name")
        listener.register("object:property-change:accessible-description")

        picture = find(tree, "image", "Card picture")["node"]
        first = picture.get_description()
        # The Name value box reads as the name it shows.
        shown = [e["name"] for e in tree if e["role"] == "label"]
        if first == "" or first not in shown:
            raise Failure(f"the picture describes {first!r}, the labels read {shown!r}")
        next_arrow = find(tree, "push button", "Next card", enabled=True)["node"]

        def moved(before):
            now = picture.get_description()
            if now and now != before and any(d == now for _, n, d in heard
                                             if n == "Card picture"):
                return now
            return None

        # Each press moves on a card; until the program knows of the listener a move goes
        # unheard, so a few presses are allowed, each given a while to be heard.
        before, second = first, None
        for _ in range(5):
            press(next_arrow)
            try:
                second = wait_until(lambda: moved(before), EVENT_SECONDS / 5, "")
                break
            except Failure:
                before = picture.get_description()
        if second is None:
            raise Failure(f"no description change of the card picture was heard after five "
                          f"presses of Next (heard {heard})")
        log(f"heard the card picture change from {before!r} to {second!r}")

        # The same by the keyboard, as a user without a mouse moves: the window takes the
        # focus as a screen reader gives it (the toolbar's first tab stop), and Alt+Right,
        # the next-card key, typed through the X server moves the card; the change is heard.
        toolbar_button = find(tree, "radio button", "Full Zelviro")["node"]
        if not Atspi.Component.grab_focus(toolbar_button):
            raise Failure("the toolbar's Full Zelviro button did not take the focus")
        wait_until(lambda: "focused" in describe(toolbar_button)["states"] or None, EVENT_SECONDS,
                   "the toolbar's Full Zelviro button does not read focused")
        alt = 1 << 3  # Mod1, the Alt key's modifier
        right = 0xFF53  # the Right key's keysym
        before_key = picture.get_description()
        Atspi.generate_keyboard_event(alt, None, Atspi.KeySynthType.LOCKMODIFIERS)
        try:
            Atspi.generate_keyboard_event(right, None, Atspi.KeySynthType.SYM)
        finally:
            Atspi.generate_keyboard_event(alt, None, Atspi.KeySynthType.UNLOCKMODIFIERS)
        third = wait_until(lambda: moved(before_key), EVENT_SECONDS,
                           f"no change of the card picture was heard after Alt+Right "
                           f"(heard {heard})")
        log(f"heard the card picture change from {before_key!r} to {third!r} after Alt+Right")

        # A selection by the toolbar's Press action: the button reads pressed, the one
        # before released, and the bar is heard to take the selection's caption.
        basic = find(tree, "radio button", "Basic")["node"]
        full = find(tree, "radio button", "Full Zelviro")["node"]
        press(basic)

        def selected():
            return ("checked" in describe(basic)["states"]
                    and "checked" not in describe(full)["states"]
                    and any(n == "Basic Pokemon" for t, n, _ in heard
                            if t == "object:property-change:accessible-name"))

        wait_until(selected, EVENT_SECONDS,
                   f"the Basic button did not read pressed, or the bar was not heard to take "
                   f"the caption \"Basic Pokemon\" (heard {heard})")
        log("heard the bar take the caption 'Basic Pokemon' after pressing 'Basic'")
        for kind in ("accessible-description", "accessible-name"):
            listener.deregister("object:property-change:" + kind)
        return 0
    finally:
        processes.end_all()


if __name__ == "__main__":
    # A test runner's SIGTERM ends the run through the clean-up above.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit(1))
    try:
        sys.exit(main())
    except Failure as failure:
        print(f"FAIL: {failure}", file=sys.stderr, flush=True)
        sys.exit(1)
