#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the choices of a teacher's list in its preview, then plays a short game to its summary
and opens that list from it, with the keyboard alone under Orca, the screen reader, and checks
what Orca says after each key (the SPEECH OUTPUT lines of its debug log). Usage: orca_test.py
PROGRAM.

Everything runs in a private PID namespace: its own X server, window manager, session and
accessibility buses, sound server, Orca, speech-dispatcher and the game. No other Orca on the
machine can be seen or killed from there, and when the namespace's first process ends, the kernel
ends all the rest: nothing is left running, whatever way the test ends.

Exits with 77 (skipped) only where Orca cannot start; under CI=true that is a failure."""

import ctypes
import os
import re
import select
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
START_LIMIT = 30  # seconds for Orca or any part of the desktop to start
STEP_LIMIT = 15  # seconds for Orca to say what one key caused
SILENCE_LIMIT = 8  # seconds without a word after a key: Orca has stopped speaking
QUIET = 1.0  # seconds without a word that end a step, so late lines are not taken for the next
TOTAL_LIMIT = 150  # seconds for the whole test, well under ctest's TIMEOUT

# Orca buffers its debug log; flushing it after every line lets the test follow it.
ORCA = """
import runpy, sys, orca.debug as debug
println = debug.println
def flushed(*args, **kwargs):
    println(*args, **kwargs)
    debug.debugFile and debug.debugFile.flush()
debug.println = flushed
sys.argv = ['orca', '-u', sys.argv[1], '--debug-file', sys.argv[2]]
runpy.run_path('/usr/bin/orca', run_name='__main__')
"""

# Orca echoes each key by name, before or after what the key makes it say.
KEY_ECHOES = {"tab", "space", "return"}

# Both clues have the same answer, so the right button does not depend on the shuffle.
CONTENT = {"data1.txt": "Decoy\nAlpha\n", "data3.txt": "First letter,Alpha\nAlso first,Alpha\n",
           "data2.txt": "Gamma\n", "data4.txt": "Third letter,Gamma\n"}


class StepFailed(Exception):
    pass


class CannotStart(Exception):
    pass


def cannot_start(reason):
    if os.environ.get("CI") == "true":
        print(f"FAILED: {reason}\nCI must hear the screen reader, so this is a failure.")
        return 1
    print(f"SKIPPED: {reason}")
    return SKIPPED


def read_line(fd, what):
    """The first line written to fd, or CannotStart after START_LIMIT seconds."""
    if not select.select([fd], [], [], START_LIMIT)[0]:
        raise CannotStart(f"{what} did not start within {START_LIMIT} s")
    with os.fdopen(fd) as stream:
        return stream.readline().strip()


class Session:
    def __init__(self, work):
        self.work, self.processes, self.orca = work, [], None
        self.log = os.path.join(work, "orca.log")
        self.env = dict(os.environ, HOME=work, XDG_RUNTIME_DIR=work, XDG_CONFIG_HOME=work,
                        XDG_CACHE_HOME=work, PULSE_SERVER=f"unix:{work}/pulse/native",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def start(self, *command, stdout=subprocess.DEVNULL, **kwargs):
        self.processes.append(subprocess.Popen(command, env=self.env, process_group=0,
                                               stdout=stdout, stderr=subprocess.STDOUT, **kwargs))
        return self.processes[-1]

    def stop(self):
        """Asks what the test started to end; the namespace's end takes what they started."""
        for process in reversed(self.processes):
            try:
                os.killpg(process.pid, signal.SIGTERM)
                process.wait(timeout=2)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                pass

    def wait_for(self, what, condition):
        deadline = time.monotonic() + START_LIMIT
        while not condition():
            if time.monotonic() > deadline:
                raise CannotStart(f"{what} did not start within {START_LIMIT} s")
            time.sleep(0.05)

    def start_desktop(self):
        read_end, write_end = os.pipe()
        self.start("Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", "-noreset", pass_fds=(write_end,))
        os.close(write_end)
        self.env["DISPLAY"] = ":" + read_line(read_end, "Xvfb")
        read_end, write_end = os.pipe()
        self.start("dbus-daemon", "--session", "--nofork", f"--print-address={write_end}",
                   pass_fds=(write_end,))
        os.close(write_end)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = read_line(read_end, "dbus-daemon")
        self.start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        # speech-dispatcher speaks into PulseAudio; with no server Orca waits on it for ever.
        with open(os.path.join(self.work, "pulseaudio.log"), "w") as log:
            self.start("pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                       "--disallow-exit", "--use-pid-file=no",
                       f"--load=module-native-protocol-unix auth-anonymous=1 "
                       f"socket={self.work}/pulse/native",
                       "--load=module-null-sink sink_name=speech", stdout=log)
        self.start("openbox")  # Orca follows the active window; without a manager none is
        self.wait_for("pulseaudio", lambda: os.path.exists(f"{self.work}/pulse/native"))
        # Openbox names its theme once it has started; a window mapped before may go unmanaged.
        self.wait_for("openbox", lambda: "=" in subprocess.run(
            ["xprop", "-root", "_OB_THEME"], env=self.env, capture_output=True,
            text=True).stdout)

    def start_orca(self):
        os.mkdir(os.path.join(self.work, "prefs"))
        with open(os.path.join(self.work, "orca.out"), "w") as out:
            self.orca = self.start("/usr/bin/python3", "-c", ORCA,
                                   os.path.join(self.work, "prefs"), self.log, stdout=out)
        try:
            self.wait_for("Orca", lambda: self.orca.poll() is not None
                          or "Screen reader on." in self.speech())
        except CannotStart as failure:
            raise CannotStart(f"{failure}:\n{self.orca_output()}")
        if self.orca.poll() is not None:
            raise CannotStart(f"Orca exited with {self.orca.returncode}:\n{self.orca_output()}")

    def orca_output(self):
        with open(os.path.join(self.work, "orca.out"), errors="replace") as out:
            return out.read()[-3000:]

    def speech(self, echoes=True):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            lines = re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established", log.read())
        return lines if echoes else [line for line in lines
                                     if line.strip().lower() not in KEY_ECHOES]

    def said(self, expected, heard):
        """Whether heard holds lines matching expected, in order; only "(a|b)" is a pattern."""
        lines = iter(heard)
        patterns = [re.escape(e).replace(r"\(", "(").replace(r"\)", ")").replace(r"\|", "|")
                    for e in expected]
        return all(any(re.fullmatch(p, line) for line in lines) for p in patterns)

    def expect(self, step, expected, mark, exactly=False):
        """Waits until Orca has said the expected lines since mark (key echoes left out), then
        until it has been quiet for a while. With exactly, it must have said nothing else."""
        started = last_word = time.monotonic()
        words = len(self.speech())
        while not self.said(expected, self.speech(echoes=False)[mark:]):
            heard = self.speech(echoes=False)[mark:]
            if self.orca.poll() is not None:
                raise StepFailed(f"{step}: Orca exited with {self.orca.returncode}; expected "
                                 f"{expected}, heard {heard}\n{self.orca_output()}")
            now = time.monotonic()
            if len(self.speech()) != words:
                words, last_word = len(self.speech()), now
            if now - last_word > SILENCE_LIMIT:
                raise StepFailed(f"{step}: Orca said nothing for {SILENCE_LIMIT} s; expected "
                                 f"{expected}, heard {heard}")
            if now - started > STEP_LIMIT:
                raise StepFailed(f"{step}: expected {expected} within {STEP_LIMIT} s, "
                                 f"heard {heard}")
            time.sleep(0.05)
        self.wait_quiet()
        heard = self.speech(echoes=False)[mark:]
        if exactly and len(heard) != len(expected):
            raise StepFailed(f"{step}: expected only {expected}, heard {heard}")

    def wait_quiet(self):
        words, last_word = len(self.speech()), time.monotonic()
        while time.monotonic() - last_word < QUIET:
            time.sleep(0.05)
            if len(self.speech()) != words:
                words, last_word = len(self.speech()), time.monotonic()

    def press(self, key, step, expected, exactly=False):
        mark = len(self.speech(echoes=False))
        subprocess.run(["xdotool", "key", key], env=self.env, check=True)
        self.expect(step, expected, mark, exactly)


def play(game, program, content):
    mark = len(game.speech(echoes=False))
    game.start(program, "--content", content)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorinth$", "windowactivate"],
                       env=game.env, timeout=START_LIMIT, check=True, stdout=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"window opens: no window within {START_LIMIT} s")
    clue = "(First letter|Also first)"
    first = clue + "."
    game.expect("window opens", ["Quorinth.", "Clue read only text.", first], mark)
    game.press("Tab", "score box", ["Score read only text.", "Score =  0 / 2."])
    game.press("Tab", "name button", ["Decoy push button."])
    # After each click, once, what it changed; the score line even when it stays at 0.
    game.press("space", "wrong answer", ["Score =  0 / 2."], exactly=True)
    game.press("Tab", "name button", ["Alpha push button."])
    game.press("Return", "right answer", [first + " Score =  1 / 2."], exactly=True)
    # The board locks, and a summary opens over the game: its default button, then the summary.
    game.press("Return", "game over", [
        "Play the missed clues push button.", "Game over. Clues: 2. Right at the first try: 1. "
        f"Wrong tries: 1. Missed at least once: {clue}: Alpha, 1 wrong try."])
    game.press("shift+Tab", "missed clues", ["Missed clues.", "table with 1 row 3 columns."])
    game.press("Tab", "summary's default", ["Play the missed clues push button."])
    game.press("Tab", "copy button", ["Copy push button."])
    game.press("space", "copy", ["The summary is on the clipboard."], exactly=True)
    # Escape closes it, and the focus is back on Reset.
    game.press("Escape", "summary closed", ["Quorinth.", "Reset push button."])
    # A new round from the keyboard brings the focus to the first name, named before the clue.
    game.press("Return", "Reset",
               ["Decoy push button.", "Name button 1.", first + " Score =  0 / 2."], exactly=True)
    # The arrow keys go along the board's row, then up to the toggle above it.
    game.press("Right", "second name", ["Alpha push button."])
    game.press("Up", "set toggle", ["New push button."])
    game.press("space", "toggle",
               ["Gamma push button.", "Name button 1.", "Old. Third letter. Score =  0 / 1."],
               exactly=True)
    game.press("Right", "second name again", ["Alpha push button."])
    game.press("Up", "set toggle again", ["Old push button."])
    game.press("space", "toggle back",
               ["Decoy push button.", "Name button 1.", "New. " + first + " Score =  0 / 2."],
               exactly=True)
    game.press("Up", "score box above the board", ["Score read only text.", "Score =  0 / 2."])
    game.press("Up", "clue box", ["Clue read only text."])


def preview(game, program):
    """A teacher's list opens in its preview; each control the keyboard reaches is named."""
    sheet = os.path.join(game.work, "capitals.csv")
    with open(sheet, "w", encoding="utf-8") as file:
        file.write("Country,Capital\nFrance,Paris\nItaly,Rome\n")
    mark = len(game.speech(echoes=False))
    game.start(program, sheet)
    try:
        subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorinth: capitals.csv$",
                        "windowactivate"], env=game.env, timeout=START_LIMIT, check=True,
                       stdout=subprocess.DEVNULL)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"preview opens: no window within {START_LIMIT} s")
    game.expect("preview opens", ["Quorinth: capitals.csv dialog Read as text in UTF-8, separated "
                                  "by ','. Line 1 holds the column titles. 2 clues, 2 names: one "
                                  "board.", "Rows of the file."], mark)
    game.press("Tab", "titles", ["First row holds column titles check box checked."])
    game.press("Tab", "clue column", ["Clue column: A: Country combo box."])
    # A choice says what it changed, and only that; the answer's column chosen as the clue's, or
    # the reverse, exchanges the two.
    game.press("Down", "clue choice", ["Clue column B: Capital, answer column A: Country. 2 "
                                       "clues, 2 names: one board."], exactly=True)
    game.press("Tab", "answer column", ["Answer column: A: Country combo box."])
    game.press("Down", "answer choice", ["Clue column A: Country, answer column B: Capital. 2 "
                                         "clues, 2 names: one board."], exactly=True)
    subprocess.run(["xdotool", "key", "Escape"], env=game.env, check=True)
    try:
        game.processes[-1].wait(timeout=STEP_LIMIT)
    except subprocess.TimeoutExpired:
        raise StepFailed(f"Escape: the preview was still open after {STEP_LIMIT} s")


def hear(game, step, keys, patterns, limit=STEP_LIMIT):
    """Presses keys, then waits until Orca has said lines that match patterns, in order."""
    mark = len(game.speech(echoes=False))
    for key in keys:
        subprocess.run(["xdotool", *key.split(" ", 1)], env=game.env, check=True)
    deadline = time.monotonic() + limit
    while True:
        lines = iter(game.speech(echoes=False)[mark:])
        if all(any(re.search(p, line) for line in lines) for p in patterns):
            return game.wait_quiet()
        if time.monotonic() > deadline:
            raise StepFailed(f"{step}: expected {patterns} within {limit} s, heard "
                             f"{game.speech(echoes=False)[mark:]}")
        time.sleep(0.05)


def open_from_game(game):
    """The game's context menu names its entries; Ctrl+O opens a list in the file dialog, its
    preview follows, and Play starts the game on it with its first clue."""
    hear(game, "context menu", ["key Menu"], [r"Open a list"])
    hear(game, "menu closed", ["key Escape"], [])
    hear(game, "file dialog", ["key ctrl+o"], [r"Open a list"])
    # The dialog starts in the home folder, which holds the list. Orca echoes each letter typed,
    # about one a second: the name is kept short, and given the time.
    hear(game, "preview from the game", ["type capitals.csv", "key Return"],
         [r"Quorinth: capitals\.csv dialog"], limit=4 * STEP_LIMIT)
    hear(game, "the list plays", ["key Return"], [r"(France|Italy)"])


def give_up(signum, frame):
    raise StepFailed(f"the test gave up after {TOTAL_LIMIT} s")


def run_in_namespace(work, program):
    """The test itself, as the first process of its namespace."""
    signal.signal(signal.SIGALRM, give_up)
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    signal.signal(signal.SIGINT, signal.SIG_IGN)  # Ctrl-C reaches the parent, which ends all
    signal.alarm(TOTAL_LIMIT)
    content = os.path.join(work, "content")
    os.mkdir(content)
    for name, text in CONTENT.items():
        with open(os.path.join(content, name), "w", encoding="utf-8") as file:
            file.write(text)
    game = Session(work)
    try:
        game.start_desktop()
        game.start_orca()
        preview(game, program)
        play(game, program, content)
        open_from_game(game)
        failure = None
    except CannotStart as reason:
        return cannot_start(str(reason))
    except StepFailed as reason:
        failure = f"FAILED: {reason}"
    finally:
        signal.alarm(0)
        game.stop()
    print("\n".join(["Orca said:"] + game.speech() + ([failure] if failure else [])))
    return 1 if failure else 0


def private_namespace():
    """unshare's options that make a private PID namespace here, or None. A user namespace lets
    an ordinary user have one; root may have only the PID namespace where user ones are off."""
    for user in (["--user", "--map-root-user"], []):
        # --kill-child: if unshare ends, so does the namespace's first process, and with it all.
        command = ["unshare", *user, "--pid", "--mount-proc", "--kill-child"]
        try:
            if subprocess.run(command + ["true"], stderr=subprocess.DEVNULL).returncode == 0:
                return command
        except FileNotFoundError:
            return None
    return None


def die_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG


def main():
    if sys.argv[1] == "--in-namespace":
        return run_in_namespace(sys.argv[2], sys.argv[3])
    if not os.path.exists("/usr/bin/orca"):
        return cannot_start("Orca is not installed (scripts/install-deps.sh installs it)")
    unshare = private_namespace()
    if not unshare:
        return cannot_start("cannot make a private PID namespace (unshare), so Orca could not "
                            "run without touching the user's own screen reader")
    signal.signal(signal.SIGTERM, signal.default_int_handler)
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as work:
        # If this process is killed, unshare is too, and so the whole namespace.
        test = subprocess.Popen(unshare + [sys.executable, os.path.abspath(__file__),
                                           "--in-namespace", work, os.path.abspath(sys.argv[1])],
                                preexec_fn=die_with_parent)
        try:
            code = test.wait(timeout=TOTAL_LIMIT + 30)
        except subprocess.TimeoutExpired:
            print(f"FAILED: the test did not end within {TOTAL_LIMIT + 30} s")
            code = 1
        except KeyboardInterrupt:
            print("FAILED: interrupted; the namespace ends, and everything in it")
            code = 130
        finally:
            test.kill()
            test.wait()
    print(f"The test took {time.monotonic() - started:.1f} s.")
    return code


if __name__ == "__main__":
    sys.exit(main())
