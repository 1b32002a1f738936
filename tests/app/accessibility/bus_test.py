# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind student's experiment through the real accessibility bus.

Runs the program on a private X display with a private D-Bus session, whose
accessibility bus (at-spi2-core) the program's Qt bridge joins, and reads what
a screen reader reads there with libatspi: the roles, names, values and
states of the controls a student uses, and the events the program sends as
the student works with the keyboard alone (xdotool types the keys).

Usage: dbus-run-session -- python3 bus_test.py PROGRAM SUPERVISOR-TOOL
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM, TOOL = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
WAIT = 20.0  # seconds a step may take on a busy machine, at most

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what, flush=True)
    return condition


# ---- Reading the bus ---------------------------------------------------------


class Event:
    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.data = event.any_data if isinstance(event.any_data, (str, int, float)) else None
        source = event.source
        self.name = safe(lambda: source.get_name()) or ""
        self.role = safe(lambda: source.get_role_name()) or ""
        self.source = source

    def __repr__(self):
        return f"{self.type} {self.role} '{self.name}' {self.detail1} {self.data!r}"


def safe(read):
    try:
        return read()
    except GLib.Error:
        return None


events = []
last_focus = [None]  # where the focus went last, as a screen reader follows it


def heard(event):
    told = Event(event)
    events.append(told)
    if told.type == "object:state-changed:focused" and told.detail1 == 1:
        last_focus[0] = told.source


listener = Atspi.EventListener.new(heard)
for kind in (
    "object:state-changed:focused",
    "object:state-changed:showing",
    "object:state-changed:checked",
    "object:text-changed:insert",
    "object:text-changed:delete",
    "object:property-change:accessible-value",
    "object:property-change:accessible-description",
):
    listener.register(kind)


def pump(seconds=0.05):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.01)


def wait_for(what, test, seconds=WAIT):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = test()
        if found:
            return found
    check(False, "waited in vain for " + what)
    return None


def role(obj):
    return safe(lambda: obj.get_role_name()) or ""


def name(obj):
    return safe(lambda: obj.get_name()) or ""


def states(obj):
    obj.clear_cache()
    state_set = safe(lambda: obj.get_state_set())
    return state_set


def has(obj, state):
    state_set = states(obj)
    return bool(state_set) and state_set.contains(state)


def children(obj):
    count = safe(lambda: obj.get_child_count()) or 0
    return [c for c in (safe(lambda i=i: obj.get_child_at_index(i)) for i in range(count)) if c]


def walk(obj):
    yield obj
    for child in children(obj):
        yield from walk(child)


def labelled_by(obj):
    names = []
    for relation in safe(lambda: obj.get_relation_set()) or []:
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            names += [name(relation.get_target(i)) for i in range(relation.get_n_targets())]
    return names


def spoken_name(obj):
    """The name a screen reader says: a list's comes from its label."""
    if role(obj) == "combo box":
        return ", ".join(labelled_by(obj))
    return name(obj)


def value(obj):
    if not obj or "Value" not in (safe(lambda: obj.get_interfaces()) or []):
        return None
    return safe(lambda: Atspi.Value.get_current_value(obj))


def application():
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        for window in children(app):
            if "Orvane 3" in name(window):
                return app
    return None


def active_window():
    for window in children(app):
        if has(window, Atspi.StateType.ACTIVE) or has(window, Atspi.StateType.SHOWING):
            if "Orvane 3 -" in name(window) and has(window, Atspi.StateType.VISIBLE):
                return window
    return None


def focused():
    return last_focus[0]


def find(window, wanted_name, wanted_role=None, showing=True):
    for obj in walk(window):
        if name(obj) == wanted_name and (wanted_role is None or role(obj) == wanted_role):
            if not showing or has(obj, Atspi.StateType.SHOWING):
                return obj
    return None


def notices():
    return [e.name for e in events if e.type.startswith("object:state-changed:showing")
            and e.role == "notification" and e.detail1 == 1]


# ---- Driving the keyboard ----------------------------------------------------


def x(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, env=environment, capture_output=True)


def focus_program():
    """The X focus on the program's visible screen, as a window manager would set it."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Tevra - Orvane 3"],
                           env=environment, capture_output=True, text=True).stdout.split()
    if found:
        subprocess.run(["xdotool", "windowfocus", "--sync", found[-1]], env=environment,
                       capture_output=True)


def key(*keys):
    focus_program()
    for k in keys:
        x("key", "--delay", "40", k)
        pump(0.15)


def type_text(text):
    focus_program()
    x("type", "--delay", "60", text)
    pump(0.3)


def focus_is(wanted, wanted_role=None, seconds=WAIT):
    def test():
        obj = focused()
        if obj and spoken_name(obj) == wanted and (wanted_role is None or role(obj) == wanted_role):
            return obj
        return None

    obj = wait_for(f"the focus on '{wanted}'", test, seconds)
    if not obj:
        now = focused()
        print("  focus is on", role(now) if now else None, repr(spoken_name(now)) if now else None)
    return obj


def focus_moves():
    return len([e for e in events if e.type == "object:state-changed:focused" and e.detail1 == 1])


def tab_to(wanted, most=40):
    """Tab on until the focus is on `wanted`; each Tab waits until the bus told
    where the focus went, so that none goes past it."""
    for _ in range(most):
        obj = focused()
        if obj and spoken_name(obj) == wanted:
            return obj
        before = focus_moves()
        key("Tab")
        end = time.monotonic() + 5
        while focus_moves() == before and time.monotonic() < end:
            pump()
    return focus_is(wanted, seconds=1)


def controls_speak(window, what):
    """Every control a student can reach says what it is and what it is called."""
    silent = []
    for obj in walk(window):
        if not (has(obj, Atspi.StateType.FOCUSABLE) and has(obj, Atspi.StateType.SHOWING)):
            continue
        if role(obj) == "table cell":
            continue  # data: an empty cell is said as blank
        if role(obj) in ("filler", "frame", "unknown", "invalid") or not spoken_name(obj):
            silent.append(f"{role(obj)} '{spoken_name(obj)}'")
    check(not silent, f"{what}: controls without role or name: {silent}")


# ---- The program on a private display ----------------------------------------

work = tempfile.mkdtemp(prefix="orvane3-bus-")
os.mkdir(os.path.join(work, "Sessions"))
read_fd, write_fd = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1024x768x24",
                         "-nolisten", "tcp"], pass_fds=[write_fd], stdin=subprocess.DEVNULL,
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
os.close(write_fd)
display = os.read(read_fd, 16).decode().strip()
environment = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", LANG="C.UTF-8",
                   LANGUAGE="en")
environment.pop("QT_SCALE_FACTOR", None)
program = None

try:
    subprocess.run([TOOL, "demo"], cwd=work, env=environment, check=True, capture_output=True)
    program = subprocess.Popen([PROGRAM], cwd=work, env=environment, stdin=subprocess.DEVNULL)
    Atspi.init()
    app = wait_for("the program on the bus", application)
    if not app:
        sys.exit(1)

    # -- Session control: reference, password, login -----------------------------
    focus_is("Session reference", "text", seconds=30)  # after the splash
    window = active_window()
    controls_speak(window, "session control, logged out")
    type_text("DEMO")
    key("Return")
    password = focus_is("Password", "password text")

    events.clear()
    typed = "Qz9x"
    type_text(typed)
    shown = safe(lambda: Atspi.Text.get_text(password, 0, -1)) or ""
    check(not any(c in shown for c in typed), f"a password's text is read as it is: {shown!r}")
    key("BackSpace", "BackSpace", "BackSpace", "BackSpace")
    pump(0.5)
    changes = [e for e in events if e.type.startswith("object:text-changed") and e.role == "password text"]
    check(len(changes) >= 8, f"a password's changes are told (as stars): {changes}")
    leaked = [e for e in changes if isinstance(e.data, str) and any(c in e.data for c in typed)]
    check(not leaked, f"the password's characters reach the bus: {leaked}")
    check(all(set(e.data or "") <= {"*"} for e in changes), f"a password shows as stars: {changes}")

    key("Return")  # on to Supervisor Login
    key("Tab")
    focus_is("Student Login", "push button")
    key("space")
    material = focus_is("Sample", "combo box")  # the focus goes to the work, not to About
    window = active_window()
    controls_speak(window, "session control, logged in")
    for step in ("stock solution", "dilution", "spectrum"):
        for caption in ("Go", "View", "Delete"):
            check(find(window, f"{caption} — {step}", "push button") is not None,
                  f"a button named '{caption} — {step}'")
    check(labelled_by(find(window, "01", "combo box") or window) == ["Measurement number (01 to 10)"],
          "the measurement list is labelled by its label")

    # One arrow in the material list: the focus stays, the new material is said.
    events.clear()
    before = name(material)
    key("Down")
    pump(0.5)
    moves = [e for e in events if e.type == "object:state-changed:focused"]
    check(not moves, f"an arrow in the material list moves no focus: {moves}")
    check(name(focused() or window) != before, "the list says the material chosen")
    key("Up")
    focus_is("Sample", "combo box")

    # -- Bench: a dilution for measurement 02, the level in words -----------------
    tab_to("Measurement number (01 to 10)")
    key("Down")
    tab_to("Go — dilution")
    key("space")
    focus_is("Dilution flask size", "combo box")
    window = active_window()
    controls_speak(window, "bench")
    key("Down", "Down", "Tab", "space")  # a flask, OK
    focus_is("Pipette volume", "combo box")
    key("Down", "Down", "Tab", "space")  # a pipette, OK
    focus_is("Add solvent", "push button")
    events.clear()
    key("space")
    said = wait_for("the level said while solvent runs in",
                    lambda: [n for n in notices() if "below the mark" in n])
    flask = find(active_window(), "Flask view")
    description = safe(lambda: flask.get_description()) or ""
    check("below the mark" in description, f"the flask view describes the level: {description!r}")
    check(not any("%" in n for n in notices()) and "%" not in description,
          f"the level is never told as a percentage: {notices()}")
    key("Tab")
    focus_is("Stop", "push button")
    key("space")
    tab_to("Return")
    key("space")  # nothing saved

    # -- Spectrometer: reference and sample, with the scan view ---------------------
    tab_to("Measurement number (01 to 10)")
    key("Up")  # back to measurement 01: made, not measured
    tab_to("Go — spectrum")
    key("space")
    window = wait_for("the spectrometer", lambda: (w := active_window()) and "Measurement" in name(w) and w)
    controls_speak(window, "spectrometer")
    for lamp in ("Ultraviolet", "Visible"):
        tab_to(lamp)
        key("space")
    tab_to("Load Reference")
    events.clear()
    key("space")
    wait_for("the reference loaded is said", lambda: [n for n in notices() if n.startswith("Loaded")])
    focus_is("Wavelength Scan", "push button")
    key("space")
    scan = focus_is("Scan", "push button")
    window = active_window()
    panel = scan
    while panel and not (role(panel) == "panel" and name(panel)):
        panel = safe(lambda: panel.get_parent())
    check(panel is not None and name(panel) == "Wavelength scan", "the scan view is a named panel")
    check(find(window, "Load Sample") is None, "the covered main panel is not offered")
    controls_speak(window, "scan view")
    events.clear()
    key("space")
    wait_for("the end of the scan said", lambda: "Scan complete" in notices())

    cursor = tab_to("Move cursor")
    check(role(cursor) == "slider", f"'Move cursor' is a slider: {role(cursor)}")
    start = value(cursor)
    check(start is not None and 200 <= start <= 800, f"'Move cursor' reads the wavelength: {start}")
    events.clear()
    key("Right")
    told = wait_for("the cursor's new value told",
                    lambda: [e for e in events if e.type.startswith("object:property-change:accessible-value")
                             and e.name == "Move cursor"])
    check(value(cursor) == start + 0.5, f"one step is 0.5 nm: {start} to {value(cursor)}")
    check("Abs" in (safe(lambda: cursor.get_description()) or ""), "the readouts follow the cursor")
    plot = find(window, "Spectrum plot")
    check(plot is not None and role(plot) == "slider" and value(plot) == start + 0.5,
          "the plot reads the cursor's wavelength")

    tab_to("Save and Return")
    key("space")  # the reference is the baseline
    focus_is("Load Sample", "push button")
    events.clear()
    key("space")
    wait_for("the sample loaded is said", lambda: [n for n in notices() if "Congo red" in n])
    focus_is("Wavelength Scan")
    key("space")
    focus_is("Scan")
    events.clear()
    key("space")
    wait_for("the end of the sample scan said", lambda: "Scan complete" in notices())
    tab_to("Save and Return")
    key("space")
    window = wait_for("back at session control",
                      lambda: (w := active_window()) and "Session Control" in name(w) and w)
    if window:
        view = find(window, "View — spectrum", "push button")
        check(view is not None and has(view, Atspi.StateType.ENABLED), "the spectrum is stored")

    # -- Results: the list's checks and the plot's cursor ----------------------------
    tab_to("Results")
    key("space")
    window = wait_for("the results", lambda: (w := active_window()) and "Results" in name(w) and w)
    controls_speak(window, "results")
    tab_to("Spectra")
    key("Down", "Up")
    events.clear()
    key("space")
    wait_for("a spectrum's check told",
             lambda: [e for e in events if e.type.startswith("object:state-changed:checked")])
    plot = tab_to("Spectra plot")
    check(role(plot) == "slider", "the results plot reads as a slider")
    first = value(plot)
    events.clear()
    key("Right")
    wait_for("the results cursor told",
             lambda: [e for e in events if e.type.startswith("object:property-change:accessible-value")])
    check(value(plot) == first + 0.5, f"the results cursor moves 0.5 nm: {first} to {value(plot)}")

    # -- Export: a box for every spectrum, named by it ---------------------------------
    tab_to("Return")
    key("space")
    wait_for("back at session control", lambda: (w := active_window()) and "Session Control" in name(w) and w)
    tab_to("Export")
    key("space")
    window = wait_for("the export screen", lambda: (w := active_window()) and "Export" in name(w) and w)
    if window:
        controls_speak(window, "export")
        box = find(window, "Congo red in water, measurement 01", "check box")
        check(box is not None and has(box, Atspi.StateType.ENABLED), "the new spectrum can be exported")
finally:
    if program:
        program.terminate()
        try:
            program.wait(10)
        except subprocess.TimeoutExpired:
            program.kill()
    xvfb.terminate()
    xvfb.wait()
    shutil.rmtree(work, ignore_errors=True)

if failures:
    print(f"{len(failures)} failed", flush=True)
    sys.exit(1)
print("all passed", flush=True)
