#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Tries the game as a player would, on a private X server with a window manager (openbox):
  zoom  the window's frame with --zoom fit on screens of 1024x768 and 1920x1080, and --zoom 2 beside
        a 60-pixel panel;
  cues  screenshots during a wrong answer's visual cue and after it, without sound and with
        --visual-cues;
  keys  arrow keys pressed with xdotool, the focus read back over AT-SPI;
  focus  screenshots of the frame that keys put round the focused button, and of its going at a
        mouse click;
  one-set  on content without a second set, the toggle greyed and saying why over AT-SPI, and a
        click on it that reports nothing;
  summary  a game with one wrong answer ends with a summary naming that clue and its answer; its
        missed clue is played again alone, then Reset plays the whole set; read over AT-SPI;
  open-list  Ctrl+O in the game, a CSV chosen in Qt's own file dialog and played with its titles
        taken for a question, then put right with Ctrl+Shift+O in the same window;
  folder-of-lists  a folder with two lists and no content asks which one to play.
Usage: desktop_test.py PROGRAM PART [PICTURE_DIR]. Each part runs in a process of its own: the
AT-SPI library keeps the first accessibility bus that a process uses. On a machine whose X
displays are shared out, QUORINTH_TEST_DISPLAYS (":91 :92") names those the tests may take, the
first free one each time; without it, they take the first free one there is."""

import os
import re
import subprocess
import sys
import tempfile
import time

WAIT = 20  # seconds for any one thing to happen
CLIENT = (249, 361)  # the window's designed size in pixels
# Both clues are answered by Alpha, so the wrong button does not depend on the shuffle; the third
# button shows no name.
CONTENT = {"data1.txt": "Decoy\nAlpha\n", "data3.txt": "First letter,Alpha\nAlso first,Alpha\n",
           "data2.txt": "Gamma\n", "data4.txt": "Third letter,Gamma\n"}


class Desktop:
    def __init__(self, work, width, height):
        self.work, self.processes, self.failures = work, [], []
        # No sound server: XDG_RUNTIME_DIR holds none, and PULSE_SERVER names a missing socket.
        self.env = dict(os.environ, HOME=work, XDG_RUNTIME_DIR=work, XDG_CONFIG_HOME=work,
                        PULSE_SERVER="unix:" + os.path.join(work, "no-server"))
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_SCALE_FACTOR", None)
        # The first of the displays given that is free; without any, the first free one.
        for chosen in os.environ.get("QUORINTH_TEST_DISPLAYS", "").split() or [None]:
            read_end, write_end = os.pipe()
            self.start("Xvfb", *([chosen] if chosen else []), "-displayfd", str(write_end),
                       "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp", "-noreset",
                       pass_fds=(write_end,))
            os.close(write_end)
            with os.fdopen(read_end) as display:
                number = display.readline().strip()
            if number:
                self.env["DISPLAY"] = ":" + number
                break
        else:
            raise RuntimeError("no free display among QUORINTH_TEST_DISPLAYS")

    def start(self, *command, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        self.processes.append(subprocess.Popen(command, env=self.env, **kwargs))
        return self.processes[-1]

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True,
                              timeout=WAIT).stdout

    @staticmethod
    def wait_for(condition):
        deadline = time.monotonic() + WAIT
        while not (met := condition()) and time.monotonic() < deadline:
            time.sleep(0.05)
        return met

    def start_window_manager(self):
        self.start("openbox")
        # Openbox names its theme once it has started; a window mapped before may go unmanaged.
        self.wait_for(lambda: "=" in self.run("xprop", "-root", "_OB_THEME"))

    def start_game(self, *arguments):
        game = self.start(*arguments, stderr=subprocess.PIPE, text=True)
        # xdotool gives up when a window goes while it looks: --zoom's short-lived probe window.
        found = self.wait_for(lambda: self.run("xdotool", "search", "--sync", "--onlyvisible",
                                               "--name", "^Quorinth$").split())
        return game, found[0]

    def numbers(self, *command):
        return [int(n) for n in re.findall(r"-?\d+", self.run(*command).split("=")[-1])]

    def expect(self, what, holds):
        if not holds:
            self.failures.append(what)


def framed_geometry(desktop, window):
    """The window's frame as left, top, width, height, once the manager has framed it."""
    desktop.wait_for(lambda: len(desktop.numbers("xprop", "-id", window,
                                                 "_NET_FRAME_EXTENTS")) == 4)
    time.sleep(0.5)  # the window is centred again once its frame is known
    left, right, top, bottom = desktop.numbers("xprop", "-id", window, "_NET_FRAME_EXTENTS")
    info = desktop.run("xwininfo", "-id", window)
    value = lambda name: int(re.search(name + r": *(-?\d+)", info).group(1))
    return (value("Absolute upper-left X") - left, value("Absolute upper-left Y") - top,
            value("Width") + left + right, value("Height") + top + bottom, value("Height"))


def check_zoom(program, work, content):
    failures = []
    for width, height in ((1024, 768), (1920, 1080)):
        desktop = Desktop(work, width, height)
        try:
            desktop.start_window_manager()
            game, window = desktop.start_game(program, "--zoom", "fit", content)
            x, y, w, h, client_height = framed_geometry(desktop, window)
            area = desktop.numbers("xprop", "-root", "_NET_WORKAREA")[:4]
            name = f"--zoom fit on {width}x{height}"
            desktop.expect(f"{name}: the frame {w}x{h}+{x}+{y} leaves the free area {area}",
                           x >= area[0] and y >= area[1] and x + w <= area[0] + area[2]
                           and y + h <= area[1] + area[3])
            # The largest that fits: three hundredths of a zoom more would not.
            desktop.expect(f"{name}: a window {client_height} high is not the largest",
                           h + CLIENT[1] * 0.03 > area[3])
            game.terminate()
            said = game.communicate()[1]
            desktop.expect(f"{name} said: {said}", not said.strip())
        finally:
            desktop.stop()
        failures += desktop.failures

    # A panel that takes the screen's bottom 60 pixels; --zoom 2 would put the board under it.
    desktop = Desktop(work, 1024, 768)
    try:
        desktop.start_window_manager()
        desktop.start("xmessage", "-geometry", "1024x60+0+708", "panel")
        panel = desktop.run("xdotool", "search", "--sync", "--name", "^xmessage$").split()[0]
        desktop.run("xprop", "-id", panel, "-f", "_NET_WM_STRUT", "32c", "-set", "_NET_WM_STRUT",
                    "0, 0, 0, 60")
        desktop.wait_for(lambda: desktop.numbers("xprop", "-root", "_NET_WORKAREA")[3] == 708)
        game, window = desktop.start_game(program, "--zoom", "2", content)
        x, y, w, h, _ = framed_geometry(desktop, window)
        desktop.expect(f"--zoom 2 beside a panel: the frame ends at {y + h}, under the panel",
                       y >= 0 and y + h <= 708)
        game.terminate()
        said = game.communicate()[1].splitlines()
        desktop.expect(f"--zoom 2 beside a panel said {said}",
                       len(said) == 1 and "--zoom 2 does not fit" in said[0])
    finally:
        desktop.stop()
    return failures + desktop.failures


def screenshot(desktop, window, path):
    desktop.run("import", "-window", window, "-depth", "8", path)
    return path


def differing_pixels(first, second):
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                            capture_output=True, text=True)
    return int(float(result.stderr.split()[0]))


def check_cues(program, work, content, pictures):
    failures = []
    for name, arguments in (("unheard", []), ("visual-cues", ["--visual-cues"])):
        desktop = Desktop(work, 1024, 768)
        try:
            game, window = desktop.start_game(program, *arguments, content)
            desktop.run("xdotool", "windowfocus", "--sync", window)
            desktop.run("xdotool", "key", "Tab", "Tab")  # the clue, the score, then Decoy
            time.sleep(0.5)
            before = screenshot(desktop, window, os.path.join(pictures, f"cue-{name}-before.png"))
            desktop.run("xdotool", "key", "space")  # a wrong answer at a score of 0
            during = os.path.join(pictures, f"cue-{name}-during.png")
            shown = desktop.wait_for(
                lambda: differing_pixels(before, screenshot(desktop, window, during)) > 0)
            desktop.expect(f"{name}: a wrong answer at 0 changes no pixel", shown)
            time.sleep(1)
            after = screenshot(desktop, window, os.path.join(pictures, f"cue-{name}-after.png"))
            changed = differing_pixels(before, after)
            desktop.expect(f"{name}: {changed} pixels still differ a second later", changed == 0)
        finally:
            desktop.stop()
        failures += desktop.failures
    return failures


def pixel(path, x, y):
    """The red, green and blue of one pixel of a picture, 0 to 255."""
    colour = subprocess.run(["convert", path, "-format", f"%[fx:int(255*p{{{x},{y}}}.r+0.5)],"
                             f"%[fx:int(255*p{{{x},{y}}}.g+0.5)],%[fx:int(255*p{{{x},{y}}}.b+0.5)]",
                             "info:"], capture_output=True, text=True).stdout
    return tuple(int(c) for c in colour.split(","))


def pixels_from_twips(*twips):
    return [(t * 2 + 15) // 30 for t in twips]


def differing_within(first, second, left, top, width, height, scratch):
    """How many pixels differ between two pictures within one rectangle; the cut-outs go in
    scratch."""
    crops = []
    for number, path in enumerate((first, second)):
        crops.append(os.path.join(scratch, f"crop{number}.png"))
        subprocess.run(["convert", path, "-crop", f"{width}x{height}+{left}+{top}", "+repage",
                        crops[-1]], check=True)
    return differing_pixels(*crops)


def check_focus(program, work, content, pictures):
    """A key puts a thick black frame round the focused button, in the red just outside it; a
    mouse click takes it away, and the window is the design's again."""
    left, top, width, height = pixels_from_twips(120, 1080, 1095, 250)  # Decoy, name button 1
    beside = (left - 1, top + height // 2)
    black, red = (0, 0, 0), (255, 0, 0)
    desktop = Desktop(work, 1024, 768)
    try:
        _, window = desktop.start_game(program, content)
        desktop.run("xdotool", "windowfocus", "--sync", window)
        time.sleep(0.5)
        design = screenshot(desktop, window, os.path.join(pictures, "focus-design.png"))
        desktop.expect(f"before a key, the pixel beside the first name is {pixel(design, *beside)}",
                       pixel(design, *beside) == red)
        desktop.run("xdotool", "key", "Tab", "Tab")  # the score box, then Decoy
        keys = os.path.join(pictures, "focus-keys.png")
        marked = desktop.wait_for(lambda: pixel(screenshot(desktop, window, keys), *beside) == black)
        desktop.expect("Tab Tab: no black frame round the first name", marked)
        # A wrong answer at 0: its cue, shown as no sound is heard, is gone a second later.
        desktop.run("xdotool", "mousemove", "--window", window, str(left + width // 2),
                    str(top + height // 2), "click", "1")
        time.sleep(1.5)
        mouse = screenshot(desktop, window, os.path.join(pictures, "focus-mouse.png"))
        ring = differing_within(design, mouse, left - 2, top - 2, width + 4, height + 4, work) - \
            differing_within(design, mouse, left, top, width, height, work)
        desktop.expect(f"after a click, {ring} pixels round the first name are not the design's",
                       ring == 0)
    finally:
        desktop.stop()
    return desktop.failures


def start_accessibility_bus(desktop):
    bus = desktop.start("dbus-daemon", "--session", "--nofork", "--print-address=1",
                        stdout=subprocess.PIPE, text=True)
    desktop.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
    os.environ["DBUS_SESSION_BUS_ADDRESS"] = desktop.env["DBUS_SESSION_BUS_ADDRESS"]
    os.environ["DISPLAY"] = desktop.env["DISPLAY"]
    desktop.start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
    desktop.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"


def game_object(pyatspi, holds):
    """The first object of the game's window that holds, over AT-SPI."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "quorinth":
            return pyatspi.findDescendant(app, holds)
    return None


def check_keys(program, work, content):
    import pyatspi  # only here: it binds to the bus of the first session that uses it

    desktop = Desktop(work, 1024, 768)
    try:
        start_accessibility_bus(desktop)
        _, window = desktop.start_game(program, content)
        desktop.run("xdotool", "windowfocus", "--sync", window)

        def focused():
            found = game_object(pyatspi,
                                lambda o: o.getState().contains(pyatspi.STATE_FOCUSED))
            return (found.name, found.description) if found else None

        # Each key, and the focused button's name and description afterwards.
        steps = [("Tab Tab", ("Decoy", "Name button 1")), ("Down", ("blank", "Name button 4")),
                 ("Up", ("Decoy", "Name button 1")), ("Up", ("Score", "")),
                 ("Down", ("Decoy", "Name button 1")),
                 ("Left", ("Decoy", "Name button 1")), ("Right Right", ("blank", "Name button 3")),
                 ("Right", ("blank", "Name button 3")), ("Up", ("Reset", "")),
                 ("Down", ("blank", "Name button 3")), ("End", ("blank", "Name button 36")),
                 ("Down", ("blank", "Name button 36")), ("Home", ("Decoy", "Name button 1")),
                 ("Tab", ("Alpha", "Name button 2"))]
        for keys, expected in steps:
            desktop.run("xdotool", "key", "--delay", "100", *keys.split())
            reached = desktop.wait_for(lambda: focused() == expected)
            desktop.expect(f"{keys}: expected the focus on {expected}, found {focused()}",
                           reached)
            if not reached:
                break
    finally:
        desktop.stop()
    return desktop.failures


def check_one_set(program, work, content):
    import pyatspi

    for name in ("data2.txt", "data4.txt"):
        os.remove(os.path.join(content, name))
    desktop = Desktop(work, 1024, 768)
    try:
        start_accessibility_bus(desktop)
        game, window = desktop.start_game(program, content)
        toggle = desktop.wait_for(lambda: game_object(
            pyatspi, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON and o.name == "New"))
        desktop.expect("no toggle reads New", toggle)
        if toggle:
            desktop.expect("the toggle is not greyed out",
                           not toggle.getState().contains(pyatspi.STATE_SENSITIVE))
            desktop.expect(f"the toggle's description says {toggle.description!r}",
                           "one set" in toggle.description)
            extents = toggle.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            desktop.run("xdotool", "mousemove", "--sync", str(extents.x + extents.width // 2),
                        str(extents.y + extents.height // 2), "click", "1")
            time.sleep(1)
        desktop.expect("the game ended after a click on the toggle", game.poll() is None)
        game.terminate()
        said = game.communicate()[1]
        desktop.expect(f"a click on the greyed toggle said: {said}", not said.strip())
    finally:
        desktop.stop()
    return desktop.failures


def check_summary(program, work, content):
    import pyatspi

    desktop = Desktop(work, 1024, 768)
    try:
        start_accessibility_bus(desktop)
        # The manager gives the keyboard back to the game when the summary closes, as a desktop's
        # does; with none, the X server gives it to nobody.
        desktop.start_window_manager()
        _, window = desktop.start_game(program, content)
        desktop.run("xdotool", "windowactivate", "--sync", window)

        def text_of(name):
            box = game_object(pyatspi,
                              lambda o: o.name == name and o.getRole() == pyatspi.ROLE_TEXT)
            return box.queryText().getText(0, -1) if box else None

        def summary_says():
            """The names of the summary's labels and table cells, once it is showing."""
            dialog = game_object(pyatspi, lambda o: o.name == "Quorinth: summary" and
                                 o.getState().contains(pyatspi.STATE_SHOWING))
            if not dialog:
                return None
            found = pyatspi.findAllDescendants(dialog, lambda o: o.getRole() in (
                pyatspi.ROLE_LABEL, pyatspi.ROLE_TABLE_CELL))
            return [o.name for o in found]

        def click_alpha():
            alpha = game_object(pyatspi, lambda o: o.name == "Alpha" and
                                o.getRole() == pyatspi.ROLE_PUSH_BUTTON)
            box = alpha.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            desktop.run("xdotool", "mousemove", "--sync", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1")

        missed = desktop.wait_for(lambda: text_of("Clue"))
        desktop.run("xdotool", "key", "--delay", "100", "Tab", "Tab", "space")  # Decoy: wrong
        desktop.run("xdotool", "key", "--delay", "100", "Tab", "space", "space")  # Alpha, Alpha
        said = desktop.wait_for(summary_says) or []
        desktop.expect(f"the summary does not name {missed!r}, Alpha and 1 wrong try: {said}",
                       missed in said and "Alpha" in said and "1 wrong try" in said)
        desktop.expect(f"the game under the summary shows {text_of('Clue')!r}",
                       text_of("Clue") == "Game Over - Please Reset")

        desktop.run("xdotool", "key", "Return")  # Play the missed clues, the default button
        replay = (missed, "Score =  0 / 1")
        shown = desktop.wait_for(lambda: (text_of("Clue"), text_of("Score")) == replay)
        desktop.expect(f"the missed clues' round shows {text_of('Clue')!r}, "
                       f"{text_of('Score')!r}, not {replay}", shown)
        click_alpha()  # its one clue answered: the round is over
        perfect = "Every clue was right at the first try."
        desktop.expect(f"the missed clue's round ends without saying {perfect!r}",
                       desktop.wait_for(lambda: perfect in (summary_says() or [])))

        desktop.run("xdotool", "key", "Escape")
        reset = desktop.wait_for(lambda: game_object(pyatspi, lambda o: o.name == "Reset" and
                                 o.getState().contains(pyatspi.STATE_FOCUSED)))
        desktop.expect("Escape leaves the focus off Reset", reset)
        desktop.run("xdotool", "key", "Return")
        desktop.expect(f"Reset plays {text_of('Score')!r}",
                       desktop.wait_for(lambda: text_of("Score") == "Score =  0 / 2"))
    finally:
        desktop.stop()
    return desktop.failures


def act_in(desktop, title, *commands):
    """Runs xdotool's commands, ("key", "Return") or ("type", text), in the window named title
    once it shows; whether it did."""
    found = desktop.wait_for(lambda: desktop.run("xdotool", "search", "--onlyvisible", "--name",
                                                 title).split())
    desktop.expect(f"no window named {title}", found)
    for command in commands if found else ():
        desktop.run("xdotool", "windowactivate", "--sync", found[0])
        desktop.run("xdotool", command[0], "--delay", "100", *command[1:])
    return bool(found)


def check_open_list(program, work, content):
    import pyatspi

    sheet = os.path.join(work, "capitals.csv")
    with open(sheet, "w", encoding="utf-8") as file:
        file.write("Country,Capital\nFrance,Paris\nItaly,Rome\n")
    desktop = Desktop(work, 1024, 768)
    desktop.env.pop("QT_QPA_PLATFORMTHEME", None)  # Qt's own file dialog, which keys drive
    desktop.env["XDG_CACHE_HOME"] = os.path.join(work, "cache")

    def names():  # of the game's buttons, over AT-SPI
        app = next((a for a in pyatspi.Registry.getDesktop(0) if a and a.name == "quorinth"), [])
        return {o.name for o in pyatspi.findAllDescendants(
            app, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON)} if app else set()

    try:
        desktop.start_window_manager()
        start_accessibility_bus(desktop)
        game, _ = desktop.start_game(program, content)
        # The titles taken for a question: "Capital" becomes a name; then put right.
        act_in(desktop, "^Quorinth$", ("key", "ctrl+o"))
        act_in(desktop, "^Open a list$", ("type", sheet), ("key", "Return"))
        act_in(desktop, "^Quorinth: capitals.csv$", ("key", "Tab", "space", "Return"))
        played = desktop.wait_for(lambda: {"Capital", "Paris", "Decoy"} & names()
                                  == {"Capital", "Paris"})
        desktop.expect(f"Ctrl+O and Play left the names {names()}", played)
        act_in(desktop, "^Quorinth$", ("key", "ctrl+shift+o"))
        act_in(desktop, "^Quorinth: capitals.csv$", ("key", "Tab", "space", "Return"))
        mended = desktop.wait_for(lambda: {"Capital", "Paris"} & names() == {"Paris"})
        desktop.expect(f"Ctrl+Shift+O left the names {names()}", mended)
        desktop.expect("the game ended", game.poll() is None)
    finally:
        desktop.stop()
    return desktop.failures


def check_folder_of_lists(program, work):
    lists = os.path.join(work, "lists")
    os.mkdir(lists)
    for name, text in (("Capitals.CSV", "France;Paris\n"), ("anki.txt", "#separator:tab\nA\tB\n")):
        with open(os.path.join(lists, name), "w", encoding="utf-8") as file:
            file.write(text)
    desktop = Desktop(work, 1024, 768)
    desktop.env["XDG_CACHE_HOME"] = os.path.join(work, "cache")
    try:
        desktop.start_window_manager()
        desktop.start(program, lists)
        if act_in(desktop, "^Quorinth: lists$", ("key", "Return")):
            act_in(desktop, "^Quorinth: Capitals.CSV$")
    finally:
        desktop.stop()
    return desktop.failures


def main():
    program, part = os.path.abspath(sys.argv[1]), sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        content = os.path.join(work, "content")
        os.mkdir(content)
        for name, text in CONTENT.items():
            with open(os.path.join(content, name), "w", encoding="utf-8") as file:
                file.write(text)
        if part == "zoom":
            failures = check_zoom(program, work, content)
        elif part == "cues":
            pictures = sys.argv[3] if len(sys.argv) > 3 else work
            failures = check_cues(program, work, content, pictures)
        elif part == "focus":
            pictures = sys.argv[3] if len(sys.argv) > 3 else work
            failures = check_focus(program, work, content, pictures)
        elif part == "one-set":
            failures = check_one_set(program, work, content)
        elif part == "summary":
            failures = check_summary(program, work, content)
        elif part == "open-list":
            failures = check_open_list(program, work, content)
        elif part == "folder-of-lists":
            failures = check_folder_of_lists(program, work)
        else:
            failures = check_keys(program, work, content)
    print("\n".join(failures) or "passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
