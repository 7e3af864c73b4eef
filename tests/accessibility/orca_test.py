#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a short game with the keyboard alone under Orca, the screen reader, on a private X server,
window manager, session bus and accessibility bus, and checks what Orca says after each key (the
SPEECH OUTPUT lines of its debug log). Usage: orca_test.py PROGRAM. Exits with 77 (skipped) only
when Orca cannot start."""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
WAIT = 30  # seconds for any one thing to happen; the whole test takes about 5

# Orca buffers its debug log; flushing it after every line lets the test follow it.
ORCA = """
import runpy, sys, orca.debug as debug
println = debug.println
def flushed(*args, **kwargs):
    println(*args, **kwargs)
    debug.debugFile and debug.debugFile.flush()
debug.println = flushed
sys.argv = ['orca', '--replace', '-u', sys.argv[1], '--debug-file', sys.argv[2]]
runpy.run_path('/usr/bin/orca', run_name='__main__')
"""

# Both clues have the same answer, so the right button does not depend on the shuffle.
CONTENT = {"data1.txt": "Decoy\nAlpha\n", "data3.txt": "First letter,Alpha\nAlso first,Alpha\n",
           "data2.txt": "Gamma\n", "data4.txt": "Third letter,Gamma\n"}


class Session:
    def __init__(self, work):
        self.work, self.processes, self.failures, self.mark, self.pending = work, [], [], 0, None
        self.log = os.path.join(work, "orca.log")
        self.env = dict(os.environ, HOME=work, XDG_RUNTIME_DIR=work, XDG_CONFIG_HOME=work,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def start(self, *command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, **kwargs):
        self.processes.append(subprocess.Popen(command, env=self.env, process_group=0,
                                               stdout=stdout, stderr=stderr, **kwargs))
        return self.processes[-1]

    def stop(self):
        for process in reversed(self.processes):
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                    process.wait(timeout=5)
                    break
                except ProcessLookupError:
                    break
                except subprocess.TimeoutExpired:
                    pass

    def start_orca(self):
        read_end, write_end = os.pipe()
        self.start("Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", "-noreset", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        bus = self.start("dbus-daemon", "--session", "--nofork", "--print-address=1",
                         stdout=subprocess.PIPE, text=True)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.start("/usr/libexec/at-spi-bus-launcher", "--launch-immediately")
        self.start("openbox")  # Orca follows the active window; without a manager none is
        # Openbox names its theme once it has started; a window mapped before may go unmanaged.
        self.wait_for(lambda: "=" in subprocess.run(["xprop", "-root", "_OB_THEME"], env=self.env,
                                                   capture_output=True, text=True).stdout)
        os.mkdir(os.path.join(self.work, "prefs"))
        with open(os.path.join(self.work, "orca.out"), "w") as out:
            self.start("/usr/bin/python3", "-c", ORCA, os.path.join(self.work, "prefs"), self.log,
                       stdout=out, stderr=out)
        return self.wait_for(lambda: "Screen reader on." in self.speech())

    def speech(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return re.findall(r"SPEECH OUTPUT: '(.*)' ?\{'established", log.read())

    def wait_for(self, condition):
        deadline = time.monotonic() + WAIT
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.05)
        return True

    def said(self, expected, heard):
        """Whether heard holds lines matching expected, in order; only "(a|b)" is a pattern."""
        lines = iter(heard)
        patterns = [re.escape(e).replace(r"\(", "(").replace(r"\)", ")").replace(r"\|", "|")
                    for e in expected]
        return all(any(re.fullmatch(p, line) for line in lines) for p in patterns)

    def expect(self, step, expected, exactly=False):
        """Waits until Orca has said the expected lines since the step's key. With exactly, Orca
        must say nothing else; that is checked as the next step begins, to catch late repeats."""
        heard = self.wait_for(lambda: self.said(expected, self.speech()[self.mark:]))
        if not heard:
            self.failures.append(f"{step}: expected {expected}, heard {self.speech()[self.mark:]}")
        self.pending = (step, expected) if exactly and heard else None

    def press(self, key, step, expected, exactly=False):
        if self.pending:
            heard = self.speech()[self.mark + 1:]  # after the key's own name
            if len(heard) != len(self.pending[1]) or not self.said(self.pending[1], heard):
                self.failures.append(f"{self.pending[0]}: expected only {self.pending[1]}, "
                                     f"heard {heard}")
        self.mark = len(self.speech())
        subprocess.run(["xdotool", "key", key], env=self.env, check=True)
        self.expect(step, expected, exactly)


def play(game, program, content):
    game.start(program, "--content", content)
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Quorinth$", "windowactivate"],
                   env=game.env, timeout=WAIT, check=True, stdout=subprocess.DEVNULL)
    first = "(First letter|Also first)."
    game.expect("window opens", ["Quorinth.", "Clue read only text.", first])
    game.press("Tab", "score box", ["Score read only text.", "Score =  0 / 2."])
    game.press("Tab", "name button", ["Decoy push button."])
    # After each click, once, what it changed; the score line even when it stays at 0.
    game.press("space", "wrong answer", ["Score =  0 / 2."], exactly=True)
    game.press("Tab", "name button", ["Alpha push button."])
    game.press("Return", "right answer", [first + " Score =  1 / 2."], exactly=True)
    # The board locks, and the focus goes on to Reset.
    game.press("Return", "game over",
               ["Reset push button.", "Game Over - Please Reset. Score =  2 / 2."], exactly=True)
    game.press("Return", "Reset", [first + " Score =  0 / 2."], exactly=True)
    game.press("Tab", "set toggle", ["New push button."])
    game.press("space", "toggle", ["Old. Third letter. Score =  0 / 1."], exactly=True)
    game.press("space", "toggle back", ["New. " + first + " Score =  0 / 2."], exactly=True)
    game.press("Tab", "clue box", ["Clue read only text."])


def main():
    if not os.path.exists("/usr/bin/orca"):
        print("SKIPPED: Orca is not installed (scripts/install-deps.sh installs it)")
        return SKIPPED
    with tempfile.TemporaryDirectory() as work:
        os.mkdir(os.path.join(work, "content"))
        for name, text in CONTENT.items():
            with open(os.path.join(work, "content", name), "w", encoding="utf-8") as file:
                file.write(text)
        game = Session(work)
        try:
            if not game.start_orca():
                with open(os.path.join(work, "orca.out")) as out:
                    print(f"SKIPPED: Orca did not start within {WAIT} s:\n{out.read()}")
                return SKIPPED
            play(game, os.path.abspath(sys.argv[1]), os.path.join(work, "content"))
        finally:
            game.stop()
        print("\n".join(game.failures + ["Orca said:"] + game.speech()))
        return 1 if game.failures else 0


if __name__ == "__main__":
    sys.exit(main())
