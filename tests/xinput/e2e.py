"""The real zelvan driven by real X input, as a person drives it with mouse
and keyboard: clicks, a double click, strokes (one of them interrupted by the
context menu), the context menu by key and by click, the file dialog
cancelled, undo and redo, the LEDs written into a board program through the
menu and the file dialog, a sequence of three frames made, saved, loaded
again and copied as program lines, a text and a picture put onto the board
through their dialogs, pictures that ask for endless memory or work refused
or cancelled while the window answers and the command working again at once, a command button clicked and held,
the drawing tools (a rectangle, a fill, an ellipse and a piece cut and
pasted, an outline drawn side by side and the state swapped by X), F6
round the panes with the strip's ring, the window zoomed by its keys, clicked at 200 % and started again
at the zoom chosen last, the export opened, a frame command right after the
sequence's save dialog and the sequence saved again, the menus of the
menu bar opened, chosen from and closed with the real mouse and by their Alt
letters, and the docked sequence at 200 %, a frame clicked there and the
keys acting right after a dialog without the keyboard handed back. Every input is sent by xdotool through the X server; every check
reads what the window shows, from a grab of the screen, and what undo and
redo then do to it.

    python3 e2e.py <zelvan>   (on an X server of its own, under a window manager)

The sequence file is written into a folder of the script's own, removed at
the end.

Each case runs from the LEDs the one before left, so a failing case does not
make the next fail; all cases run, and the exit status is 1 if any failed.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

WAIT = 5.0  # seconds a change may take to show
QUIET = 0.5  # seconds a state must hold where nothing should change
POLL = 0.02

TWIPS_PER_PIXEL = 15
CLIENT_WIDTH, CLIENT_HEIGHT = 7740, 5580  # Form1's client area in twips
ROWS = 10
LEDS = 120

# Colours painted by the window (window/look/Colours.h, window/look/Bevel.h).
TOGGLE_ON_FRAME = (64, 0, 0)  # a pressed toggle's inner frame
TOGGLE_OFF_FRAME = (223, 223, 223)  # a raised toggle's light inner edge
BUTTON_RAISED_CORNER = (255, 255, 255)  # a raised button's outer bevel, top left
BUTTON_PRESSED_CORNER = (0, 0, 0)
INDICATOR_LIT = (255, 0, 0)
INDICATOR_DARK = (64, 0, 0)
FIELD_BACKGROUND = (255, 255, 255)  # a text field's and the strip's ground


class Failed(Exception):
    pass


def xdotool(*args, check=True):
    done = subprocess.run(["xdotool"] + [str(arg) for arg in args], capture_output=True, text=True, timeout=WAIT)
    if check and done.returncode != 0:
        raise Failed("xdotool %s: %s" % (" ".join(map(str, args)), done.stderr.strip()))
    return done.stdout


def until(what, probe, timeout=WAIT):
    """probe()'s first true result, polled until the deadline."""
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failed("not in time: " + what)
        time.sleep(POLL)


# --- the screen -------------------------------------------------------------

class Grab:
    """The whole screen as xwd gives it (ZPixmap, true colour), or one
    window of it: a menu's popup shows black in xwd's grab of the whole
    screen, but its own grab holds what it shows."""

    def __init__(self, window_id=None):
        data = self.dump(window_id)
        (header_size, _version, pixmap_format, _depth, self.width, self.height, _xoffset, byte_order,
         _unit, _bit_order, _pad, bits_per_pixel, self.bytes_per_line, _visual, red_mask, green_mask,
         blue_mask, _bits_per_rgb, _entries, colours) = struct.unpack(">20I", data[:80])
        if pixmap_format != 2 or bits_per_pixel not in (24, 32):
            raise Failed("a screen grab of format %d, %d bits a pixel" % (pixmap_format, bits_per_pixel))
        self.pixel_bytes = bits_per_pixel // 8
        self.order = "little" if byte_order == 0 else "big"
        self.masks = (red_mask, green_mask, blue_mask)
        self.pixels = data[header_size + 12 * colours:]

    @staticmethod
    def dump(window_id):
        """xwd's dump of the root window, or of one window. xwd reads windows
        of another visual one by one and fails (BadMatch) when one of them
        leaves the screen meanwhile, as a drag's icon does at the drop; that
        grab is taken again."""
        which = ["-root"] if window_id is None else ["-id", str(window_id)]
        for _attempt in range(5):
            done = subprocess.run(["xwd", *which, "-silent"], capture_output=True, timeout=WAIT)
            if done.returncode == 0:
                return done.stdout
            time.sleep(POLL)
        raise Failed("xwd could not grab the screen: %s" % done.stderr.decode(errors="replace").strip())

    def colour(self, x, y):
        at = y * self.bytes_per_line + x * self.pixel_bytes
        value = int.from_bytes(self.pixels[at:at + self.pixel_bytes], self.order)
        return tuple((value & mask) >> ((mask & -mask).bit_length() - 1) for mask in self.masks)

    def area(self, x, y, width, height):
        return [self.colour(x + dx, y + dy) for dy in range(height) for dx in range(width)]


# --- the window -------------------------------------------------------------

def geometry(window_id):
    """A window's client area on the screen: left, top, width and height.
    The window manager's frame around it is not part of it (xdotool counts
    the client's place in the frame twice)."""
    done = subprocess.run(["xwininfo", "-id", str(window_id)], capture_output=True, text=True, timeout=WAIT)
    if done.returncode != 0:
        raise Failed("xwininfo -id %s: %s" % (window_id, done.stderr.strip()))

    def value(name):
        return int(done.stdout.split(name + ":")[1].split()[0])
    return value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height")


def pixels(twips):
    return twips // TWIPS_PER_PIXEL


class Zelvan:
    def __init__(self, program, process, folder):
        self.program = program
        self.folder = folder  # for the files a case writes
        self.pid = process.pid
        self.id = until("the window Form1", lambda: xdotool(
            "search", "--onlyvisible", "--name", "^Form1$", check=False).split())[0]
        window_left, window_top, _width, window_height = geometry(self.id)
        # Form1's client area, below the menu bar and above the status line:
        # the window is as large as the three together while the sequence is
        # not docked. Form1 starts where LED 1's toggle, at its place in the
        # layout, shows the white corner of its bevel.
        self.width, self.height = pixels(CLIENT_WIDTH), pixels(CLIENT_HEIGHT)
        corner_x = window_left + pixels(3360)

        def corner():
            grab = Grab()
            return next((y for y in range(window_top, window_top + window_height)
                         if grab.colour(corner_x, y) == BUTTON_RAISED_CORNER), None)
        self.menu_bar_height = until("the corner of LED 1's toggle", corner) - window_top - pixels(480)
        # The menu bar and the status line, which keep their heights at any zoom.
        self.chrome_height = window_height - self.height
        self.status_height = self.chrome_height - self.menu_bar_height
        self.left, self.top = window_left, window_top + self.menu_bar_height

    def follow(self):
        """Where Form1 stands now: a window manager may move the window when
        it grows with the zoom and shrinks again."""
        window_left, window_top = geometry(self.id)[:2]
        self.left, self.top = window_left, window_top + self.menu_bar_height

    # Where things are on the screen, from the window's layout in twips.
    def toggle(self, led):
        column, row = (led - 1) // ROWS, (led - 1) % ROWS
        return self.left + pixels(3360 + 360 * column), self.top + pixels(480 + 360 * row), pixels(255)

    def toggle_centre(self, led):
        x, y, size = self.toggle(led)
        return x + size // 2, y + size // 2

    def indicator_centre(self, led):
        column, row = (led - 1) // ROWS, (led - 1) % ROWS
        return (self.left + pixels(240 + 240 * column + 135 // 2),
                self.top + pixels(1080 + 240 * row + 135 // 2))

    def lit(self, grab=None):
        """The LEDs shown on, from one grab; each toggle must agree with its indicator."""
        if grab is None:
            self.follow()
            grab = Grab()
        on = set()
        for led in range(1, LEDS + 1):
            x, y, _size = self.toggle(led)
            frame = grab.colour(x + 1, y + 1)
            indicator = grab.colour(*self.indicator_centre(led))
            toggle_on = {TOGGLE_ON_FRAME: True, TOGGLE_OFF_FRAME: False}.get(frame)
            indicator_on = {INDICATOR_LIT: True, INDICATOR_DARK: False}.get(indicator)
            if toggle_on is None or indicator_on is None or toggle_on != indicator_on:
                return None  # painting, or toggle and indicator disagree: not a state
            if toggle_on:
                on.add(led)
        return frozenset(on)

    def look(self, grab):
        """The window's pixels, but for the toggles' insides: the focus ring
        shows there once the keyboard has been used (Ctrl+O is the keyboard),
        and the toggles' states are read from their frames."""
        inside = set()
        for led in range(1, LEDS + 1):
            x, y, size = self.toggle(led)
            inside.update((x + dx, y + dy) for dx in range(2, size - 2) for dy in range(2, size - 2))
        return {(x, y): grab.colour(x, y)
                for y in range(self.top, self.top + self.height) for x in range(self.left, self.left + self.width)
                if (x, y) not in inside}

    def windows(self):
        """The program's windows on screen."""
        return set(xdotool("search", "--onlyvisible", "--pid", self.pid, check=False).split())

    def focus(self):
        xdotool("windowfocus", "--sync", self.id)

    def focus_back(self):
        """The keyboard back to the main window after a dialog, where it is
        not there already."""
        if xdotool("getwindowfocus", "-f", check=False).strip() != self.id:
            self.focus()


def leds(*numbers):
    return frozenset(numbers)


def describe(state):
    return "none" if not state else ", ".join(map(str, sorted(state)))


def shows(window, expected, what):
    """Waits until the window shows exactly the LEDs `expected` on."""
    last = [None]

    def probe():
        last[0] = window.lit()
        return last[0] == expected

    try:
        until(what, probe)
    except Failed:
        raise Failed("%s: expected LEDs on: %s; shown: %s" % (
            what, describe(expected), "unreadable" if last[0] is None else describe(last[0])))


def steady(window):
    """The LEDs shown once they have stayed the same for a moment."""
    deadline = time.monotonic() + WAIT
    state, since = None, time.monotonic()
    while time.monotonic() < deadline:
        now = window.lit()
        if now != state:
            state, since = now, time.monotonic()
        elif state is not None and time.monotonic() - since >= QUIET:
            return state
        time.sleep(POLL)
    raise Failed("the window never settled; last shown: %s" % ("unreadable" if state is None else describe(state)))


def stays(window, expected, what):
    """Where nothing should change, or a change should come back: the window settles on `expected`."""
    state = steady(window)
    if state != expected:
        raise Failed("%s: expected LEDs on: %s; shown: %s" % (what, describe(expected), describe(state)))


def settled(window):
    """The LEDs shown, once the window can be read."""
    return until("a readable window", lambda: [window.lit()] if window.lit() is not None else None)[0]


# --- input: what a person does ----------------------------------------------

def click(window, led, button=1):
    window.follow()
    xdotool("mousemove", "--sync", *window.toggle_centre(led), "click", button)


def double_click(window, led):
    """Down and up twice, 60 ms apart: well inside the double-click interval."""
    xdotool("mousemove", "--sync", *window.toggle_centre(led), "click", "--repeat", 2, "--delay", 60, 1)


def press_and_sweep(window, first, last, step=3):
    """Left button down on `first`, the pointer then moved in small steps to `last`."""
    x, y = window.toggle_centre(first)
    to_x, to_y = window.toggle_centre(last)
    moves = []
    count = max(abs(to_x - x), abs(to_y - y)) // step + 1
    for index in range(1, count + 1):
        moves += ["mousemove", x + (to_x - x) * index // count, y + (to_y - y) * index // count]
    xdotool("mousemove", "--sync", x, y, "mousedown", 1, *moves)


def release():
    xdotool("mouseup", 1)


def key(*names):
    xdotool("key", *names)


def undo():
    key("ctrl+z")


def redo():
    key("ctrl+y")


def new_window(window, before, what):
    """A window of the program that was not on screen before."""
    return until(what + " on screen", lambda: window.windows() - before)


def new_window_named(window, before, title):
    """The new windows of the program named `title`. Popups and tooltips,
    such as the file dialog's list of completions, are windows too, named
    after the program: they are passed over."""
    def named():
        return {wid for wid in window.windows() - before
                if xdotool("getwindowname", wid, check=False).strip() == title}
    try:
        return until("the window \"%s\" on screen" % title, named)
    except Failed:
        names = [xdotool("getwindowname", wid, check=False).strip() for wid in window.windows() - before]
        raise Failed("no window \"%s\" opened; new windows: %s" % (title, names))


def gone(window, ids, what):
    until(what + " closed", lambda: not (window.windows() & ids))


def changed_area(window, ids, grab_before):
    """How much of a new window's area the screen changed."""
    x, y, width, height = geometry(next(iter(ids)))
    now = Grab()
    width, height = min(width, now.width - x), min(height, now.height - y)
    before, after = grab_before.area(x, y, width, height), now.area(x, y, width, height)
    return sum(1 for a, b in zip(before, after) if a != b) / max(1, len(before))


# --- the cases --------------------------------------------------------------

def case_click(window):
    """A click on an LED lights it and its indicator; undo and redo take it back and again."""
    before = settled(window)
    click(window, 15)
    shows(window, before | leds(15), "after a click on LED 15")
    undo()
    shows(window, before, "after Ctrl+Z of the click")
    redo()
    shows(window, before | leds(15), "after Ctrl+Y of the click")


def case_double_click(window):
    """A quick double click switches one LED twice: back off. Undo then goes
    back either through both switches or over one step that changes nothing,
    and the step before the double click stays beneath."""
    click(window, 17)  # the step before
    start = settled(window)
    if 17 not in start:
        raise Failed("LED 17 did not light before the double click")
    double_click(window, 16)
    stays(window, start, "after a double click on LED 16 (switched twice, so off)")
    undo()
    state = steady(window)
    if state == start | leds(16):
        # Two steps: the second switch taken back, then the first.
        undo()
        shows(window, start, "after a second Ctrl+Z of the double click")
    elif state != start:
        raise Failed("Ctrl+Z after the double click shows LEDs on: %s; expected %s or %s" % (
            describe(state), describe(start), describe(start | leds(16))))
    undo()
    shows(window, start - leds(17), "after the Ctrl+Z that should take back the click before the double click")


def case_stroke(window):
    """A stroke down column 3 lights LEDs 21 to 30; one Ctrl+Z takes back those ten."""
    before = settled(window)
    if before & set(range(21, 31)):
        raise Failed("column 3 is not dark before the stroke")
    press_and_sweep(window, 21, 30)
    release()
    stroked = before | set(range(21, 31))
    shows(window, stroked, "after a stroke from LED 21 to LED 30")
    undo()
    shows(window, before, "after one Ctrl+Z of the stroke")
    redo()
    shows(window, stroked, "after Ctrl+Y of the stroke")


def case_stroke_interrupted(window):
    """A stroke over LEDs 41 to 43 interrupted by the context menu (a right
    click with the left button still held, Escape, then the release): one
    Ctrl+Z then takes back the stroke alone, and the next click is a stroke
    of its own."""
    click(window, 60)  # the step before
    before = settled(window)
    opened = window.windows()
    press_and_sweep(window, 41, 43)
    xdotool("click", 3)
    menu = new_window(window, opened, "the context menu opened during the stroke")
    key("Escape")
    gone(window, menu, "the context menu")
    release()
    stroked = before | leds(41, 42, 43)
    stays(window, stroked, "after the interrupted stroke over LEDs 41 to 43")
    undo()
    stays(window, before, "after one Ctrl+Z of the interrupted stroke (the click on LED 60 before it stays)")
    redo()
    shows(window, stroked, "after Ctrl+Y of the interrupted stroke")
    click(window, 45)
    shows(window, stroked | leds(45), "after a click on LED 45 that follows the interrupted stroke")
    undo()
    stays(window, stroked, "after Ctrl+Z of the click on LED 45")
    redo()
    shows(window, stroked | leds(45), "after Ctrl+Y of the click on LED 45")


def case_context_menu(window):
    """The context menu opened by the menu key on the focused toggle and by a
    right click: a new window on screen, closed by Escape, nothing changed."""
    before = settled(window)
    for how, open_menu in (("the menu key", lambda: key("Menu")),
                           ("a right click on LED 50", lambda: click(window, 50, button=3))):
        opened = window.windows()
        grab = Grab()
        open_menu()
        menu = new_window(window, opened, "the context menu opened by " + how)
        share = until("the context menu painted", lambda: changed_area(window, menu, grab) > 0.5 or None)
        key("Escape")
        gone(window, menu, "the context menu opened by " + how)
        stays(window, before, "after the context menu opened by %s and closed (%.0f %% of its area painted)"
              % (how, 100 * share))


def case_dialog(window):
    """Ctrl+O opens the file dialog ("Öffnen") and Escape closes it: the window looks as
    before, and undo still takes back the last step."""
    click(window, 70)
    before = settled(window)
    look = window.look(Grab())
    opened = window.windows()
    key("ctrl+o")
    dialog = new_window_named(window, opened, "Öffnen")
    key("Escape")
    gone(window, dialog, "the file dialog")
    window.focus_back()
    stays(window, before, "after the file dialog was cancelled")
    differ = sorted(place for place, colour in window.look(Grab()).items() if look[place] != colour)
    if differ:
        raise Failed("the window looks different after the file dialog was cancelled: %d pixels from %s to %s"
                     % (len(differ), differ[0], differ[-1]))
    undo()
    shows(window, before - leds(70), "after Ctrl+Z once the dialog was cancelled (the click on LED 70)")
    redo()
    shows(window, before, "after Ctrl+Y of the click on LED 70")


def case_undo_redo(window):
    """Three steps (a click, a stroke, a click), then undo through all three
    and redo through all three, each showing the state of its step."""
    states = [settled(window)]
    if states[0] & {100, 111, 112, 113, 120}:
        raise Failed("LEDs 100, 111 to 113 and 120 are not all dark at the start")
    click(window, 100)
    states.append(states[-1] | leds(100))
    shows(window, states[-1], "after a click on LED 100")
    press_and_sweep(window, 111, 113)
    release()
    states.append(states[-1] | leds(111, 112, 113))
    shows(window, states[-1], "after a stroke from LED 111 to LED 113")
    click(window, 120)
    states.append(states[-1] | leds(120))
    shows(window, states[-1], "after a click on LED 120")
    for step in range(3, 0, -1):
        undo()
        shows(window, states[step - 1], "after Ctrl+Z number %d" % (4 - step))
    for step in range(1, 4):
        redo()
        shows(window, states[step], "after Ctrl+Y number %d" % step)


def overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return ax < bx + bw and bx < ax + aw and ay < by + bh and by < ay + ah


def file_dialog(window, keys, title, path):
    """Opens the file dialog by `keys` in the focused window, types `path` into it and takes it."""
    opened = window.windows()
    key(keys)
    dialog = new_window_named(window, opened, title)
    xdotool("type", "--delay", 5, path)
    key("Return")
    gone(window, dialog, "the dialog " + title)


def window_height(window):
    return geometry(window.id)[3]


def strip_top(window):
    """The top of the strip's white field in the dock under the board: the
    first white below Form1 at its right, where fewer than five frames leave
    the field empty."""
    def found():
        grab = Grab()
        x = window.left + window.width - 30
        for y in range(window.top + window.height, geometry(window.id)[1] + window_height(window)):
            if grab.colour(x, y) == FIELD_BACKGROUND:
                return y
        return None
    return until("the strip under the board", found)


def case_sequence(window):
    """Ctrl+B shows the sequence docked under the board: one window, which
    grows to hold it, Form1 where it was. Two new frames (Ctrl+N, a key of
    the whole window), each given an LED by a click, make a sequence of
    three; Ctrl+S saves it through the sequence's dialog, as closing would,
    and right after that dialog Ctrl+N adds a frame and Ctrl+Z takes it
    back. Ctrl+B twice gives the strip the keyboard: two Deletes leave one
    frame; Ctrl+O opens the file again after asking before that change is
    lost (Alt+V discards it) (three frames, the first shown, the arrow keys
    go through them); Ctrl+Shift+C copies the lines that zelvan
    --print-lines gives for the file; a drag in the strip moves a frame, as
    one step. Ctrl+B hides the dock and the window is as it was."""
    first = settled(window)
    alone = window_height(window)
    window.focus()
    look = window.look(Grab())
    key("ctrl+b")
    until("the window grown to hold the sequence", lambda: window_height(window) > alone)
    if window.windows() - {window.id}:
        raise Failed("the sequence is not in the main window: new windows %s" % (window.windows() - {window.id}))
    differ = [place for place, colour in window.look(Grab()).items() if look[place] != colour]
    if differ:
        raise Failed("Form1 moved or changed when the sequence was shown: %d pixels" % len(differ))
    frames = [first]
    for led in (5, 6):
        key("ctrl+n")
        shows(window, frozenset(), "after Ctrl+N (a new frame, all off)")
        click(window, led)
        frames.append(leds(led))
        shows(window, frames[-1], "after a click on LED %d in the new frame" % led)

    path = os.path.join(window.folder, "folge.LEDS")
    file_dialog(window, "ctrl+s", "Folge speichern", path)
    until("the sequence file written", lambda: os.path.exists(path))
    with open(path, "rb") as saved:
        lines = saved.read().split(b"\r\n")
    if len(lines) != 6 or lines[0] != b"Zelvan-Bildfolge 1":
        raise Failed("the saved sequence file is not of three frames: %r" % lines)
    # The dialog gone, the keys act on the window at once.
    window.focus_back()
    key("ctrl+n")
    shows(window, frozenset(), "after Ctrl+N right after the save dialog")
    undo()
    shows(window, frames[2], "after Ctrl+Z of that new frame")

    key("ctrl+b", "ctrl+b")
    key("Delete")
    shows(window, frames[1], "after Delete of frame 3 in the strip")
    key("Delete")
    shows(window, frames[0], "after Delete of frame 2 in the strip")

    # The sequence differs from its file now: once the file is chosen, the
    # question comes, and its Alt letter V discards the change.
    opened = window.windows()
    file_dialog(window, "ctrl+o", "Öffnen", path)
    question = new_window_named(window, opened, "Zelvan")
    key("alt+v")
    gone(window, question, "the question before the sequence is replaced")
    shows(window, frames[0], "after the sequence was loaded again (frame 1)")
    window.focus_back()
    key("ctrl+b", "ctrl+b")
    for number in (2, 3):
        key("Right")
        shows(window, frames[number - 1], "after Right to frame %d of the loaded sequence" % number)

    key("ctrl+shift+c")
    expected = subprocess.run([window.program, "--print-lines", path], capture_output=True, check=True,
                              timeout=WAIT).stdout

    def clipboard():
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=WAIT)
        return done.returncode == 0 and done.stdout == expected

    until("the sequence's program lines on the clipboard, as zelvan --print-lines gives them", clipboard)

    # Frame 1 dragged in the strip to behind frame 3: the strip's frames
    # stand side by side from its top left corner, 97 pixels apart.
    x, y = window.left + 60, strip_top(window) + 44
    moves = []
    for step in range(1, 41):
        moves += ["mousemove", x + step * 6, y]
    xdotool("mousemove", "--sync", x, y, "mousedown", 1, *moves, "mouseup", 1)
    shows(window, frames[0], "after frame 1 was dragged behind frame 3 (it stays current)")
    key("Home")
    shows(window, frames[1], "after Home in the strip (the frame that was second is first now)")
    key("End")
    shows(window, frames[0], "after End in the strip (the dragged frame is last)")
    undo()
    key("Home")
    shows(window, frames[0], "after Ctrl+Z of the drag and Home (the dragged frame is first again)")
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


def case_frames(window):
    """Four frames loaded; a click on frame 1 and Shift+click on frame 3 with
    the real mouse choose three, Ctrl+C puts them on the clipboard as the
    text of a sequence file, a click on frame 4 and Ctrl+V put them after
    it: the sequence saved holds the seven frames in order with their
    durations. Ctrl+Z takes the paste back as one step."""
    words = [1, 2, 4, 8]
    path = os.path.join(window.folder, "vier.LEDS")
    with open(path, "wb") as made:
        made.write(b"Zelvan-Bildfolge 1\r\n" + b"".join(
            b"%d: %d 0 0 0 0 0 0 0 0 0 0 0\r\n" % (110 + 10 * k, word) for k, word in enumerate(words))
            + b"Zeile nach jedem Bild:\r\n")
    window.focus()
    alone = window_height(window)
    file_dialog(window, "ctrl+o", "Öffnen", path)
    window.focus_back()
    shows(window, leds(1), "after the four frames were loaded (frame 1)")

    # The strip's frames stand side by side from its top left corner under
    # the board, 97 pixels apart.
    top = strip_top(window)

    def frame(number):
        return window.left + 60 + 97 * (number - 1), top + 44

    xdotool("mousemove", "--sync", *frame(1), "click", 1)
    shows(window, leds(1), "after a click on frame 1")
    xdotool("keydown", "shift", "mousemove", "--sync", *frame(3), "click", 1, "keyup", "shift")
    shows(window, leds(3), "after Shift+click on frame 3 (the current frame)")
    key("ctrl+c")

    def copied():
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=WAIT)
        return done.returncode == 0 and done.stdout.startswith(b"Zelvan-Bildfolge 1\r\n110: 1 ")

    until("the three frames on the clipboard as sequence text", copied)
    xdotool("mousemove", "--sync", *frame(4), "click", 1)
    shows(window, leds(4), "after a click on frame 4")
    key("ctrl+v")
    shows(window, leds(1), "after Ctrl+V (the first frame pasted is current)")

    def saved_frames(name):
        saved = os.path.join(window.folder, name)
        window.focus()
        # Under a new name: Ctrl+S would write the file opened.
        file_dialog(window, "ctrl+shift+s", "Folge speichern", saved)
        until("the sequence file " + name + " written", lambda: os.path.exists(saved))
        with open(saved, "rb") as read:
            return read.read().split(b"\r\n")[1:-2]

    expected = [b"%d: %d 0 0 0 0 0 0 0 0 0 0 0" % (110 + 10 * k, words[k]) for k in (0, 1, 2, 3, 0, 1, 2)]
    got = saved_frames("sieben.LEDS")
    if got != expected:
        raise Failed("after the paste the sequence holds %r" % got)
    window.focus_back()
    undo()
    shows(window, leds(4), "after Ctrl+Z of the paste (frame 4 current again)")
    got = saved_frames("wieder-vier.LEDS")
    if got != expected[:4]:
        raise Failed("after Ctrl+Z of the paste the sequence holds %r" % got)
    window.focus_back()
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


def case_text(window):
    """Ctrl+T opens "Text schreiben"; a text typed and Escape change nothing
    and give the board picture its LEDs back; typed again, Return puts it on
    the frame as one step, which Ctrl+Z takes back."""
    window.focus()
    before = settled(window)
    for take, typed in (("Escape", "Hallo"), ("Return", "Hi")):
        opened = window.windows()
        key("ctrl+t")
        dialog = new_window_named(window, opened, "Text schreiben")
        xdotool("type", "--delay", 20, typed)
        key(take)
        gone(window, dialog, "the dialog Text schreiben")
        window.focus_back()
    # Escape left the LEDs, and the board picture agrees with the toggles again.
    written = steady(window)
    if written == before or not written - before:
        raise Failed("Return in the text dialog lit nothing: %s" % describe(written))
    undo()
    shows(window, before, "after Ctrl+Z of the written text")
    redo()
    shows(window, written, "after Ctrl+Y of the written text")


def png(path, width, height, lit):
    """A grey picture, white where lit(x, y), else black."""
    rows = b"".join(b"\0" + bytes(255 if lit(x, y) else 0 for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def case_picture(window):
    """Ctrl+Shift+I: a 12 × 10 picture, its left half white, chosen in the
    file dialog and taken with Return lights columns 1 to 6 and nothing else."""
    path = os.path.join(window.folder, "halb.png")
    png(path, 12, 10, lambda x, y: x < 6)
    window.focus()
    before = settled(window)
    opened = window.windows()
    key("ctrl+shift+i")
    files = new_window_named(window, opened, "Bild importieren")
    xdotool("type", "--delay", 5, path)
    key("Return")
    gone(window, files, "the file dialog of the picture")
    importing = new_window_named(window, opened, "Bild importieren")
    key("Return")
    gone(window, importing, "the dialog Bild importieren")
    window.focus_back()
    shows(window, frozenset(range(1, 61)), "after the picture's left half was imported")
    undo()
    shows(window, before, "after Ctrl+Z of the imported picture")


def choose_picture(window, name):
    """Ctrl+Shift+I, the file `name` of the folder typed into the file dialog and taken."""
    opened = window.windows()
    key("ctrl+shift+i")
    files = new_window_named(window, opened, "Bild importieren")
    xdotool("type", "--delay", 5, os.path.join(window.folder, name))
    key("Return")
    gone(window, files, "the file dialog of the picture")
    return opened


def toggle_on(window, led):
    x, y, _size = window.toggle(led)
    return Grab().colour(x + 1, y + 1) == TOGGLE_ON_FRAME


def dismiss_refusal(window, opened, what):
    """A refusal ("Zelvan") that opened since `opened`, if any, closed with Return."""
    refused = {wid for wid in window.windows() - opened
               if xdotool("getwindowname", wid, check=False).strip() == "Zelvan"}
    if refused:
        xdotool("windowfocus", "--sync", next(iter(refused)))
        key("Return")
        gone(window, refused, what)


def case_picture_bombs(window):
    """Pictures that ask for endless memory or work, written by a helper of
    the test. A compressed SVG that unpacks to 100 MiB is refused, in a
    message over the window, however long the machine takes. A JPEG that
    repeats its last scan 20 000 times shows after half a second that it is
    being read ("Bild importieren" beside the window); meanwhile a click
    lights an LED, so the window answers; Escape there cancels the reading,
    and no picture comes onto the board (or, on a machine too slow for the
    test, the reading is refused at its limit of work). An SVG whose path
    crosses it 12 000 times, whose drawing nothing stops from inside, is
    cancelled the same way, and right after it the command opens its file
    dialog again."""
    subprocess.run([os.environ["ZELVAN_WRITE_PICTURE_BOMBS"], window.folder], check=True, timeout=60)
    window.focus()
    before = settled(window)

    opened = choose_picture(window, "bombe.svgz")
    # Unpacking takes its time on a busy machine: what counts is the refusal.
    refusal = until("the refusal of the .svgz", lambda: {
        wid for wid in window.windows() - opened
        if xdotool("getwindowname", wid, check=False).strip() == "Zelvan"}, timeout=60)
    xdotool("windowfocus", "--sync", next(iter(refusal)))
    key("Return")
    gone(window, refusal, "the refusal of the .svgz")
    window.focus_back()
    stays(window, before, "after the .svgz was refused")

    # An LED of the first column's top, beside the progress dialog.
    led = min(leds(1, 2, 3, 4) - before)
    opened = choose_picture(window, "bombe.jpg")
    progress = new_window_named(window, opened, "Bild importieren")
    click(window, led)
    until("LED %d lit while the picture is read" % led, lambda: toggle_on(window, led))
    if not window.windows() & progress:
        raise Failed("the reading ended before it was cancelled")
    xdotool("windowfocus", "--sync", next(iter(progress)))
    key("Escape")
    gone(window, progress, "the progress of the reading")
    time.sleep(QUIET)
    dismiss_refusal(window, opened, "the refusal of the JPEG")
    importing = {wid for wid in window.windows() - opened
                 if xdotool("getwindowname", wid, check=False).strip() == "Bild importieren"}
    if importing:
        raise Failed("the JPEG was taken after Escape")
    window.focus_back()
    stays(window, before | leds(led), "after the reading was cancelled")
    undo()
    shows(window, before, "after Ctrl+Z of the click while the picture was read")

    opened = choose_picture(window, "bombe.svg")
    progress = new_window_named(window, opened, "Bild importieren")
    xdotool("windowfocus", "--sync", next(iter(progress)))
    key("Escape")
    gone(window, progress, "the progress of the SVG's reading")
    dismiss_refusal(window, opened, "the refusal of the SVG")
    window.focus_back()
    # The command works again at once: its file dialog opens, and Escape closes it.
    key("ctrl+shift+i")
    files = new_window_named(window, opened, "Bild importieren")
    key("Escape")
    gone(window, files, "the file dialog after the SVG's reading was cancelled")
    window.focus_back()
    stays(window, before, "after the SVG's reading was cancelled")


def case_button(window):
    """A quick click on the clear button (Command2) clears the LEDs. Held
    down, it shows pressed and clears nothing yet; let go on it, it clears,
    raised again. Held and dragged off, it rises and clears nothing. Two
    clicks on Check121 show the program lines and hide them."""
    window.focus()
    left, top, width, height = (pixels(twips) for twips in (120, 4200, 2895, 495))
    left, top = window.left + left, window.top + top
    centre = (left + width // 2, top + height // 2)

    def corner(colour):
        return lambda: Grab().colour(left, top) == colour

    xdotool("mousemove", "--sync", *centre, "click", 1)
    shows(window, frozenset(), "after a quick click on the clear button")
    for led, let_go_on in ((33, True), (34, False)):
        click(window, led)
        shows(window, leds(led), "after a click on LED %d" % led)
        xdotool("mousemove", "--sync", *centre, "mousedown", 1)
        until("the clear button shown pressed", corner(BUTTON_PRESSED_CORNER))
        if steady(window) != leds(led):
            raise Failed("the clear button cleared while still held")
        if let_go_on:
            xdotool("mouseup", 1)
            shows(window, frozenset(), "after the clear button was let go on it")
        else:
            xdotool("mousemove", "--sync", left + width + 40, top + height + 40)
            until("the clear button raised once the pointer left it", corner(BUTTON_RAISED_CORNER))
            xdotool("mouseup", 1)
            if steady(window) != leds(led):
                raise Failed("the clear button cleared when let go off it")
        until("the clear button raised again", corner(BUTTON_RAISED_CORNER))

    # The checkable button (Check121): a click shows the program lines, which
    # the clears wrote while they were hidden, over the middle of the board
    # picture; a second click hides them again.
    shown = settled(window)
    lines = (window.left + pixels(120) + pixels(2895) // 2, window.top + pixels(4920) + pixels(495) // 2)

    def covered():
        grab = Grab()
        return all(grab.colour(*window.indicator_centre(led)) not in (INDICATOR_LIT, INDICATOR_DARK)
                   for led in (55, 56, 60, 65))

    xdotool("mousemove", "--sync", *lines, "click", 1)
    until("the program lines over the board picture", covered)
    # The pointer is still there: --sync would wait for a move.
    xdotool("click", 1)
    shows(window, shown, "after the program lines were hidden again")


def zoomed(twips, percent):
    """Where the table's twips stand at a zoom, to the nearest pixel."""
    return round(twips * percent / 100 / TWIPS_PER_PIXEL)


def window_width(window):
    return geometry(window.id)[2]


def case_zoom(window):
    """Ctrl+Plus twice shows the window at 200 %: twice as large, and a click
    on LED 57 where it now stands switches LED 57, its toggle and indicator
    drawn there; Ctrl+0 brings the window back to its size."""
    before = settled(window)
    key("ctrl+plus")
    until("the window at 150 %", lambda: window_width(window) == zoomed(CLIENT_WIDTH, 150))
    key("ctrl+plus")
    until("the window at 200 %", lambda: window_width(window) == zoomed(CLIENT_WIDTH, 200))
    # The menu bar above Form1 grows with it; the status line under it keeps
    # its height.
    left, window_top, _width, height = geometry(window.id)
    bar = height - zoomed(CLIENT_HEIGHT, 200) - window.status_height
    if not 1.6 * window.menu_bar_height <= bar <= 2.4 * window.menu_bar_height:
        raise Failed("at 200 %% the menu bar is %d high, at 100 %% %d" % (bar, window.menu_bar_height))
    top = window_top + bar
    column, row = (57 - 1) // ROWS, (57 - 1) % ROWS
    toggle_left, toggle_top = left + zoomed(3360 + 360 * column, 200), top + zoomed(480 + 360 * row, 200)
    indicator = (left + zoomed(240 + 240 * column + 135 // 2, 200), top + zoomed(1080 + 240 * row + 135 // 2, 200))
    xdotool("mousemove", "--sync", toggle_left + zoomed(255, 200) // 2, toggle_top + zoomed(255, 200) // 2, "click", 1)

    def lit():
        grab = Grab()
        # The inner frame, two pixels wide at 200 %, just inside the outer one.
        return (grab.colour(toggle_left + 3, toggle_top + 3) == TOGGLE_ON_FRAME
                and grab.colour(*indicator) == INDICATOR_LIT)

    until("LED 57 lit at 200 %", lit)
    key("ctrl+0")
    until("the window back at 100 %", lambda: window_width(window) == pixels(CLIENT_WIDTH))
    shows(window, before | leds(57), "at 100 % after the click at 200 %")
    click(window, 57)
    shows(window, before, "after LED 57 was switched off again")


def case_zoom_kept(window):
    """The zoom chosen last is the zoom of the next start."""
    key("ctrl+plus")
    until("the window at 150 %", lambda: window_width(window) == zoomed(CLIENT_WIDTH, 150))
    process = subprocess.Popen([window.program], env=window.environment)
    try:
        def started():
            return set(xdotool("search", "--onlyvisible", "--pid", process.pid, check=False).split())
        second = next(iter(until("the second zelvan's window", started)))
        def at150():
            width, height = geometry(second)[2:]
            bar = height - zoomed(CLIENT_HEIGHT, 150) - window.status_height
            return width == zoomed(CLIENT_WIDTH, 150) and 1.2 * window.menu_bar_height <= bar <= 1.8 * window.menu_bar_height
        until("the second window at 150 %, its menu bar as much higher", at150)
    finally:
        process.terminate()
        process.wait(10)
    window.focus()
    key("ctrl+0")
    until("the window back at 100 %", lambda: window_width(window) == pixels(CLIENT_WIDTH))

# --- drawing ------------------------------------------------------------------

# The "Zeichnen" menu's entries, in order (window/draw/DrawTool.cpp).
TOOLS = ["Stift", "Linie", "Rechteck", "Gefülltes Rechteck", "Ellipse", "Gefüllte Ellipse", "Füllen", "Auswahl"]


def choose_tool(window, name):
    """The tool chosen in the menu bar's "Zeichnen", opened by Alt+Z, by the arrow keys and Return."""
    window.focus()
    before = window.windows()
    key("alt+z")
    new_window(window, before, "the menu Zeichnen")
    key(*(["Down"] * TOOLS.index(name)), "Return")
    until("the menu Zeichnen closed", lambda: not (window.windows() - before))


def led_at(column, row):
    """LED number of column 1 to 12 and row 0 to 9."""
    return (column - 1) * ROWS + row + 1


def box(first, last):
    """Columns and rows of the box two LEDs span."""
    columns = sorted(((first - 1) // ROWS + 1, (last - 1) // ROWS + 1))
    rows = sorted(((first - 1) % ROWS, (last - 1) % ROWS))
    return columns[0], rows[0], columns[1], rows[1]


def outline(inside, left, top, right, bottom):
    """The LEDs inside with a side neighbour outside."""
    def is_in(column, row):
        return left <= column <= right and top <= row <= bottom and inside(column, row)
    return frozenset(led_at(column, row) for column in range(left, right + 1) for row in range(top, bottom + 1)
                     if is_in(column, row) and not all(is_in(column + dc, row + dr)
                                                       for dc, dr in ((-1, 0), (1, 0), (0, -1), (0, 1))))


def rectangle(first, last):
    left, top, right, bottom = box(first, last)
    return outline(lambda column, row: True, left, top, right, bottom)


def ellipse(first, last):
    """The ellipse's outline as the window draws it: LED centres inside the
    ellipse in the box, and the box's middle row and column."""
    left, top, right, bottom = box(first, last)
    width, height = right - left + 1, bottom - top + 1

    def inside(column, row):
        x, y = 2 * column - left - right, 2 * row - top - bottom
        return abs(x) <= 1 or abs(y) <= 1 or x * x * height * height + y * y * width * width <= (width * height) ** 2
    return outline(inside, left, top, right, bottom)


def drag(window, start, end, step=3):
    """The left button pressed at `start`, moved in small steps to `end` and let go."""
    (x, y), (to_x, to_y) = start, end
    moves = []
    count = max(abs(to_x - x), abs(to_y - y)) // step + 1
    for index in range(1, count + 1):
        moves += ["mousemove", x + (to_x - x) * index // count, y + (to_y - y) * index // count]
    xdotool("mousemove", "--sync", x, y, "mousedown", 1, *moves, "mouseup", 1)


def case_drawing(window):
    """A rectangle dragged on the grid and an ellipse on the board picture, a
    fill inside the rectangle, and a selection cut, pasted, dragged elsewhere
    and placed: each checked on screen and undone."""
    # From all off: the clear button, undone at the end.
    start = settled(window)
    xdotool("mousemove", "--sync", window.left + pixels(120) + pixels(2895) // 2,
            window.top + pixels(4200) + pixels(495) // 2, "click", 1)
    shows(window, frozenset(), "after the clear button")

    choose_tool(window, "Rechteck")
    ring = rectangle(led_at(3, 2), led_at(7, 6))
    drag(window, window.toggle_centre(led_at(3, 2)), window.toggle_centre(led_at(7, 6)))
    shows(window, ring, "after a rectangle dragged on the grid")

    choose_tool(window, "Füllen")
    click(window, led_at(5, 4))
    filled = frozenset(led_at(column, row) for column in range(3, 8) for row in range(2, 7))
    shows(window, filled, "after a fill inside the rectangle")
    undo()
    shows(window, ring, "after Ctrl+Z of the fill")

    choose_tool(window, "Ellipse")
    oval = ellipse(led_at(8, 0), led_at(12, 9))
    drag(window, window.indicator_centre(led_at(8, 0)), window.indicator_centre(led_at(12, 9)))
    shows(window, ring | oval, "after an ellipse dragged on the board picture")
    undo()
    shows(window, ring, "after Ctrl+Z of the ellipse")

    # The selection of the rectangle's top left corner, cut, pasted and
    # dragged by one of its LEDs two columns right and three rows down.
    choose_tool(window, "Auswahl")
    drag(window, window.toggle_centre(led_at(3, 2)), window.toggle_centre(led_at(4, 3)))
    key("ctrl+x")
    corner = leds(led_at(3, 2), led_at(4, 2), led_at(3, 3))
    shows(window, ring - corner, "after the selection was cut")
    key("ctrl+v")
    drag(window, window.toggle_centre(led_at(3, 2)), window.toggle_centre(led_at(5, 5)))
    key("Return")
    # The piece's dark LED switches the ring's LED under it off.
    moved = leds(led_at(5, 5), led_at(6, 5), led_at(5, 6))
    shows(window, (ring - corner - leds(led_at(6, 6))) | moved, "after the piece was dragged and placed")
    undo()
    shows(window, ring - corner, "after Ctrl+Z of the paste")
    undo()
    shows(window, ring, "after Ctrl+Z of the cut")
    undo()
    shows(window, frozenset(), "after Ctrl+Z of the rectangle")
    undo()
    shows(window, start, "after Ctrl+Z of the clear")
    choose_tool(window, "Stift")


def case_drawing_state(window):
    """Two sides of an outline, the second drawn from the end of the first,
    keep their corner lit: the shapes switch on whatever their first LED.
    X on the grid swaps the state: the first side drawn again switches its
    LEDs off, the corner too; X again, and a line switches on again. Each
    step undone."""
    start = settled(window)
    choose_tool(window, "Linie")
    first = frozenset(led_at(column, 7) for column in range(1, 5))
    second = frozenset(led_at(4, row) for row in range(7, 10))
    drag(window, window.toggle_centre(led_at(1, 7)), window.toggle_centre(led_at(4, 7)))
    shows(window, start | first, "after the first side of an outline")
    # Off the corner first: a move to where the pointer is would wait forever.
    xdotool("mousemove", "--sync", *window.toggle_centre(led_at(6, 5)))
    drag(window, window.toggle_centre(led_at(4, 7)), window.toggle_centre(led_at(4, 9)))
    shows(window, start | first | second, "after the second side, drawn from the lit corner")
    key("x")
    drag(window, window.indicator_centre(led_at(1, 7)), window.indicator_centre(led_at(4, 7)))
    shows(window, (start | second) - first, "after X and the first side drawn again on the picture")
    key("x")
    drag(window, window.toggle_centre(led_at(2, 8)), window.toggle_centre(led_at(3, 8)))
    shows(window, ((start | second) - first) | leds(led_at(2, 8), led_at(3, 8)), "after X again and a line")
    for _step in range(4):
        undo()
    shows(window, start, "after Ctrl+Z of the four lines")
    choose_tool(window, "Stift")


def case_panes(window):
    """With the sequence docked (Ctrl+B gives the strip the keyboard) and
    LED 33 clicked, the current frame shows a ring; F6 three times (the
    duration, the export line, the grid) takes the ring away; Shift+F6
    three times brings it back on the strip, and twice more (the board
    picture, the grid) Space switches the LED the grid's keyboard is on,
    and again back."""
    window.focus()
    alone = window.chrome_height + window.height
    if window_height(window) == alone:
        key("ctrl+b")
        until("the window grown to hold the sequence", lambda: window_height(window) > alone)
    else:
        key("ctrl+b", "ctrl+b")
    top = strip_top(window)
    before = settled(window)
    click(window, 33)
    pressed = before ^ leds(33)
    shows(window, pressed, "after a click on LED 33")

    def strip():
        return Grab().area(window.left, top, window.width, 100)

    ringed = until("the strip drawn", lambda: [strip()])[0]
    key("F6", "F6", "F6")
    until("the ring gone once F6 went round to the grid", lambda: strip() != ringed)
    key("shift+F6", "shift+F6", "shift+F6")
    until("the ring back once Shift+F6 went back to the strip", lambda: strip() == ringed)
    key("shift+F6", "shift+F6", "space")
    # The LED the grid's keyboard is on, whichever a case before left it on.
    until("one LED switched by Space on the grid after Shift+F6 twice more", lambda: [
        state for state in [window.lit()] if state is not None and len(state ^ pressed) == 1] or None)
    key("space")
    shows(window, pressed, "after Space again on the grid")
    # Off LED 33 first: a move to where the pointer is would wait forever.
    xdotool("mousemove", "--sync", *window.toggle_centre(34))
    click(window, 33)
    shows(window, before, "after LED 33 was clicked off again")
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


def case_export(window):
    """Ctrl+E opens "Exportieren" beside the main window; Alt+B and Up choose
    "aktuelles Bild", Alt+K ("Kopieren") puts the program lines of the LEDs
    on screen on the clipboard, as the export's first format gives them;
    "C-Array" chosen and "kompakt" checked by the keyboard, it puts the frame
    there as a compact header; Escape closes it."""
    window.focus()
    before = settled(window)
    opened = window.windows()
    key("ctrl+e")
    dialog = new_window_named(window, opened, "Exportieren")
    if overlap(geometry(next(iter(dialog))), (window.left, window.top, window.width, window.height)):
        raise Failed("the export dialog covers the main window")
    key("alt+b")
    key("Up")
    key("alt+k")
    words = [sum(1 << ((led - 1) % 10) for led in before if (led - 1) // 10 == column) for column in range(12)]
    expected = b"".join(b"Leds(%d) = %d\r\n" % (column + 1, word) for column, word in enumerate(words))

    def clipboard():
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=WAIT)
        return done.returncode == 0 and done.stdout.startswith(expected)

    until("the program lines of the LEDs on screen on the clipboard", clipboard)
    # Alt+F and Down twice choose "C-Array"; Alt+O checks "kompakt", and the
    # copy holds the frame's words once, with its number.
    key("alt+f")
    key("Down")
    key("Down")
    key("alt+o")
    key("alt+k")
    row = b"    {" + b", ".join(b"%d" % word for word in words) + b"},\r\n"

    def compact():
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=WAIT)
        return (done.returncode == 0 and done.stdout.startswith(b"/* Dravik-Platine, kompakt. Bilder: 1,")
                and row in done.stdout and b"zelvan_frame_index[ZELVAN_FRAME_COUNT] = {\r\n    0,\r\n};" in done.stdout)

    until("the frame as a compact C header on the clipboard", compact)
    key("Escape")
    gone(window, dialog, "the export dialog")
    stays(window, before, "after the export dialog was closed")


def sequence_lines(path):
    """The frame lines of a sequence file: those between its first line and its export line."""
    with open(path, "rb") as saved:
        lines = saved.read().split(b"\r\n")
    if lines[0] != b"Zelvan-Bildfolge 1" or len(lines) < 3:
        raise Failed("%s is not a sequence file: %r" % (os.path.basename(path), lines[:3]))
    return lines[1:-2]


def strip_count(window, top):
    """How many frames the strip whose field starts at `top` shows, or None
    while it cannot be read. Its frames stand side by side from its top
    left corner, 97 pixels apart, five in view: each with the dark picture
    of its LEDs where a frame stands, the field's white where none does."""
    grab = Grab()
    shown = []
    for slot in range(5):
        x = window.left + 60 + 97 * slot
        colours = [grab.colour(x + dx, top + dy) for dx in (-15, 0, 15) for dy in (20, 44)]
        white = [colour == FIELD_BACKGROUND for colour in colours]
        if all(white):
            shown.append(False)
        elif not any(white):
            shown.append(True)
        else:
            return None
    count = shown.index(False) if False in shown else len(shown)
    return count if not any(shown[count:]) else None


def strip_shows(window, top, count, what):
    last = [None]

    def probe():
        last[0] = strip_count(window, top)
        return last[0] == count

    try:
        until(what, probe)
    except Failed:
        raise Failed("%s: expected %d frames in the strip; shown: %s" % (
            what, count, "unreadable" if last[0] is None else last[0]))


def case_frame_after_save(window):
    """With the sequence docked and two frames or more, Ctrl+S opens the
    sequence's save dialog ("Folge speichern", not the pattern's), which
    saves them; right after it closes Ctrl+D ("Bild duplizieren" in the
    menu "Bildfolge") shows one frame more in the strip, the LEDs the same,
    and Ctrl+Z and Ctrl+Y take it back and again. Ctrl+Shift+S opens the
    sequence's dialog again with the file proposed: Return and "Ja" to its
    question replace it with the frames now. Once the duplicate is taken
    back, Ctrl+S writes the file again at once, with no window."""
    window.focus()
    alone = window.chrome_height + window.height
    if window_height(window) == alone:
        key("ctrl+b")
        until("the window grown to hold the sequence", lambda: window_height(window) > alone)
    # Found while the field's right end is empty: with four frames or fewer.
    top = strip_top(window)
    count = until("the strip read", lambda: strip_count(window, top))
    while count < 2:
        key("ctrl+n")
        count += 1
        strip_shows(window, top, count, "after Ctrl+N, to have two frames")
    if count > 4:
        raise Failed("the strip shows %d frames: one more would leave its view" % count)
    lights = settled(window)

    path = os.path.join(window.folder, "nach-dialog.LEDS")
    # The sequence came from a file: under a new name.
    file_dialog(window, "ctrl+shift+s", "Folge speichern", path)
    until("the sequence file written", lambda: os.path.exists(path))
    saved = sequence_lines(path)
    if len(saved) != count:
        raise Failed("Ctrl+Shift+S saved %d frames of %d" % (len(saved), count))
    # The dialog gone, the keys act on the window at once: the window takes
    # the keyboard back itself, before any window manager hands it back.
    key("ctrl+d")
    strip_shows(window, top, count + 1, "after Ctrl+D right after the save dialog")
    stays(window, lights, "after Ctrl+D (the duplicate is current)")
    undo()
    strip_shows(window, top, count, "after Ctrl+Z of the duplicate")
    redo()
    strip_shows(window, top, count + 1, "after Ctrl+Y of the duplicate")

    opened = window.windows()
    key("ctrl+shift+s")
    dialog = new_window_named(window, opened, "Folge speichern")
    key("Return")
    # The file proposed is the one saved: the dialog asks before it is replaced.
    question = new_window_named(window, opened | dialog, "Folge speichern")
    key("alt+j")
    gone(window, dialog | question, "the second save dialog and its question")

    def duplicated():
        again = sequence_lines(path)
        return any(again[at] == again[at - 1] and again[:at] + again[at + 1:] == saved for at in range(1, len(again)))

    until("the sequence file saved again, with the duplicate beside its frame", duplicated)
    # Back from the question and the dialog under it, without help.
    undo()
    strip_shows(window, top, count, "after Ctrl+Z of the duplicate once saved")
    # Ctrl+S now writes that file at once: no dialog, no question.
    key("ctrl+s")
    until("the sequence file saved by Ctrl+S without the duplicate", lambda: sequence_lines(path) == saved)
    if window.windows() != opened:
        raise Failed("Ctrl+S into the open sequence file opened a window")
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


# --- the menu bar -------------------------------------------------------------

# The menus in the menu bar, in order, and the entries of two of them
# (window/menus/MenuBar.cpp, window/form/Form1.cpp), lines between groups left out.
MENUS = ["Datei", "Bearbeiten", "Zeichnen", "Bildfolge", "Einfügen", "Ansicht", "Hilfe"]
VIEW_ENTRIES = ["Vergrößern", "Verkleinern", "Originalgröße", "100 %", "150 %", "200 %", "300 %",
                "Nächster Bereich", "Vorheriger Bereich"]
EDIT_ENTRIES = ["Rückgängig", "Wiederholen", "Invertieren", "Alle einschalten", "Alle ausschalten",
                "Nach links verschieben", "Nach rechts verschieben", "Nach oben verschieben", "Nach unten verschieben",
                "Spiegeln links–rechts", "Spiegeln oben–unten", "Programmzeilen kopieren", "Programmzeilen einfügen",
                "Programmzeilen der Folge kopieren"]
TITLE_GAP = 8  # pixels of ground at least between two titles, more than between two letters


def menu_titles(window, bar_height=None):
    """The titles in the menu bar, the strip above Form1 (`bar_height` high
    at a zoom), from a grab: each the left and right end of a cluster of
    dark pixels on its ground."""
    grab = Grab()
    window_left, window_top, width, _height = geometry(window.id)
    bottom = window.top if bar_height is None else window_top + bar_height
    strip = [(x, y) for y in range(window_top, bottom) for x in range(window_left, window_left + width)]
    colours = [grab.colour(x, y) for x, y in strip]
    ground = max(set(colours), key=colours.count)
    inked = sorted({x for (x, _y), colour in zip(strip, colours)
                    if sum(abs(a - b) for a, b in zip(colour, ground)) > 150})
    titles = []
    for x in inked:
        if titles and x - titles[-1][1] < TITLE_GAP:
            titles[-1][1] = x
        else:
            titles.append([x, x])
    return [tuple(title) for title in titles]


def read_titles(window):
    titles = menu_titles(window)
    if len(titles) != len(MENUS):
        raise Failed("the menu bar shows %d titles, at %s; expected %d" % (len(titles), titles, len(MENUS)))
    return titles


def bar_bottom(window, bar_height=None):
    """Where the menu bar ends on the screen, `bar_height` high at a zoom."""
    return window.top if bar_height is None else geometry(window.id)[1] + bar_height


def popup_under(window, before, titles, name, bar_height=None):
    """The popup of menu `name`: a window of the program that was not there
    `before`, at the bottom of the menu bar, its left edge just before the
    menu's title. Windows elsewhere, as a tooltip, are passed over."""
    left = titles[MENUS.index(name)][0]
    bottom = bar_bottom(window, bar_height)
    last = [{}]

    def probe():
        places = {}
        for wid in window.windows() - before:
            try:
                places[wid] = geometry(wid)
            except Failed:  # closed meanwhile
                pass
        last[0] = places
        return {wid for wid, (x, y, _width, _height) in places.items()
                if left - 20 < x <= left and abs(y - bottom) <= 2}

    try:
        return until("the menu %s open under its title" % name, probe)
    except Failed:
        raise Failed("no popup of the menu %s under its title at x %d, y %d; the program's new windows: %s"
                     % (name, left, bottom, last[0]))


def popup_entries(popup):
    """Where a popup's entries are on the screen, top to bottom, and how
    many lines part them: its rows of text and thin lines across it, read
    from its own grab."""
    wid = next(iter(popup))
    left, top, width, height = geometry(wid)
    grab = Grab(wid)
    colours = grab.area(0, 0, width, height)
    ground = max(set(colours), key=colours.count)
    bands = []  # top, bottom, leftmost and rightmost inked x, widest row
    for y in range(1, height - 1):
        inked = [x for x in range(1, width - 1) if grab.colour(x, y) != ground]
        if not inked:
            continue
        if bands and bands[-1][1] == y - 1:
            band = bands[-1]
            bands[-1] = [band[0], y, min(band[2], inked[0]), max(band[3], inked[-1]), max(band[4], len(inked))]
        else:
            bands.append([y, y, inked[0], inked[-1], len(inked)])
    entries = [(left + (band[2] + band[3]) // 2, top + (band[0] + band[1]) // 2) for band in bands
               if band[1] - band[0] >= 3]
    lines = sum(1 for band in bands if band[1] - band[0] < 3 and band[4] > width // 2)
    return entries, lines


def click_at(x, y):
    """A click of the left button at x, y: the pointer moved there first
    unless it is there already, where --sync would wait for a move."""
    here = dict(line.split("=") for line in xdotool("getmouselocation", "--shell").split())
    if (int(here["X"]), int(here["Y"])) != (x, y):
        xdotool("mousemove", "--sync", x, y)
    xdotool("click", 1)


def open_by_mouse(window, titles, name, entries, bar_height=None):
    """The menu `name` opened by a click on its title: its popup, once it
    shows `entries` rows of text; their places."""
    before = window.windows()
    left, right = titles[MENUS.index(name)]
    click_at((left + right) // 2, (geometry(window.id)[1] + bar_bottom(window, bar_height)) // 2)
    popup = popup_under(window, before, titles, name, bar_height)
    last = [None]

    def painted():
        try:
            last[0] = popup_entries(popup)
        except Failed:
            return None
        return last[0] if len(last[0][0]) == len(entries) else None

    try:
        places, _lines = until("the menu %s painted with its %d entries" % (name, len(entries)), painted)
    except Failed:
        raise Failed("the menu %s shows %s rows of text; expected %d" % (
            name, "no" if last[0] is None else len(last[0][0]), len(entries)))
    return popup, dict(zip(entries, places))


def choose_by_mouse(window, titles, name, entries, entry, bar_height=None):
    """The menu's entry `entry` clicked with the real mouse; the menu closes."""
    popup, places = open_by_mouse(window, titles, name, entries, bar_height)
    click_at(*places[entry])
    gone(window, popup, "the menu %s after a click on %s" % (name, entry))


def complement(state):
    return frozenset(range(1, LEDS + 1)) - state


# The entries of the menu "Datei" (window/form/Form1.cpp), lines between groups left out.
FILE_ENTRIES = ["Öffnen…", "Zuletzt geöffnet", "Speichern", "Speichern unter…", "Muster speichern…",
                "Folge speichern…", "Musterdateien als Bilder einfügen…", "Bild importieren…", "Als Bild speichern…",
                "Folge als GIF speichern…", "Exportieren…", "In Programm schreiben…", "Beenden"]


def column_words(state):
    """The twelve column words of the LEDs lit, LED 10(c-1)+r+1 bit r of column c."""
    return [sum(1 << row for row in range(ROWS) if column * ROWS + row + 1 in state) for column in range(12)]


def case_into_program(window):
    """"Datei" > "In Programm schreiben…", clicked with the real mouse, opens
    the file dialog "In Programm schreiben"; the name typed into it and
    Return write the LEDs on screen, the one frame of 200 ms, into that
    board program in place of its block and pause, its header and trailer
    byte for byte as they were, LED 15 clicked before among them. The LEDs
    stay as they were; Ctrl+Z takes back the click."""
    window.focus()
    before = settled(window)
    click(window, 15)
    state = before ^ leds(15)
    shows(window, state, "after a click on LED 15")
    path = os.path.join(window.folder, "lauflicht.bas")
    header = b"' Lauflicht\r\nDim Leds(12) As Word\r\nDo\r\n"
    trailer = b"Loop\r\nEnd\r\n"
    block = b"".join(b"  Leds(%d) = 0\r\n" % column for column in range(1, 13))
    with open(path, "wb") as program:
        program.write(header + block + b"  Waitms 100\r\n" + trailer)
    titles = read_titles(window)
    opened = window.windows()
    choose_by_mouse(window, titles, "Datei", FILE_ENTRIES, "In Programm schreiben…")
    dialog = new_window_named(window, opened, "In Programm schreiben")
    xdotool("type", "--delay", 5, path)
    key("Return")
    gone(window, dialog, "the dialog In Programm schreiben")
    expected = header + b"".join(b"  Leds(%d) = %d\r\n" % (column, word)
                                 for column, word in enumerate(column_words(state), 1))
    expected += b"  Waitms 200\r\n" + trailer

    def written():
        with open(path, "rb") as program:
            got = program.read()
        return got if got == expected else None
    try:
        until("the program written", written)
    except Failed:
        with open(path, "rb") as program:
            raise Failed("the program holds %r; expected %r" % (program.read(), expected))
    window.focus_back()
    stays(window, state, "after the sequence was written into the program")
    undo()
    shows(window, before, "after Ctrl+Z of the click on LED 15")


def case_menus_by_mouse(window):
    """The menu bar read from a grab shows seven titles. "Ansicht", clicked
    with the real mouse, opens under its title with nine entries and two
    lines; a click on "200 %" shows the window twice as large, its menu bar
    too, each title twice as far from the window's edge, and
    "Originalgröße", clicked there, brings it back. With no selection,
    "Bearbeiten" > "Invertieren" switches every LED; Ctrl+Z takes it back,
    "Wiederholen" and "Rückgängig" in the same menu do it again and take it
    back."""
    window.focus()
    before = settled(window)
    titles = read_titles(window)
    popup, _places = open_by_mouse(window, titles, "Ansicht", VIEW_ENTRIES)
    _entries, lines = popup_entries(popup)
    if lines != 2:
        raise Failed("the menu Ansicht shows %d lines between its entries; expected 2" % lines)
    key("Escape")
    gone(window, popup, "the menu Ansicht after Escape")
    leave_menu_bar()

    choose_by_mouse(window, titles, "Ansicht", VIEW_ENTRIES, "200 %")
    until("the window at 200 %", lambda: window_width(window) == zoomed(CLIENT_WIDTH, 200))
    # The titles as much larger, each twice as far from the window's edge.
    left = geometry(window.id)[0]
    bar = window_height(window) - zoomed(CLIENT_HEIGHT, 200) - window.status_height
    large = menu_titles(window, bar)
    if len(large) != len(titles) or any(abs((big[0] - left) - 2 * (small[0] - left)) > 8
                                        for big, small in zip(large, titles)):
        raise Failed("at 200 %% the titles stand at %s; at 100 %% at %s" % (large, titles))
    choose_by_mouse(window, large, "Ansicht", VIEW_ENTRIES, "Originalgröße", bar)
    until("the window back at 100 %", lambda: window_width(window) == pixels(CLIENT_WIDTH))
    stays(window, before, "after the zoom chosen in the menu and back")

    # The edits act on the selection where there is one: Escape on the board,
    # which a click gives the keyboard, leaves none.
    click(window, 88)
    shows(window, before ^ leds(88), "after a click on LED 88")
    key("Escape")
    undo()
    shows(window, before, "after Escape and Ctrl+Z of the click on LED 88")
    choose_by_mouse(window, titles, "Bearbeiten", EDIT_ENTRIES, "Invertieren")
    shows(window, complement(before), "after Bearbeiten > Invertieren")
    undo()
    shows(window, before, "after Ctrl+Z of Invertieren")
    choose_by_mouse(window, titles, "Bearbeiten", EDIT_ENTRIES, "Wiederholen")
    shows(window, complement(before), "after Bearbeiten > Wiederholen")
    choose_by_mouse(window, titles, "Bearbeiten", EDIT_ENTRIES, "Rückgängig")
    shows(window, before, "after Bearbeiten > Rückgängig")


def open_by_alt(window, titles, letter, name, bar_height=None):
    """Alt+letter: the menu `name`'s popup under its title."""
    before = window.windows()
    key("alt+" + letter)
    return popup_under(window, before, titles, name, bar_height)


def leave_menu_bar():
    """Escape once more: the menu bar, which keeps the keyboard when its
    menu is closed by Escape, gives it back to the board."""
    key("Escape")


def case_menus_by_alt(window):
    """Alt and the titles' letters open their menus under their titles:
    Alt+A and Return take "Vergrößern" (the window at 150 %), Alt+A, Down,
    Down and Return "Originalgröße"; Alt+B and Return take back the last
    click ("Rückgängig"), Alt+B, Down and Return bring it again
    ("Wiederholen"); Alt+F and Return show the sequence under the board
    ("Bildfolge anzeigen"), and once more hide it. Alt+D, then Right and
    Left go to the menu beside and back; Z in "Datei" opens "Zuletzt
    geöffnet" beside it, Escape closes it and then "Datei", changing
    nothing: Ctrl+Z still takes back the click."""
    window.focus()
    titles = read_titles(window)
    start = settled(window)
    first, second = 88, 99
    for led in (first, second):
        click(window, led)
    clicked = start ^ leds(first, second)
    shows(window, clicked, "after clicks on LEDs %d and %d" % (first, second))

    popup = open_by_alt(window, titles, "a", "Ansicht")
    key("Return")
    gone(window, popup, "the menu Ansicht after Return")
    until("the window at 150 % (Vergrößern)", lambda: window_width(window) == zoomed(CLIENT_WIDTH, 150))
    # The menu bar as much larger.
    bar = window_height(window) - zoomed(CLIENT_HEIGHT, 150) - window.status_height
    popup = open_by_alt(window, menu_titles(window, bar), "a", "Ansicht", bar)
    key("Down", "Down", "Return")
    gone(window, popup, "the menu Ansicht after Down, Down and Return")
    until("the window back at 100 % (Originalgröße)", lambda: window_width(window) == pixels(CLIENT_WIDTH))

    popup = open_by_alt(window, titles, "b", "Bearbeiten")
    key("Return")
    gone(window, popup, "the menu Bearbeiten after Return")
    shows(window, clicked ^ leds(second), "after Alt+B and Return (Rückgängig)")
    popup = open_by_alt(window, titles, "b", "Bearbeiten")
    key("Down", "Return")
    gone(window, popup, "the menu Bearbeiten after Down and Return")
    shows(window, clicked, "after Alt+B, Down and Return (Wiederholen)")

    # The letter inside the title: "Bild&folge".
    alone = window_height(window)
    for shown in (True, False):
        popup = open_by_alt(window, titles, "f", "Bildfolge")
        key("Return")
        gone(window, popup, "the menu Bildfolge after Return")
        if shown:
            until("the window grown to hold the sequence (Bildfolge anzeigen)",
                  lambda: window_height(window) > alone)
        else:
            until("the window without the sequence again", lambda: window_height(window) == alone)
    stays(window, clicked, "after the sequence was shown and hidden through its menu")

    before = window.windows()
    popup = open_by_alt(window, titles, "d", "Datei")
    key("Right")
    beside = popup_under(window, before, titles, "Bearbeiten")
    gone(window, popup, "the menu Datei after Right")
    key("Left")
    popup = popup_under(window, before, titles, "Datei")
    gone(window, beside, "the menu Bearbeiten after Left")
    files_left, _top, files_width, _height = geometry(next(iter(popup)))
    key("z")

    def recent_beside():
        for wid in window.windows() - before - popup:
            try:
                if geometry(wid)[0] >= files_left + files_width - 10:
                    return {wid}
            except Failed:
                pass
        return None

    recent = until("the menu Zuletzt geöffnet beside Datei after Z", recent_beside)
    if not window.windows() & popup:
        raise Failed("the menu Datei closed when Zuletzt geöffnet opened")
    key("Escape")
    gone(window, recent, "the menu Zuletzt geöffnet after Escape")
    if not window.windows() & popup:
        raise Failed("the first Escape closed the menu Datei too")
    key("Escape")
    gone(window, popup, "the menu Datei after a second Escape")
    leave_menu_bar()
    if window_width(window) != pixels(CLIENT_WIDTH):
        raise Failed("the window changed its size while menus were opened and closed")
    stays(window, clicked, "after the menus were closed by Escape")
    undo()
    shows(window, clicked ^ leds(second), "after Ctrl+Z once the menus were closed")
    undo()
    shows(window, start, "after Ctrl+Z of the first click")


def lit_squares(grab, left, top, width, height):
    """The top left corners of the lit LEDs' squares in an area of a grab:
    lit pixels with none lit left of or above them. The strip's current
    frame may stand under the style's focus frame, a light tint: lit is told
    by its hue."""
    def lit(x, y):
        red, green, blue = grab.colour(x, y)
        return red > 150 and red > 2 * (green + blue)
    return [(x, y) for y in range(top, top + height) for x in range(left, left + width)
            if lit(x, y) and not lit(x - 1, y) and not lit(x, y - 1)]


def case_dock_zoomed(window):
    """A sequence of two frames (LED 1 lit, then LED 2) opened, the second
    chosen in the strip by Right; Ctrl+Plus twice shows the window at
    200 %, the dock as much larger beside Form1, where under it the window
    would be higher than the screen: each little board's lit LED a square
    of 8 pixels, and a click on the first frame's makes it current
    (the board picture shows LED 1, not 2). F1 opens "Tastenkürzel" and
    Escape closes it; with the keyboard back on the window at once,
    Ctrl+D then shows one frame more in the strip and Ctrl+Z takes it back.
    Ctrl+0 and Ctrl+B leave the window as it was."""
    path = os.path.join(window.folder, "zwei.LEDS")
    with open(path, "wb") as made:
        made.write(b"Zelvan-Bildfolge 1\r\n200: 1 0 0 0 0 0 0 0 0 0 0 0\r\n200: 2 0 0 0 0 0 0 0 0 0 0 0\r\n"
                   b"Zeile nach jedem Bild:\r\n")
    window.focus()
    alone = window_height(window)
    opened = window.windows()
    file_dialog(window, "ctrl+o", "Öffnen", path)
    # Where the work on screen is in no file, the question before it is lost.
    try:
        question = new_window_named(window, opened, "Zelvan")
        key("alt+v")
        gone(window, question, "the question before the sequence is replaced")
    except Failed:
        pass
    window.focus_back()
    shows(window, leds(1), "after the two frames were opened (frame 1)")
    key("ctrl+b", "ctrl+b")
    key("Right")
    shows(window, leds(2), "after Right in the strip (frame 2)")
    key("ctrl+plus", "ctrl+plus")

    def beside():
        shown = geometry(window.id)
        _left, _top, width, height = shown
        return width > zoomed(CLIENT_WIDTH, 200) + 100 and height < zoomed(CLIENT_HEIGHT, 200) + 100 and shown
    window_left, window_top, width, height = until("the window at 200 % with the sequence beside the board", beside)
    grab = Grab()
    if window_left < 0 or window_top < 0 or window_left + width > grab.width or window_top + height > grab.height:
        raise Failed("at 200 %% the window stands at %d,%d %dx%d, off the screen" % (window_left, window_top, width, height))
    form_top = window_top + height - zoomed(CLIENT_HEIGHT, 200) - window.status_height
    form_right = window_left + zoomed(CLIENT_WIDTH, 200)

    def squares():
        return lit_squares(Grab(), form_right, window_top, window_left + width - form_right, height)

    corners = until("the two frames' lit LEDs in the strip at 200 %", lambda: squares() if len(squares()) == 2 else None)
    x, y = min(corners)
    grab = Grab()
    size = 0
    while grab.colour(x + size, y)[0] > 150 and size < 40:
        size += 1
    if size != 8:
        raise Failed("at 200 %% a lit LED of the strip is %d pixels wide, not 8" % size)

    def indicator(led):
        column, row = (led - 1) // ROWS, (led - 1) % ROWS
        return (window_left + zoomed(240 + 240 * column + 135 // 2, 200),
                form_top + zoomed(1080 + 240 * row + 135 // 2, 200))

    def shown(led_on, led_off):
        grab = Grab()
        return grab.colour(*indicator(led_on)) == INDICATOR_LIT and grab.colour(*indicator(led_off)) == INDICATOR_DARK

    until("LED 2 on the board picture at 200 %", lambda: shown(2, 1))
    xdotool("mousemove", "--sync", x + 4, y + 4, "click", 1)
    until("LED 1 on the board picture after the click on frame 1 at 200 %", lambda: shown(1, 2))

    opened = window.windows()
    key("F1")
    keys = new_window_named(window, opened, "Tastenkürzel")
    key("Escape")
    gone(window, keys, "the list of keys")
    key("ctrl+d")
    until("three frames in the strip after Ctrl+D right after the list of keys",
          lambda: len(squares()) == 3 or None)
    undo()
    until("two frames in the strip after Ctrl+Z", lambda: len(squares()) == 2 or None)
    key("ctrl+0")
    until("the window back at 100 %", lambda: window_width(window) == pixels(CLIENT_WIDTH))
    shows(window, leds(1), "at 100 % (frame 1)")
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


def case_typing_runs(window):
    """Two frames loaded; the export line typed with the real keyboard, frame
    1 clicked and frame 2 Shift+clicked in the strip, a duration typed: the
    window goes on answering, and Ctrl+Z takes back the duration and then
    the export line, each typed run one step, as the sequence saved after
    each shows."""
    path = os.path.join(window.folder, "zwei.LEDS")
    with open(path, "wb") as made:
        made.write(b"Zelvan-Bildfolge 1\r\n110: 1 0 0 0 0 0 0 0 0 0 0 0\r\n120: 2 0 0 0 0 0 0 0 0 0 0 0\r\n"
                   b"Zeile nach jedem Bild:\r\n")
    window.focus()
    alone = window_height(window)
    file_dialog(window, "ctrl+o", "Öffnen", path)
    window.focus_back()
    shows(window, leds(1), "after the two frames were loaded (frame 1)")
    top = strip_top(window)

    # The white fields under the strip (whose right part two frames leave
    # empty), each as its left, right and middle row: the export line is the
    # widest, the duration the one above it.
    grab = Grab()
    bottom = geometry(window.id)[1] + window_height(window)
    x = window.left + window.width - 30
    y = top
    while y < bottom and grab.colour(x, y) == FIELD_BACKGROUND:
        y += 1
    fields = []
    while y < bottom:
        runs, run = [], None
        for at in range(window.left, window.left + window.width):
            if grab.colour(at, y) == FIELD_BACKGROUND:
                run = [at, at] if run is None else [run[0], at]
            elif run is not None:
                runs.append(run)
                run = None
        if run is not None:
            runs.append(run)
        for left, right in runs:
            if right - left < 30:
                continue
            known = [field for field in fields if field[0] == left and field[1] == right and field[3] == y - 1]
            if known:
                known[0][3] = y
            else:
                fields.append([left, right, y, y])
        y += 1
    # The empty export line is white all through; the duration's digits
    # leave white bands above and below them.
    lines = [(left, right, (first + last) // 2) for left, right, first, last in fields if last - first >= 8]
    if not lines:
        raise Failed("the export line not found under the strip: %r" % fields)
    line = max(lines, key=lambda field: field[1] - field[0])
    bands = [(left, right, (first + last) // 2) for left, right, first, last in fields
             if 2 <= last - first and last < line[2]]
    if not bands:
        raise Failed("the duration not found above the export line: %r" % fields)
    duration = max(bands, key=lambda field: field[2])

    def saved(name):
        written = os.path.join(window.folder, name)
        key("ctrl+b", "ctrl+b")
        file_dialog(window, "ctrl+shift+s", "Folge speichern", written)
        until("the sequence file " + name + " written", lambda: os.path.exists(written))
        window.focus_back()
        with open(written, "rb") as read:
            lines = read.read().split(b"\r\n")
        return [frame.split(b":")[0] for frame in lines[1:-2]], lines[-2]

    xdotool("mousemove", "--sync", (line[0] + line[1]) // 2, line[2], "click", 1)
    xdotool("type", "--delay", 20, "W {ms}")

    def frame(number):
        return window.left + 60 + 97 * (number - 1), top + 44

    xdotool("mousemove", "--sync", *frame(1), "click", 1)
    shows(window, leds(1), "after a click on frame 1")
    xdotool("keydown", "shift", "mousemove", "--sync", *frame(2), "click", 1, "keyup", "shift")
    shows(window, leds(2), "after Shift+click on frame 2 (the current frame)")
    xdotool("mousemove", "--sync", (duration[0] + duration[1]) // 2, duration[2], "click", 1)
    key("ctrl+a")
    xdotool("type", "--delay", 20, "450")
    # The window answers: a click on frame 1 shows it.
    xdotool("mousemove", "--sync", *frame(1), "click", 1)
    shows(window, leds(1), "after the duration was typed, a click on frame 1")
    xdotool("keydown", "shift", "mousemove", "--sync", *frame(2), "click", 1, "keyup", "shift")
    shows(window, leds(2), "after Shift+click on frame 2 again")

    got = saved("getippt.LEDS")
    if got != ([b"450", b"450"], b"Zeile nach jedem Bild: W {ms}"):
        raise Failed("after typing the sequence holds %r" % (got,))
    undo()
    got = saved("dauer-zurueck.LEDS")
    if got != ([b"110", b"120"], b"Zeile nach jedem Bild: W {ms}"):
        raise Failed("after one Ctrl+Z the sequence holds %r (the durations taken back, the line kept)" % (got,))
    undo()
    got = saved("zeile-zurueck.LEDS")
    if got != ([b"110", b"120"], b"Zeile nach jedem Bild:"):
        raise Failed("after two Ctrl+Z the sequence holds %r (the line taken back too)" % (got,))
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


def case_program(window):
    """A program for the board of two frames on the clipboard (another
    program holds it): Ctrl+V puts its frames after the current frame, the
    first of them shown; in the strip Right shows the second; Ctrl+Z takes
    both back as one step. Ctrl+O opens a program file through the real
    dialog: after the question (Alt+V discards the change) its frames are the
    sequence, the first shown, Right in the strip the second."""
    window.focus()
    before = settled(window)
    alone = window_height(window)
    program = b"Leds(1) = 513\r\nLeds(2) = 16\r\nWaitms 250\r\nLeds(1) = 0\r\nWaitms 40\r\n"
    first, second = leds(1, 10, 15), leds(15)
    holder = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"], stdin=subprocess.PIPE,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        holder.stdin.write(program)
        holder.stdin.close()

        def held():
            done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, timeout=WAIT)
            return done.returncode == 0 and done.stdout == program

        until("the program on the clipboard", held)
        window.focus()
        key("ctrl+v")
        shows(window, first, "after Ctrl+V of a program of two frames (its first frame current)")
    finally:
        holder.kill()
        holder.wait(WAIT)
    key("ctrl+b")
    until("the window grown to hold the sequence", lambda: window_height(window) > alone)
    key("Right")
    shows(window, second, "after Right in the strip (the pasted second frame)")
    undo()
    shows(window, before, "after Ctrl+Z of the paste (both frames gone in one step)")
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)

    path = os.path.join(window.folder, "programm.bas")
    with open(path, "wb") as written:
        written.write(b"Do\r\n" + program + b"Loop\r\n")
    window.focus()
    click(window, 120)
    shows(window, before ^ leds(120), "after a click on LED 120, so that the question comes")
    opened = window.windows()
    file_dialog(window, "ctrl+o", "Öffnen", path)
    question = new_window_named(window, opened, "Zelvan")
    key("alt+v")
    gone(window, question, "the question before the program replaces the sequence")
    shows(window, first, "after the program was opened (its frame 1)")
    window.focus_back()
    until("the sequence shown for the program's frames", lambda: window_height(window) > alone)
    key("ctrl+b", "ctrl+b")
    key("Right")
    shows(window, second, "after Right to frame 2 of the opened program")
    key("ctrl+b")
    until("the window as it was without the sequence", lambda: window_height(window) == alone)


CASES = [
    ("1 click", case_click),
    ("2 double click", case_double_click),
    ("3 stroke down a column", case_stroke),
    ("4 stroke interrupted by the context menu", case_stroke_interrupted),
    ("5 context menu by key and by right click", case_context_menu),
    ("6 file dialog cancelled with Escape", case_dialog),
    ("7 undo and redo", case_undo_redo),
    ("7b the sequence written into a board program through the menu and its file dialog", case_into_program),
    ("8 sequence made, saved, loaded and copied", case_sequence),
    ("8b frames chosen by Shift+click, copied and pasted", case_frames),
    ("9 text written through its dialog", case_text),
    ("10 picture imported through its dialogs", case_picture),
    ("10b pictures that ask for endless memory or work refused or cancelled, the window answering", case_picture_bombs),
    ("11 command button held, let go on it and off it; the lines shown and hidden", case_button),
    ("11b a rectangle, a fill, an ellipse and a selection cut and pasted elsewhere", case_drawing),
    ("11c the shapes drawn in the state chosen, swapped by X", case_drawing_state),
    ("11d F6 round the panes, the strip's ring where the keyboard is", case_panes),
    ("12 zoom to 200 % by its keys, a click there, back to 100 %", case_zoom),
    ("13 zoom kept for the next start", case_zoom_kept),
    ("14 export dialog opened beside, copied plain and compact, closed", case_export),
    ("15 a frame command right after the sequence's save dialog, saved again", case_frame_after_save),
    ("16 menus opened and their entries clicked with the real mouse", case_menus_by_mouse),
    ("17 menus by their Alt letters, the arrow keys, Return and Escape", case_menus_by_alt),
    ("18 the docked sequence at 200 % beside the board, a frame clicked there; the keys right after the list of keys", case_dock_zoomed),
    ("19 the export line typed, two frames chosen, a duration typed; each run undone in turn", case_typing_runs),
    ("20 a program pasted as frames and opened as the sequence", case_program),
]


def main():
    zelvan = sys.argv[1]
    started = time.monotonic()
    folder = tempfile.mkdtemp(prefix="zelvan-e2e-")
    # Settings of the run's own, so each run starts at 100 %, and a state
    # folder, so that no window's recovery file asks at the start.
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(folder, "config"),
                       XDG_STATE_HOME=os.path.join(folder, "state"))
    process = subprocess.Popen([zelvan], env=environment)
    failures = 0
    try:
        try:
            window = Zelvan(zelvan, process, folder)
            window.environment = environment
            # No window manager gives the window the keyboard, as one would at start.
            window.focus()
            shows(window, frozenset(), "at start")
        except Failed as failure:
            print("FAIL start: %s" % failure)
            return 1
        for name, case in CASES:
            try:
                case(window)
                print("ok   %s" % name)
            except Failed as failure:
                failures += 1
                print("FAIL %s: %s" % (name, failure))
                # The next case starts with the button up and no menu or dialog open.
                release()
                key("Escape")
    finally:
        # Killed: a signal that ends the window cleanly would ask about its
        # unsaved LEDs first.
        process.kill()
        process.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
    print("%d of %d cases failed, %.1f s" % (failures, len(CASES), time.monotonic() - started))
    return 1 if failures else 0


sys.exit(main())
