#!/usr/bin/python3
"""Drives the real program through the accessibility bus, as a user would, on a virtual display.

It makes a simulation file with kelvara-cli, opens it with File > Open, sets it up, opens each
dialog of the Options menu from its menu item, types refused values (checking the exact message
boxes) and then good ones; the edit-parameters dialog also by keys alone and from a click on a body
on the simulation page. Then Update Coordinates and Save, and the saved file is read back with
`kelvara-cli info`, an independent reader.

    tools/atspi-dialogs-check.py BUILD_DIR [--shots DIR]

Needs Xvfb, openbox, xdotool, dbus-run-session, at-spi2-core and python3-pyatspi. Runs in a
home folder of its own on display :62 (KELVARA_ATSPI_DISPLAY to change it). Exit 0 when every
check passed.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

DISPLAY = os.environ.get("KELVARA_ATSPI_DISPLAY", ":62")
INNER = "KELVARA_ATSPI_INNER"

failures = []
shots_dir = None
shot_number = 0


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def shot(name):
    """A screenshot of the whole display, when asked for."""
    global shot_number
    if shots_dir is None:
        return
    shot_number += 1
    path = os.path.join(shots_dir, "%02d-%s.png" % (shot_number, name))
    subprocess.run(["import", "-display", DISPLAY, "-window", "root", path], check=False)


# --- the accessibility tree ----------------------------------------------------------------------

def pyatspi_module():
    import pyatspi  # noqa: deferred until the session bus is ours

    return pyatspi


def wait_for(find, what, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        try:
            found = find()
        except Exception:  # the tree changes under us while windows come and go
            found = None
        if found:
            return found
        time.sleep(0.2)
    raise RuntimeError("timed out waiting for " + what)


def descendants(acc, depth=0):
    if acc is None or depth > 40:
        return
    yield acc
    try:
        count = acc.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from descendants(child, depth + 1)


def role(acc):
    try:
        return acc.getRoleName()
    except Exception:
        return ""


def showing(acc):
    pyatspi = pyatspi_module()
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def app():
    pyatspi = pyatspi_module()
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name.lower().startswith("kelvara"):
            return a
    return None


def find(name=None, roles=None, within=None, visible=True):
    root = within if within is not None else app()
    for acc in descendants(root):
        if name is not None and acc.name != name:
            continue
        if roles is not None and role(acc) not in roles:
            continue
        if visible and not showing(acc):
            continue
        return acc
    return None


def window(title):
    """A top-level window (dialog or frame) of the program by its title."""
    return find(title, ("dialog", "frame", "window", "alert"))


def centre(acc):
    pyatspi = pyatspi_module()
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, env=dict(os.environ, DISPLAY=DISPLAY))


def click(acc):
    x, y = centre(acc)
    xdotool("mousemove", str(x), str(y), "click", "1")
    time.sleep(0.3)


def press(acc):
    """The control's own action (a button's Press), as a screen reader would do it."""
    action = acc.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() in ("press", "click", "toggle", "activate"):
            action.doAction(i)
            time.sleep(0.3)
            return
    click(acc)


def type_into(edit, text):
    """Focus the edit, select what it holds and type over it with the keyboard."""
    click(edit)
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", text)
    time.sleep(0.2)


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return acc.name


def menu(path):
    """Clicks through the menu bar: path = ("&Options", "Change &G...") as the captions read. A
    menu that did not open (the click came while the window was still busy) is clicked again."""
    bar = wait_for(lambda: find(roles=("menu bar",)), "the menu bar")
    names = [caption.replace("&", "") for caption in path]
    for attempt in range(3):
        title = wait_for(lambda: find(names[0], ("menu", "menu item"), bar), "menu " + names[0])
        click(title)
        try:
            for name in names[1:]:
                item = wait_for(lambda: find(name, ("menu", "menu item", "check menu item")),
                                "menu item " + name, 5)
                click(item)
            return
        except RuntimeError:
            if attempt == 2:
                raise
            xdotool("key", "Escape", "Escape")
            time.sleep(1.0)


def message_box(expected_text, what):
    """The program's message box: its text must be `expected_text`; OK closes it."""
    box = wait_for(lambda: find_message_box(), "a message box for " + what)
    # The box holds its icon and one label, the message.
    shown = next((acc.name for acc in descendants(box)
                  if role(acc) == "label" and acc.name), None)
    shot("message-" + what.replace(" ", "-"))
    check(shown == expected_text, "%s: message %r (expected %r)" % (what, shown, expected_text))
    ok = wait_for(lambda: find("OK", ("push button",), box), "the message box's OK")
    press(ok)
    wait_for(lambda: not showing(box), "the message box to close")


def find_message_box():
    for caption in ("Error", "Warning", "Information"):
        box = find(caption, ("dialog", "alert", "frame", "window"))
        if box is not None:
            return box
    return None


def focused(acc):
    pyatspi = pyatspi_module()
    try:
        return acc.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:
        return False


def enabled(acc):
    pyatspi = pyatspi_module()
    try:
        return acc.getState().contains(pyatspi.STATE_ENABLED)
    except Exception:
        return False


def settles(condition, timeout=3.0):
    """True when the condition holds within the timeout (the program may be slow to answer)."""
    try:
        return bool(wait_for(condition, "", timeout))
    except RuntimeError:
        return False


def focus_in(dialog):
    """The control of the dialog that holds the keyboard focus."""
    return next((acc for acc in descendants(dialog) if focused(acc) and acc is not dialog), None)


def labelled(label, within):
    """The control a label names, found as a screen reader finds it: by the label's relation."""
    pyatspi = pyatspi_module()
    caption = find(label, ("label",), within)
    if caption is None:
        return None
    for relation in caption.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR and relation.getNTargets():
            return relation.getTarget(0)
    return None


def choose(combo, item):
    """Opens a drop-down list with the mouse and clicks one of its items."""
    click(combo)

    def open_item():
        for acc in descendants(combo):
            if role(acc) == "list" and showing(acc):
                return find(item, ("list item",), acc)
        return None

    entry = wait_for(open_item, "the list item " + item)
    click(entry)
    time.sleep(0.3)
    check(combo.name == item, "chose %r (%r)" % (item, combo.name))


def screen_pixels():
    """The whole display: (width, height, bytes of r, g, b per pixel, row by row)."""
    data = subprocess.run(["import", "-display", DISPLAY, "-window", "root", "-depth", "8",
                           "ppm:-"],
                          check=True, capture_output=True).stdout
    # P6, width, height, maximum, then the pixels after one white-space byte.
    fields, position = [], 0
    while len(fields) < 4:
        while data[position:position + 1].isspace():
            position += 1
        start = position
        while not data[position:position + 1].isspace():
            position += 1
        fields.append(data[start:position])
    return int(fields[1]), int(fields[2]), data[position + 1:]


def bodies_on_page(page, leave_out=()):
    """Where the bodies are drawn on the simulation page, as the eye finds them: the centres of
    the small lit patches on the black page (desktop coordinates), left to right. Rectangles in
    `leave_out` (the time read-out) are not looked at."""
    pyatspi = pyatspi_module()
    box = page.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    width, _, pixels = screen_pixels()
    lit = set()
    for y in range(box.y, box.y + box.height):
        for x in range(box.x, box.x + box.width):
            k = 3 * (y * width + x)
            if max(pixels[k], pixels[k + 1], pixels[k + 2]) > 60:
                if not any(l.x <= x < l.x + l.width and l.y <= y < l.y + l.height
                           for l in leave_out):
                    lit.add((x, y))
    patches = []
    while lit:
        todo = [lit.pop()]
        patch = []
        while todo:
            x, y = todo.pop()
            patch.append((x, y))
            for near in ((x + dx, y + dy) for dx in (-2, -1, 0, 1, 2) for dy in (-2, -1, 0, 1, 2)):
                if near in lit:
                    lit.remove(near)
                    todo.append(near)
        xs = [p[0] for p in patch]
        ys = [p[1] for p in patch]
        if max(xs) - min(xs) < 40 and max(ys) - min(ys) < 40:  # a body, not a frame or a text
            patches.append(((min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2))
    return sorted(patches)


def no_message_box(what):
    time.sleep(0.5)
    check(find_message_box() is None, what + ": no message box")


# --- the session ---------------------------------------------------------------------------------

SUN_AND_EARTH = {
    "bodies": [
        {"name": "Sun", "mass": "1.989E30", "radius": "696000", "position": ["0", "0", "0"],
         "velocity": ["0", "0", "0"]},
        {"name": "Earth", "mass": "5.97E24", "radius": "6371", "position": ["1.496E8", "0", "0"],
         "velocity": ["0", "29780", "0"]},
    ]
}


def run_session(build):
    program = os.path.join(build, "bin", "kelvara")
    cli = os.path.join(build, "bin", "kelvara-cli")
    work = tempfile.mkdtemp(prefix="kelvara-atspi-")
    home = os.path.join(work, "home")
    os.makedirs(home)
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_DATA_HOME=os.path.join(work, "data"), DISPLAY=DISPLAY,
               QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", LC_ALL="C.UTF-8")
    sim = os.path.join(work, "SunEarth.sim")
    bodies = os.path.join(work, "bodies.json")
    with open(bodies, "w") as f:
        json.dump(SUN_AND_EARTH, f)
    subprocess.run([cli, "create", bodies, "--out", sim], check=True, env=env)

    # The accessibility bus first, so that the program finds it when it starts.
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    kelvara = subprocess.Popen([program], env=env, cwd=work, stdout=subprocess.DEVNULL,
                               stderr=open(os.path.join(work, "kelvara.err"), "w"))
    try:
        drive(sim, work)
        saved = json.loads(subprocess.run([cli, "info", sim], check=True, env=env,
                                          capture_output=True, text=True).stdout)
        read_back(saved)
    finally:
        for p in (kelvara, wm, xvfb, bus):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
        if not failures:
            shutil.rmtree(work, ignore_errors=True)
        else:
            print("work folder kept: " + work)


def drive(sim, work):
    main = wait_for(lambda: find(roles=("frame",)), "the main window", 30)
    check(main is not None, "the main window is on the accessibility bus")
    time.sleep(1.0)  # the first painting
    shot("start")

    # File > Open, the file's name typed into the file dialog.
    menu(("&File", "&Open..."))
    dialog = wait_for(lambda: find_file_dialog(), "the open dialog")
    name = wait_for(lambda: file_name_edit(dialog), "the file name edit")
    type_into(name, sim)
    xdotool("key", "Return")
    wait_for(lambda: find_file_dialog() is None, "the open dialog to close")
    shot("opened")

    # The Parameters page's OK sets the simulation up.
    ok = wait_for(lambda: find("OK", ("push button",), main), "the page's OK")
    press(ok)
    shot("set-up")
    no_message_box("set-up")

    dt_dialog()
    g_dialog()
    colour_dialog()
    intermediate_dialog()
    edit_parameters_keys()
    edit_parameters_from_page(main)
    edit_parameters_dialog(main)

    menu(("&Options", "&Update Coordinates"))
    no_message_box("update coordinates")
    menu(("&File", "&Save"))
    no_message_box("save")
    shot("saved")


def find_file_dialog():
    for acc in descendants(app()):
        if role(acc) in ("dialog", "file chooser") and showing(acc) and "Open" in acc.name:
            return acc
    return None


def file_name_edit(dialog):
    for acc in descendants(dialog):
        if role(acc) in ("text", "entry") and showing(acc) and acc.getState().contains(
                pyatspi_module().STATE_EDITABLE):
            if "name" in acc.name.lower() or acc.name == "":
                return acc
    return None


def dt_dialog():
    menu(("&Options", "&Change Time Interval..."))
    dialog = wait_for(lambda: window("Change time interval dt"), "the time-step dialog")
    shot("dt-dialog")
    manually = find("Manually", ("radio button",), dialog)
    press(manually)
    edit = wait_for(lambda: find("dt (seconds):", ("text", "entry"), dialog), "dt's edit")
    ok = find("OK", ("push button",), dialog)
    for typed, message in (("five", "Invalid value for dt"), ("0", "dt must be greater than 0.")):
        type_into(edit, typed)
        xdotool("key", "Return")
        message_box(message, "dt " + typed)
        check(showing(dialog), "dt %s: the dialog stays open" % typed)
    xdotool("key", "Escape")
    time.sleep(0.3)
    check(showing(dialog), "dt: Escape leaves the dialog open")
    type_into(edit, "3600")
    press(ok)
    wait_for(lambda: not showing(dialog), "the time-step dialog to close")
    no_message_box("dt 3600")


def g_dialog():
    menu(("&Options", "Change &G..."))
    dialog = wait_for(lambda: window("Gravitational constant"), "the G dialog")
    shot("g-dialog")
    edit = wait_for(lambda: find("G:", ("text", "entry"), dialog), "G's edit")
    check(text_of(edit) == "6.674E-11", "G: the edit shows 6.674E-11 (%r)" % text_of(edit))
    type_into(edit, "big")
    xdotool("key", "Return")
    message_box("Invalid value for G.", "G big")
    check(showing(dialog), "G: the dialog stays open")
    type_into(edit, "1.2E-10")
    xdotool("key", "Return")
    wait_for(lambda: not showing(dialog), "the G dialog to close")
    no_message_box("G 1.2E-10")


def colour_dialog():
    menu(("&Options", "Change Track Color..."))
    dialog = wait_for(lambda: window("Change colors of tracks"), "the track-colour dialog")
    shot("colour-dialog")
    strip = find("Click on a body to change the color of its track", None, dialog)
    check(strip is not None, "colours: the strip has a name")
    # A click on the strip asks for the colour of the body under the pointer.
    click(strip)  # the middle of two cells: the Earth's, and the colour question opens
    colours = wait_for(lambda: find_colour_dialog(), "the colour dialog")
    shot("colour-question")
    cancel = find("Cancel", ("push button",), colours)
    press(cancel)
    wait_for(lambda: find_colour_dialog() is None, "the colour dialog to close")
    # The keys: the strip kept the focus; Left, Right from the Sun to the Earth, Space asks.
    xdotool("key", "Left", "Right")
    time.sleep(0.3)
    check(strip.description == "Earth", "colours: the marked body is read out (%r)"
          % strip.description)
    xdotool("key", "space")
    colours = wait_for(lambda: find_colour_dialog(), "the colour dialog for the Earth")
    html = wait_for(lambda: find_html_edit(colours), "the colour dialog's HTML edit")
    check(text_of(html) == "#0000ff", "colours: the question starts at the Earth's blue (%r)"
          % text_of(html))
    type_into(html, "#00ff00")
    xdotool("key", "Return")
    wait_for(lambda: find_colour_dialog() is None, "the colour dialog to close")
    xdotool("key", "Escape")
    time.sleep(0.3)
    check(showing(dialog), "colours: Escape leaves the dialog open")
    xdotool("key", "Return")
    wait_for(lambda: not showing(dialog), "the track-colour dialog to close")


def find_colour_dialog():
    for acc in descendants(app()):
        if role(acc) == "dialog" and showing(acc) and "olor" in acc.name and "track" not in \
                acc.name:
            return acc
    return None


def find_html_edit(dialog):
    for acc in descendants(dialog):
        if role(acc) in ("text", "entry") and showing(acc) and text_of(acc).startswith("#"):
            return acc
    return None


def intermediate_dialog():
    menu(("&Options", "&Edit Intermediate Position..."))
    dialog = wait_for(lambda: window("Intermediate positions"), "the intermediate dialog")
    shot("intermediate-dialog")
    edit = wait_for(lambda: find("Time interval:", ("text", "entry"), dialog), "the interval")
    lines = find("Connecting lines:", ("check box",), dialog)
    bodies = find("Show positions for :", ("list", "list box", "table", "tree"), dialog)
    check(lines is not None and bodies is not None, "intermediate: the controls have names")
    too_small = "The entered time is too small."
    invalid = ("Invalid number format.\nUse +, - , digits, decimal separator and E\n"
               "e.g. -3.45E7")
    # dt 3600 s: the smallest interval is RoundToOneDigit(3600 x 4000) = 1E7.
    type_into(edit, "9999999")
    xdotool("key", "Return")
    message_box(too_small, "interval too small")
    type_into(edit, "1e")
    xdotool("key", "Escape")
    message_box(invalid, "interval not a number (Escape)")
    check(showing(dialog), "intermediate: Escape with a bad interval leaves the dialog open")
    # The keyboard's way through the list: Tab to it, the Sun off, the centre of mass stays.
    press(lines)
    click(bodies)
    xdotool("key", "Home", "space")
    type_into(edit, "1E7")
    shot("intermediate-filled")
    xdotool("key", "Return")
    wait_for(lambda: not showing(dialog), "the intermediate dialog to close")
    no_message_box("interval 1E7")


SPEED_LIMIT = ("Speed is greater than 10% of speed of light.\n"
               "The simulation will not give correct results.\nPlease decrease speed.")
INVALID_NUMBER = ("Invalid number format.\nUse +, - , digits, decimal separator and E\n"
                  "e.g. -3.45E7")


def edit_parameters_controls(dialog):
    """The dialog's controls, each by its label: the lists through the label's relation (Qt names
    a list by its current item on this platform), the edits by their names."""
    controls = {
        "body": labelled("Show velocity of ", dialog),
        "reference": labelled("with respect to", dialog),
        "centre": labelled("Central Body: ", dialog),
        "plane": labelled("Plane:", dialog),
        "ok": find("OK", ("push button",), dialog),
    }
    for name in ("v", "vx", "vy", "vz", "View Distance:", "View Angle:"):
        controls[name] = find(name, ("text", "entry"), dialog, visible=False)
    missing = [name for name, acc in controls.items() if acc is None]
    check(not missing, "edit parameters: every control found by its label (missing %s)" % missing)
    return controls


def edit_parameters_by_keys():
    """Options > Edit Parameters with the keys. Two items of the menu share the E: the first press
    marks Edit Parameters, Return opens it. A menu that did not open is asked for again."""
    for attempt in range(3):
        xdotool("key", "alt+o")
        try:
            wait_for(lambda: find("Edit Parameters...", ("menu item",)), "the Options menu", 5)
            xdotool("key", "e", "Return")
            return
        except RuntimeError:
            if attempt == 2:
                raise
            xdotool("key", "Escape", "Escape")
            time.sleep(1.0)


def edit_parameters_keys():
    """The keyboard's way: the menu by its keys, Tab through every control, a velocity typed and
    taken with Return (OK), Escape."""
    edit_parameters_by_keys()
    dialog = wait_for(lambda: window("Edit parameters"), "the edit-parameters dialog (keys)")
    time.sleep(0.5)
    shot("edit-parameters-keys")
    c = edit_parameters_controls(dialog)
    check(c["body"].name == "Sun", "keys: the first body is shown (%r)" % c["body"].name)
    check(not enabled(c["View Distance:"]) and not enabled(c["View Angle:"]),
          "keys: the 3D fields are closed in the xy plane")
    start = focus_in(dialog)
    check(start is not None and start == c["body"], "keys: the focus starts on the body list")
    walk = [c[name] for name in ("reference", "vx", "vy", "vz", "v", "centre", "plane", "ok",
                                 "body")]
    reached = []
    for expected in walk:
        xdotool("key", "Tab")
        settles(lambda: focus_in(dialog) == expected)
        here = focus_in(dialog)
        reached.append(here.name if here is not None else None)
        if not check(here == expected, "keys: Tab reaches %r (%r)" % (expected.name, reached[-1])):
            break
    # The Earth with the arrow keys; its vz typed; Return takes it and is OK.
    xdotool("key", "Down")
    settles(lambda: c["body"].name == "Earth")
    check(c["body"].name == "Earth", "keys: Down chooses the Earth (%r)" % c["body"].name)
    xdotool("key", "Tab", "Tab", "Tab", "Tab")
    check(settles(lambda: focused(c["vz"])), "keys: four Tabs reach vz")
    xdotool("key", "ctrl+a")
    xdotool("type", "--delay", "20", "5")
    xdotool("key", "Return")
    wait_for(lambda: not showing(dialog), "Return to close the dialog as OK")
    no_message_box("keys: vz 5")
    # Again: the Earth's vz reads 5 now (the centre of mass's frame); Escape closes.
    edit_parameters_by_keys()
    dialog = wait_for(lambda: window("Edit parameters"), "the edit-parameters dialog again")
    time.sleep(0.3)
    c = edit_parameters_controls(dialog)
    # The dialog comes back with the focus where it was left: Tab round to the body list.
    for _ in range(12):
        if settles(lambda: focused(c["body"]), 0.5):
            break
        xdotool("key", "Tab")
    xdotool("key", "Down")
    settles(lambda: text_of(c["vz"]) == "5.0")
    check(text_of(c["vz"]) == "5.0", "keys: the Earth's vz shows 5.0 (%r)" % text_of(c["vz"]))
    xdotool("key", "Escape")
    wait_for(lambda: not showing(dialog), "Escape to close the edit-parameters dialog")


def edit_parameters_from_page(main):
    """A click on the Earth on the simulation page opens the dialog on the Earth."""
    page = wait_for(lambda: find("Simulation", ("filler",), main), "the simulation page")
    pyatspi = pyatspi_module()
    time_box = find("Time", ("label",), main)
    leave_out = [time_box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)] if time_box else []
    shot("page")
    bodies = bodies_on_page(page, leave_out)
    if not check(len(bodies) == 2, "page: two bodies seen (%r)" % bodies):
        return
    earth = bodies[1]  # the Earth is to the right of the Sun
    xdotool("mousemove", str(earth[0]), str(earth[1]), "click", "1")
    dialog = wait_for(lambda: window("Edit parameters"), "the dialog from a click on the Earth")
    shot("edit-parameters-click")
    c = edit_parameters_controls(dialog)
    check(c["body"].name == "Earth", "click: the Earth is shown (%r)" % c["body"].name)
    check(text_of(c["vy"]) == "29780", "click: the Earth's vy (%r)" % text_of(c["vy"]))
    xdotool("key", "Escape")
    wait_for(lambda: not showing(dialog), "Escape to close the dialog")


def edit_parameters_dialog(main):
    """The mouse's way: the Earth relative to the Sun, refused and accepted velocities, the view
    centred on the Sun in 3D with a refused and an accepted distance."""
    menu(("&Options", "&Edit Parameters..."))
    dialog = wait_for(lambda: window("Edit parameters"), "the edit-parameters dialog")
    shot("edit-parameters")
    c = edit_parameters_controls(dialog)
    choose(c["body"], "Earth")
    choose(c["reference"], "Sun")
    check((text_of(c["vx"]), text_of(c["vy"])) == ("0", "29780"),
          "the Earth relative to the Sun: vx, vy (%r, %r)" % (text_of(c["vx"]), text_of(c["vy"])))
    # A click at twice the arrow's length doubles the speed; the arrow now points up the box.
    pyatspi = pyatspi_module()
    arrow_box = find("Click to move the velocity arrow and change the velocity", None, dialog)
    box = arrow_box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    centre_x, centre_y = box.x + box.width // 2, box.y + box.height // 2
    twice = 2 * ((box.width // 2) * 0.5)  # the arrow is a quarter of the box's width long
    xdotool("mousemove", str(centre_x), str(round(centre_y - twice)), "click", "1")
    time.sleep(0.5)
    shot("arrow-click")
    no_message_box("arrow box click")
    check(text_of(c["vy"]) == "59560" and text_of(c["vx"]) == "0",
          "a click at twice the arrow's tip doubles vy (%r, vx %r)" % (text_of(c["vy"]),
                                                                        text_of(c["vx"])))
    type_into(c["vy"], "29780")
    xdotool("key", "Tab")
    no_message_box("vy 29780")
    for typed, message in (("3.1e7", SPEED_LIMIT), ("abc", INVALID_NUMBER)):
        type_into(c["vx"], typed)
        xdotool("key", "Tab")
        message_box(message, "vx " + typed)
        time.sleep(0.3)
        check(showing(dialog), "vx %s: the dialog stays open" % typed)
        check(focused(c["vx"]), "vx %s: the focus is back on vx" % typed)
    type_into(c["vx"], "1000")
    xdotool("key", "Tab")
    no_message_box("vx 1000")
    check(text_of(c["vx"]) == "1000" and text_of(c["v"]) == "29797",
          "vx 1000: vx and v read %r, %r" % (text_of(c["vx"]), text_of(c["v"])))
    choose(c["centre"], "Sun")
    choose(c["plane"], "3D")
    distance = c["View Distance:"]
    check(enabled(distance) and enabled(c["View Angle:"]), "3D: the 3D fields are open")
    type_into(distance, "0.1")
    press(c["ok"])
    message_box("View distance must be in the interval 0.2 to 10.", "view distance 0.1")
    time.sleep(0.3)
    check(showing(dialog), "view distance 0.1: the dialog stays open")
    check(focused(distance), "view distance 0.1: the focus is on the view distance")
    type_into(distance, "2")
    shot("edit-parameters-filled")
    press(c["ok"])
    wait_for(lambda: not showing(dialog), "the edit-parameters dialog to close")
    no_message_box("view distance 2")
    time.sleep(1.0)
    shot("edit-parameters-3d")
    check(find("SunEarth - 3D view", ("frame", "internal frame", "window")) is not None,
          "the window's caption shows the 3D view")
    # The Parameters page shows the same choices.
    press(wait_for(lambda: find("Parameters", ("page tab",), main), "the Parameters tab"))
    time.sleep(0.5)
    shot("parameters-after-edit")
    pyatspi = pyatspi_module()
    plane = find("3D", ("radio button",), main)
    body = find("Body no", ("radio button",), main)
    distance = find("View Distance", ("text", "entry"), main)
    check(plane is not None and plane.getState().contains(pyatspi.STATE_CHECKED),
          "Parameters page: the 3D plane is chosen")
    check(body is not None and body.getState().contains(pyatspi.STATE_CHECKED),
          "Parameters page: centred on a body")
    check(distance is not None and text_of(distance) == "2",
          "Parameters page: view distance 2 (%r)" % (distance and text_of(distance)))
    press(wait_for(lambda: find("Simulation", ("page tab",), main), "the Simulation tab"))
    time.sleep(0.5)


def velocity(body):
    return [float(v) for v in body.get("velocity", ["nan"] * 3)]


def read_back(saved):
    print("file: " + json.dumps({k: saved.get(k) for k in (
        "G", "dt", "intermediateInterval", "connectingLines")}), flush=True)
    check(saved.get("G") == 1.2e-10, "file: G = 1.2E-10 (%r)" % saved.get("G"))
    check(saved.get("dt") == 3600, "file: dt = 3600 (%r)" % saved.get("dt"))
    check(saved.get("intermediateInterval") == 1e7,
          "file: intermediate interval 1E7 (%r)" % saved.get("intermediateInterval"))
    check(saved.get("connectingLines") is True, "file: connecting lines on")
    bodies = saved.get("bodies", [])
    if check(len(bodies) == 2, "file: two bodies"):
        check(bodies[0].get("intermediatePositions") is False, "file: no stamps for the Sun")
        check(bodies[1].get("intermediatePositions") is True, "file: stamps for the Earth")
        check(bodies[1].get("colour") == "#00ff00",
              "file: the Earth's track is green (%r)" % bodies[1].get("colour"))
        check(bodies[0].get("colour") == "#ffff00",
              "file: the Sun's track is still yellow (%r)" % bodies[0].get("colour"))
        # The velocity the dialog set, relative to the Sun, after the re-centring of OK. The grid
        # keeps two decimals of a slow velocity: the Sun's -0.0894 m/s is read as -0.09.
        sun, earth = velocity(bodies[0]), velocity(bodies[1])
        relative = [e - s for e, s in zip(earth, sun)]
        check(all(abs(r - want) < 0.1 for r, want in zip(relative, (1000, 29780, 5))),
              "file: the Earth's velocity relative to the Sun is (1000, 29780, 5) (%r)" % relative)
        masses = [float(b["mass"]) for b in bodies]
        momentum = [masses[0] * s + masses[1] * e for s, e in zip(sun, earth)]
        check(all(abs(p) < 0.01 * masses[0] for p in momentum),
              "file: the centre of mass is at rest again (%r)" % momentum)
    check(saved.get("projection") == "3D", "file: the 3D view (%r)" % saved.get("projection"))
    check(saved.get("reference") == 1, "file: centred on the Sun (%r)" % saved.get("reference"))
    check(float(saved.get("view3D", {}).get("distance", "nan")) == 2,
          "file: view distance 2 (%r)" % saved.get("view3D"))
    centre = saved.get("centreOfMass", {})
    check(centre.get("intermediatePositions") is True, "file: stamps for the centre of mass")


def main():
    global shots_dir
    args = sys.argv[1:]
    if not args:
        print(__doc__)
        return 2
    build = os.path.abspath(args[0])
    if "--shots" in args:
        shots_dir = os.path.abspath(args[args.index("--shots") + 1])
        os.makedirs(shots_dir, exist_ok=True)
    if os.environ.get(INNER) != "1":
        # A session bus of our own, with its accessibility bus.
        env = dict(os.environ, **{INNER: "1"})
        return subprocess.run(["dbus-run-session", "--", "/usr/bin/python3", *sys.argv],
                              env=env).returncode
    try:
        run_session(build)
    except Exception as error:  # a step that never came is a failure, with its name
        failures.append(str(error))
        print("FAIL " + str(error), flush=True)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
