"""The real zelvan on an X screen of a given size, under a window manager:
at each step of the zoom reached by Ctrl+Plus, with the sequence hidden,
docked (Ctrl+B) and floating (kept so from an earlier run), every window of
the program stands wholly on the screen, as xwininfo reads its geometry;
Ctrl+Plus goes up to a step at least as large as the screen allows for the
board alone, and no further than the window fits.

    fit.py <zelvan> <width>x<height>
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

WAIT = 10.0
QUIET = 0.5
POLL = 0.05
STEPS = (100, 150, 200, 300)
CLIENT_WIDTH, CLIENT_HEIGHT = 7740, 5580  # Form1's client area in twips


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


def windows(pid):
    return sorted(xdotool("search", "--onlyvisible", "--pid", pid, check=False).split())


def layout(pid):
    """Every window of the program and where it stands, once it has held
    still for a while."""
    def read():
        try:
            return tuple((window, geometry(window)) for window in windows(pid))
        except Failed:
            return None
    last = read()
    held = time.monotonic()
    deadline = held + WAIT
    while time.monotonic() < deadline:
        time.sleep(POLL)
        now = read()
        if now != last:
            last, held = now, time.monotonic()
        elif now and time.monotonic() - held >= QUIET:
            return now
    raise Failed("the windows did not hold still")


def zoomed(twips, percent):
    return round(twips * percent / 100 / 15)


class Run:
    def __init__(self, zelvan, folder, screen, floating):
        config = os.path.join(folder, "config")
        os.makedirs(os.path.join(config, "Zelvan"), exist_ok=True)
        with open(os.path.join(config, "Zelvan", "zelvan.conf"), "w") as file:
            file.write("[Bildfolge]\nschwebend=%s\n" % ("true" if floating else "false"))
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config,
                           XDG_STATE_HOME=os.path.join(folder, "state"))
        self.process = subprocess.Popen([zelvan], env=environment)
        self.screen = screen
        self.id = until("the window Form1", lambda: xdotool(
            "search", "--onlyvisible", "--name", "^Form1$", check=False).split())[0]
        xdotool("windowfocus", "--sync", self.id)

    def end(self):
        self.process.kill()
        self.process.wait(10)

    def key(self, name):
        xdotool("windowfocus", "--sync", self.id)
        xdotool("key", "--clearmodifiers", name)

    def on_screen(self, what):
        width, height = self.screen
        shown = layout(self.process.pid)
        for window, (left, top, w, h) in shown:
            if left < 0 or top < 0 or left + w > width or top + h > height:
                raise Failed("%s: a window at %d,%d %dx%d, off the screen of %dx%d"
                             % (what, left, top, w, h, width, height))
        return dict(shown)

    def steps(self, what):
        """Ctrl+Plus from 100 % up to the top step offered; the main
        window's width at each step reached."""
        self.key("ctrl+0")
        widths = [self.on_screen("%s at 100 %%" % what)[self.id][2]]
        for _press in STEPS[1:]:
            self.key("ctrl+plus")
            width = self.on_screen("%s after Ctrl+Plus" % what)[self.id][2]
            if width == widths[-1]:
                break
            widths.append(width)
        return widths


def check(zelvan, screen):
    folder = tempfile.mkdtemp(prefix="zelvan-fit-")
    width, height = screen
    failures = 0
    # The board alone fits at the steps whose client area is well inside the
    # screen, with room for the menu bar at that step.
    fitting = [step for step in STEPS
               if zoomed(CLIENT_WIDTH, step) <= width and zoomed(CLIENT_HEIGHT, step) + step // 2 <= height]
    cases = [("without the sequence", False, False), ("the sequence docked", False, True),
             ("the sequence floating", True, True)]
    for what, floating, shown in cases:
        run = Run(zelvan, os.path.join(folder, what.replace(" ", "-")), screen, floating)
        try:
            if shown:
                run.key("ctrl+b")
                if floating:
                    until("the sequence in a window of its own", lambda: len(windows(run.process.pid)) >= 2)
                else:
                    until("the sequence under the board",
                          lambda: geometry(run.id)[3] > zoomed(CLIENT_HEIGHT, 100) + 100)
            widths = run.steps(what)
            if not shown and len(widths) < len(fitting):
                raise Failed("%s: Ctrl+Plus reached %d steps, the board alone fits at %d"
                             % (what, len(widths), len(fitting)))
            print("ok   %dx%d %s: %d steps (%s)" % (width, height, what, len(widths),
                                                    ", ".join("%d wide" % w for w in widths)))
        except Failed as failure:
            failures += 1
            print("FAIL %dx%d %s: %s" % (width, height, what, failure))
        finally:
            run.end()
    shutil.rmtree(folder, ignore_errors=True)
    return failures


def main():
    zelvan = sys.argv[1]
    width, height = (int(part) for part in sys.argv[2].split("x"))
    return 1 if check(zelvan, (width, height)) else 0


sys.exit(main())
