"""The real zelvan ended as a kill, a power cut or a logout ends it, and
started again: LEDs switched on two frames, the window killed (SIGKILL)
once its recovery file holds them, and the next start's question answered
"Wiederherstellen", which brings both frames back (read from the clipboard
after "Programmzeilen der Folge kopieren"); killed again, the question
answered "Verwerfen", after which the next start asks nothing. Last, SIGTERM
on a window with a change unsaved: the recovery file is written and the
window asks as closing does. Every input is sent by xdotool through the X
server.

    python3 e2e.py <zelvan>   (on an X server of its own, without a window manager)
"""

import glob
import os
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time

WAIT = 10.0  # seconds a change may take to show
QUIET = 2.0  # seconds in which no question may come
POLL = 0.05

TWIPS_PER_PIXEL = 15
CLIENT_WIDTH, CLIENT_HEIGHT = 7740, 5580  # Form1's client area in twips
ROWS = 10


class Failed(Exception):
    pass


def xdotool(*args, check=True):
    done = subprocess.run(["xdotool"] + [str(arg) for arg in args], capture_output=True, text=True, timeout=WAIT)
    if check and done.returncode != 0:
        raise Failed("xdotool %s: %s" % (" ".join(map(str, args)), done.stderr.strip()))
    return done.stdout


def until(what, probe, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failed("not in time: " + what)
        time.sleep(POLL)


def white_from(x, top, bottom):
    """The first pure white pixel of the screen's column x between two rows, from xwd's grab."""
    data = subprocess.run(["xwd", "-root", "-silent"], capture_output=True, timeout=WAIT, check=True).stdout
    (header_size, _version, _format, _depth, _width, _height, _xoffset, byte_order, _unit, _bit_order, _pad,
     bits_per_pixel, bytes_per_line, _visual, red, green, blue, _bits, _entries, colours) = struct.unpack(
        ">20I", data[:80])
    pixels = data[header_size + 12 * colours:]
    size = bits_per_pixel // 8
    white = red | green | blue
    for y in range(top, bottom):
        at = y * bytes_per_line + x * size
        if int.from_bytes(pixels[at:at + size], "little" if byte_order == 0 else "big") & white == white:
            return y
    return None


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


def windows_named(process, title):
    ids = xdotool("search", "--onlyvisible", "--pid", process.pid, check=False).split()
    return [wid for wid in ids if xdotool("getwindowname", wid, check=False).strip() == title]


def program_lines(*leds):
    """The twelve program lines of a pattern, as the window copies them."""
    words = [0] * 12
    for led in leds:
        words[(led - 1) // ROWS] |= 1 << ((led - 1) % ROWS)
    return "".join("Leds(%d) = %d\r\n" % (column + 1, word) for column, word in enumerate(words))


class Zelvan:
    """One start of the program, on the run's own settings and state."""

    def __init__(self, program, environment):
        self.process = subprocess.Popen([program], env=environment)

    def question(self):
        """The message box the window asks with, once it is on screen."""
        return until("a question of Zelvan", lambda: windows_named(self.process, "Zelvan"))[0]

    def answer(self, keys):
        box = self.question()
        xdotool("windowfocus", "--sync", box)
        xdotool("key", keys)
        until("the question answered", lambda: box not in windows_named(self.process, "Zelvan"))

    def window(self):
        self.id = until("the window Form1", lambda: windows_named(self.process, "Form1"))[0]
        xdotool("windowfocus", "--sync", self.id)
        left, top, _width, height = geometry(self.id)
        # Form1 stands between the menu bar and the status line, where LED
        # 111's toggle, off in every frame here, shows the white corner of
        # its raised bevel.
        corner = until("the corner of LED 111's toggle",
                       lambda: white_from(left + 7320 // TWIPS_PER_PIXEL, top, top + height))
        # Form1's place in the window, under its menu bar.
        self.form_top = corner - 480 // TWIPS_PER_PIXEL - top

    def click(self, led):
        # Where the window stands now, once it holds still: a window manager
        # may move it when it grows by the sequence's dock.
        def still():
            place = geometry(self.id)
            time.sleep(POLL)
            return place if geometry(self.id) == place else None
        self.left, top = until("the window holding still", still)[:2]
        self.top = top + self.form_top
        column, row = (led - 1) // ROWS, (led - 1) % ROWS
        x = self.left + (3360 + 360 * column + 127) // TWIPS_PER_PIXEL
        y = self.top + (480 + 360 * row + 127) // TWIPS_PER_PIXEL
        xdotool("mousemove", "--sync", x, y, "click", 1)

    def key(self, keys):
        xdotool("windowfocus", "--sync", self.id)
        xdotool("key", keys)

    def copied_lines(self):
        """What "Programmzeilen der Folge kopieren" puts on the clipboard."""
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=b"", timeout=WAIT)
        self.key("ctrl+shift+c")

        def read():
            done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, timeout=WAIT)
            return done.stdout.decode() if done.returncode == 0 and done.stdout else None
        return until("the lines on the clipboard", read)

    def kill(self, how=signal.SIGKILL):
        self.process.send_signal(how)

    def ended(self):
        until("the program ended", lambda: self.process.poll() is not None)


def recovery_files(state):
    return glob.glob(os.path.join(state, "Zelvan", "zelvan", "*.wiederherstellung"))


def holding(state, *texts):
    """The recovery file, once it holds every one of `texts`."""
    def probe():
        for path in recovery_files(state):
            with open(path, "rb") as file:
                content = file.read().decode(errors="replace")
            if all(text in content for text in texts):
                return path
        return None
    return until("a recovery file holding %s" % ", ".join(texts), probe)


def main():
    zelvan = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="zelvan-recovery-")
    state = os.path.join(folder, "state")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(folder, "config"),
                       XDG_STATE_HOME=state)
    started = []

    def start():
        started.append(Zelvan(zelvan, environment))
        return started[-1]

    two_frames = program_lines(15) + "\r\n" + program_lines(1, 120)
    try:
        # LED 15 on the first frame, LEDs 1 and 120 on a second; killed
        # once the recovery file holds both (the frame words 16 and 512).
        first = start()
        first.window()
        first.click(15)
        first.key("ctrl+n")
        first.click(1)
        first.click(120)
        time.sleep(3)
        holding(state, ": 0 16 0", ": 1 0 0 0 0 0 0 0 0 0 0 512")
        first.kill()
        first.ended()

        # Asked at start; brought back, both frames are there.
        second = start()
        second.answer("alt+w")
        second.window()
        copied = second.copied_lines()
        if copied != two_frames:
            raise Failed("after Wiederherstellen the clipboard holds %r, not %r" % (copied, two_frames))
        print("ok   killed, started again and restored: both frames back")
        second.kill()
        second.ended()

        # Asked again, since the restored work was never saved; discarded,
        # the window is empty and the next start asks nothing.
        third = start()
        third.answer("alt+v")
        third.window()
        copied = third.copied_lines()
        if copied != program_lines():
            raise Failed("after Verwerfen the clipboard holds %r" % copied)
        until("the recovery file gone", lambda: not recovery_files(state))
        third.kill()
        third.ended()

        fourth = start()
        fourth.window()
        deadline = time.monotonic() + QUIET
        while time.monotonic() < deadline:
            if windows_named(fourth.process, "Zelvan"):
                raise Failed("the start after Verwerfen asked")
            time.sleep(POLL)
        print("ok   discarded: the window empty, the next start asks nothing")

        # SIGTERM right after a change: the recovery file at once, then the
        # question before closing; discarded there, the window ends and its
        # file goes.
        fourth.click(5)
        fourth.kill(signal.SIGTERM)
        fourth.question()
        holding(state, ": 16 0 0")
        fourth.answer("alt+v")
        fourth.ended()
        if recovery_files(state):
            raise Failed("the recovery file stayed after Verwerfen on closing")
        print("ok   SIGTERM: the recovery file written, the question before closing, discarded and ended")
    except Failed as failure:
        print("FAIL %s" % failure)
        return 1
    finally:
        for run in started:
            if run.process.poll() is None:
                run.process.kill()
                run.process.wait(10)
        shutil.rmtree(folder, ignore_errors=True)
    return 0


sys.exit(main())
