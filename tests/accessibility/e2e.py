"""The real zelvan as a screen reader meets it: started with a pattern file
on its command line, whose path the path label reads; the menu bar of its
window, its seven menus in order, each telling its Alt letter, and entries
of "Datei" with their keys; LED 15 found by its name and pressed by its
action, its indicator heard as on; another pattern loaded through the
window's own file dialog; the drawing tool and the size of the selection
heard on the grid, both chosen in the menu "Zeichnen"; the dock
"Bildfolge" in the same window once shown, and in its strip of frames how
many are chosen. Then, with the real mouse and keyboard where the bus says
the controls are, a duration and an export line typed and taken by a click
on their buttons at once, without Return. It starts at the zoom of 200 %
kept from a run before, so the toggles are told where they are shown: twice
as large and twice as far apart.

    python3 e2e.py <zelvan>   (on an X server, in a D-Bus session)
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

TIMEOUT = 30.0


def wait_for(what, find):
    """The first non-empty result of find(), retried until the timeout."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except Exception:  # the tree changes under us while it is walked
            found = None
        if found:
            return found
        time.sleep(0.2)
    sys.exit("not found in time: " + what)


def wait_for_or_none(probe):
    """Whether probe() came true before the timeout."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if probe():
            return True
        time.sleep(0.2)
    return False


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def named(root, name, role=None):
    for node in walk(root):
        if node.name == name and (role is None or node.getRole() == role):
            return node
    return None


def press(node, names):
    action = node.queryAction()
    for index in range(action.nActions):
        if action.getName(index) in names:
            action.doAction(index)
            return
    sys.exit("%s has no action of %s" % (node.name, names))


def application(process):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.get_process_id() == process.pid:
            return app
    return None


def pattern_file(folder, name, words):
    """A pattern file of twelve column words."""
    path = os.path.join(folder, name)
    lines = []
    for word in words:
        lines += [" %d" % (word & 255), " %d" % (word >> 8)]
    with open(path, "wb") as file:
        file.write(("\r\n".join(lines) + "\r\n\r\n").encode("ascii"))
    return path


def expect_lit(app, described):
    """Each indicator heard as described: "an" or "aus"."""
    for number, lit in described.items():
        shown = named(app, "Anzeige LED %d" % number).description
        if shown != lit:
            sys.exit("Anzeige LED %d: %r where %r was expected" % (number, shown, lit))


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True, text=True,
                          timeout=TIMEOUT).stdout


def click_on(node):
    """A real click of the mouse in the middle of `node`, where the bus says it is shown."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", box.x + box.width // 2, box.y + box.height // 2, "click", 1)


def clipboard():
    done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=TIMEOUT)
    return done.stdout.decode("ascii", "replace") if done.returncode == 0 else ""


# The menus of the menu bar in their order, each with its Alt letter.
MENUS = [("Datei", "Alt+D"), ("Bearbeiten", "Alt+B"), ("Zeichnen", "Alt+Z"), ("Bildfolge", "Alt+F"),
         ("Einfügen", "Alt+E"), ("Ansicht", "Alt+A"), ("Hilfe", "Alt+H")]
# Entries of "Datei" with their keys, in this order among the others; "Beenden" the last.
FILE_ENTRIES = [("Öffnen…", "Ctrl+O"), ("Speichern", "Ctrl+S"), ("Speichern unter…", "Ctrl+Shift+S"),
                ("In Programm schreiben…", ""),
                ("Beenden", "Ctrl+Q")]


def children(node):
    return [child for child in (node.getChildAtIndex(index) for index in range(node.childCount)) if child is not None]


def main_frame(app):
    """The main window, Form1, among the application's windows."""
    return next((node for node in children(app) if node.getRole() == pyatspi.ROLE_FRAME and node.name == "Form1"), None)


def key_binding(node):
    """The key a screen reader tells for the node's first action."""
    action = node.queryAction()
    return action.getKeyBinding(0) if action.nActions else ""


def expect_menu_bar(frame):
    """The main window's own menu bar: its menus by name in their order, each
    telling its Alt letter, and "Datei" holding its entries with their keys."""
    bar = wait_for("the menu bar of Form1", lambda: next(
        (node for node in children(frame) if node.getRole() == pyatspi.ROLE_MENU_BAR), None))
    menus = wait_for("the menus in the menu bar", lambda: children(bar) if len(children(bar)) == len(MENUS) else None)
    heard = [(menu.name, key_binding(menu)) for menu in menus]
    roles = {menu.getRoleName() for menu in menus}
    if [(name, keys.lower()) for name, keys in heard] != [(name, keys.lower()) for name, keys in MENUS] \
            or roles != {"menu item"}:
        sys.exit("the menu bar holds %s (%s); expected %s" % (heard, ", ".join(sorted(roles)), MENUS))
    popup = wait_for('the menu of "Datei"', lambda: next(iter(children(menus[0])), None))
    entries = [(entry.name, key_binding(entry)) for entry in children(popup)
               if entry.getRole() == pyatspi.ROLE_MENU_ITEM]
    found = [entry for entry in entries if entry in FILE_ENTRIES]
    if found != FILE_ENTRIES or entries[-1] != FILE_ENTRIES[-1]:
        sys.exit('"Datei" holds %s; expected among them, in order, %s, the last one last' % (entries, FILE_ENTRIES))


def dock(frame):
    """The sequence's dock "Bildfolge", a window docked in the main window, while it is shown."""
    return next((node for node in children(frame) if node.getRole() == pyatspi.ROLE_FRAME
                 and node.name == "Bildfolge" and node.getState().contains(pyatspi.STATE_SHOWING)), None)


def settings_at_zoom(folder, percent):
    """A settings folder in which the zoom chosen last was `percent`."""
    config = os.path.join(folder, "config")
    os.makedirs(os.path.join(config, "Zelvan"))
    with open(os.path.join(config, "Zelvan", "zelvan.conf"), "w") as file:
        file.write("[Ansicht]\nZoom=%d\n" % percent)
    return config


def expect_zoomed(app, percent):
    """LED 1 and LED 15 told at their places at the zoom: 255 twips square,
    one column and four rows apart, 360 twips each."""
    def extents(name):
        box = named(app, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height
    size = round(255 * percent / 100 / 15)
    step = round(360 * percent / 100 / 15)
    first, fifteenth = extents("LED 1"), extents("LED 15")
    if first[2:] != (size, size) or (fifteenth[0] - first[0], fifteenth[1] - first[1]) != (step, 4 * step):
        sys.exit("at %d %%: LED 1 at %s, LED 15 at %s; expected %d pixels square, %d apart"
                 % (percent, first, fifteenth, size, step))


def main():
    zelvan = sys.argv[1]
    folder = tempfile.mkdtemp()
    # LED 1 and LED 120 on; then LED 2 alone.
    corners = pattern_file(folder, "ECKEN.LED", [1] + [0] * 10 + [512])
    second = pattern_file(folder, "ZWEI.LED", [2] + [0] * 11)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       XDG_CONFIG_HOME=settings_at_zoom(folder, 200), XDG_STATE_HOME=os.path.join(folder, "state"))
    process = subprocess.Popen([zelvan, corners], env=environment, cwd=folder)
    try:
        app = wait_for("the zelvan application on the accessibility bus", lambda: application(process))

        # A label is heard by its text: Label2 is the one that reads the path.
        wait_for("Label2 reading " + corners, lambda: named(app, corners, pyatspi.ROLE_LABEL))
        expect_lit(app, {1: "an", 2: "aus", 15: "aus", 120: "an"})

        frame = wait_for('the main window "Form1"', lambda: main_frame(app))
        expect_menu_bar(frame)
        # The status line under Form1, heard by its name, its parts by their text.
        status = wait_for('the status line "Statuszeile"', lambda: named(frame, "Statuszeile", pyatspi.ROLE_STATUS_BAR))
        wait_for('"Bild 1 von 1 · 0,20 s" in the status line', lambda: named(status, "Bild 1 von 1 · 0,20 s"))
        wait_for('"ECKEN.LED" in the status line', lambda: named(status, "ECKEN.LED"))
        if dock(frame) is not None:
            sys.exit('the dock "Bildfolge" is shown at start')

        wait_for('"LED 15"', lambda: named(app, "LED 15"))
        expect_zoomed(app, 200)
        led = wait_for('"LED 15"', lambda: named(app, "LED 15"))
        indicator = wait_for('"Anzeige LED 15"', lambda: named(app, "Anzeige LED 15"))
        if indicator.description != "aus":
            sys.exit("Anzeige LED 15 before the press: %r" % indicator.description)
        press(led, ("Toggle", "Press"))
        wait_for('"Anzeige LED 15" described "an"', lambda: indicator.description == "an")
        if not led.getState().contains(pyatspi.STATE_CHECKED):
            sys.exit("LED 15 is not checked after its press")

        load = wait_for('"Muster laden"', lambda: named(app, "Muster laden", pyatspi.ROLE_PUSH_BUTTON))
        press(load, ("Press",))
        dialog = wait_for("the load dialog", lambda: named(app, "Muster laden", pyatspi.ROLE_DIALOG))

        def file_name_field():
            fields = [node for node in walk(dialog)
                      if node.getRole() == pyatspi.ROLE_TEXT
                      and node.getState().contains(pyatspi.STATE_EDITABLE)
                      and node.getState().contains(pyatspi.STATE_SHOWING)]
            return fields[-1] if fields else None

        field = wait_for("the dialog's file name field", file_name_field)
        field.queryEditableText().setTextContents(second)
        open_button = wait_for("the dialog's open button", lambda: next(
            (node for node in walk(dialog) if node.getRole() == pyatspi.ROLE_PUSH_BUTTON
             and node.name.replace("&", "") in ("Öffnen", "Open")), None))
        press(open_button, ("Press",))

        wait_for("Label2 reading " + second, lambda: named(app, second, pyatspi.ROLE_LABEL))
        expect_lit(app, {1: "aus", 2: "an", 15: "aus", 120: "aus"})

        # The export, opened from its menu entry: its preview is read as text.
        entry = wait_for('"Exportieren…"', lambda: named(app, "Exportieren…", pyatspi.ROLE_MENU_ITEM))
        press(entry, ("Press", "Click", "Toggle"))
        exporting = wait_for("the export dialog", lambda: named(app, "Exportieren", pyatspi.ROLE_DIALOG))
        preview = wait_for('"Vorschau"', lambda: named(exporting, "Vorschau", pyatspi.ROLE_TEXT))
        text = preview.queryText()
        wait_for("the preview reading the program lines of LED 2",
                 lambda: text.getText(0, text.characterCount).startswith("Leds(1) = 2"))
        press(wait_for('"Schließen" of the export', lambda: named(exporting, "Schließen", pyatspi.ROLE_PUSH_BUTTON)),
              ("Press",))
        wait_for("the export dialog closed",
                 lambda: not exporting.getState().contains(pyatspi.STATE_SHOWING))

        # The grid tells the tool chosen and, once there is one, the size of
        # the selection.
        def grid():
            return next((node for node in walk(app) if node.description.startswith("Werkzeug: ")), None)

        heard = wait_for("the grid telling its tool", grid)
        if heard.description != "Werkzeug: Stift":
            sys.exit("the grid at start: %r" % heard.description)
        press(wait_for('"Auswahl" in the menu', lambda: named(app, "Auswahl", pyatspi.ROLE_MENU_ITEM)),
              ("Toggle", "Press"))
        wait_for('the grid telling "Werkzeug: Auswahl"', lambda: heard.description == "Werkzeug: Auswahl")
        select_all = wait_for('"Alles auswählen" in the menu',
                              lambda: named(app, "Alles auswählen", pyatspi.ROLE_MENU_ITEM))
        press(select_all, ("Press",))
        wait_for('the grid telling "Auswahl 12 × 10"',
                 lambda: heard.description == "Werkzeug: Auswahl, Auswahl 12 × 10")

        # The state the shapes draw in, checked in the menu as chosen.
        switch_on = wait_for('"Einschalten" in the menu', lambda: named(app, "Einschalten", pyatspi.ROLE_MENU_ITEM))
        switch_off = wait_for('"Ausschalten" in the menu', lambda: named(app, "Ausschalten", pyatspi.ROLE_MENU_ITEM))
        if not switch_on.getState().contains(pyatspi.STATE_CHECKED) or key_binding(switch_off).lower() != "x":
            sys.exit('"Einschalten" is not checked at start, or "Ausschalten" tells no X: %r' % key_binding(switch_off))
        press(switch_off, ("Toggle", "Press"))
        wait_for('"Ausschalten" checked', lambda: switch_off.getState().contains(pyatspi.STATE_CHECKED))

        # The strip tells how many frames are chosen: one, then three once
        # two more are chosen beside the current one.
        press(wait_for('"Bildfolge anzeigen" in the menu', lambda: named(app, "Bildfolge anzeigen")),
              ("Press", "Click", "Toggle"))
        # Docked under the board, in the same window as the menu bar.
        wait_for('the dock "Bildfolge" shown in Form1', lambda: dock(frame))
        strip = wait_for('"Bilder der Folge"', lambda: named(app, "Bilder der Folge"))
        wait_for('the strip telling "1 Bild ausgewählt"', lambda: strip.description == "1 Bild ausgewählt")
        new_frame = wait_for('"Neues Bild"', lambda: named(app, "Neues Bild", pyatspi.ROLE_PUSH_BUTTON))
        press(new_frame, ("Press",))
        press(new_frame, ("Press",))
        table = strip.queryTable()
        wait_for("three frames in the strip", lambda: table.nRows * table.nColumns == 3)
        for row in (0, 1):
            table.addRowSelection(row)
        wait_for('the strip telling "3 Bilder ausgewählt"', lambda: strip.description == "3 Bilder ausgewählt")

        # Typed and clicked at once, as a person does: no Return between.
        # The window gets the keyboard from us, wherever the pointer is.
        window = xdotool("search", "--onlyvisible", "--pid", process.pid, "--name", "^Form1$").split()[0]
        xdotool("windowfocus", "--sync", window)
        duration = wait_for('the field "Dauer"', lambda: named(app, "Dauer", pyatspi.ROLE_SPIN_BUTTON))
        click_on(duration)
        xdotool("key", "ctrl+a")
        xdotool("type", "--delay", 20, "700")
        click_on(wait_for('"Dauer für alle Bilder"', lambda: named(app, "Dauer für alle Bilder", pyatspi.ROLE_PUSH_BUTTON)))
        line = wait_for('the field "Zeile nach jedem Bild"', lambda: named(app, "Zeile nach jedem Bild", pyatspi.ROLE_TEXT))
        click_on(line)
        xdotool("type", "--delay", 20, "Waitms {ms}")
        click_on(wait_for('"Programmzeilen der Folge kopieren"',
                          lambda: named(app, "Programmzeilen der Folge kopieren", pyatspi.ROLE_PUSH_BUTTON)))
        def lines_copied():
            copied = clipboard().replace("\r\n", "\n")
            return copied.count("Waitms 700\n") == 3 and copied.rstrip().endswith("Waitms 700")
        if not wait_for_or_none(lines_copied):
            sys.exit("the clipboard after the copy: %r" % clipboard())
        print("%s opened from the command line at 200 %%, the menu bar, the entries of Datei and the status line heard, "
              "LED 15 pressed and heard, %s loaded through the dialog, "
              "its export read in the preview, the tool and the selection heard, the drawing state chosen, the dock shown, three frames chosen heard, "
              "a duration and an export line typed and clicked"
              % (corners, second))
    finally:
        # Killed: a signal that ends the window cleanly would ask about its
        # unsaved LEDs first.
        process.kill()
        process.wait(10)


main()
