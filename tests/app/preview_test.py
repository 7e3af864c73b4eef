#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Opens workbooks that LibreOffice wrote as a teacher does, on a private X server, with keys
pressed by xdotool: the preview shows first; Return plays, and the same file then plays at once,
until another table takes its place; Escape on another file ends the program with nothing
imported.
Usage: preview_test.py PROGRAM WORKBOOK_DIR [PICTURE]; PICTURE is where a screenshot of the preview
goes, and PICTURE with "-again" before its extension one of the preview that shows again."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_test import Desktop  # noqa: E402


def window_named(desktop, title):
    found = desktop.wait_for(lambda: desktop.run("xdotool", "search", "--onlyvisible", "--name",
                                                 title).split())
    return found[0] if found else None


def press(desktop, window, key):
    desktop.run("xdotool", "windowfocus", "--sync", window)
    # Not with --window: xdotool would send the release to that window, closed by the press, as a
    # synthetic event that leaves the key held down on the server, repeating into the next window.
    desktop.run("xdotool", "key", key)


def main():
    program, workbooks = sys.argv[1], sys.argv[2]
    picture = sys.argv[3] if len(sys.argv) > 3 else None
    capitals = os.path.join(workbooks, "capitals-40.ods")
    with tempfile.TemporaryDirectory() as work:
        template = os.path.join(work, "quiz-template.xlsx")
        shutil.copy(os.path.join(workbooks, "quiz-template.xlsx"), template)
        desktop = Desktop(work, 1024, 768)
        desktop.env["XDG_CACHE_HOME"] = os.path.join(work, "cache")
        cache = os.path.join(work, "cache", "quorinth")
        try:
            first = desktop.start(program, template)
            preview = window_named(desktop, "^Quorinth: quiz-template.xlsx$")
            desktop.expect("the first opening shows no preview", preview)
            if preview and picture:
                desktop.run("import", "-window", preview, "-depth", "8", picture)
            if preview:
                press(desktop, preview, "Return")
            desktop.expect("Return in the preview starts no game",
                           window_named(desktop, "^Quorinth$"))
            desktop.expect("the choices are not remembered",
                           os.path.isdir(cache) and any(name.endswith(".choices")
                                                        for name in os.listdir(cache)))
            first.terminate()
            first.wait()

            again = desktop.start(program, template)
            desktop.expect("the second opening shows no game", window_named(desktop, "^Quorinth$"))
            desktop.expect("the second opening shows the preview again",
                           not desktop.run("xdotool", "search", "--name", "^Quorinth: ").split())
            again.terminate()
            again.wait()

            # Her choices of titles and columns do not fit another table.
            shutil.copy(os.path.join(workbooks, "capitals-40.xlsx"), template)
            changed = desktop.start(program, template)
            preview = window_named(desktop, "^Quorinth: quiz-template.xlsx$")
            desktop.expect("a changed table plays without the preview", preview)
            if preview and picture:
                stem, extension = os.path.splitext(picture)
                desktop.run("import", "-window", preview, "-depth", "8", stem + "-again" + extension)
            changed.terminate()
            changed.wait()

            imported = set(os.listdir(cache)) if os.path.isdir(cache) else set()
            cancelled = desktop.start(program, capitals)
            preview = window_named(desktop, "^Quorinth: capitals-40.ods$")
            desktop.expect("no preview of a LibreOffice .ods", preview)
            if preview:
                press(desktop, preview, "Escape")
            try:
                status = cancelled.wait(timeout=20)
            except subprocess.TimeoutExpired:
                status = None
            desktop.expect(f"Cancel ended with {status}, not 0", status == 0)
            desktop.expect("Cancel imported the file",
                           not os.path.isdir(cache) or set(os.listdir(cache)) == imported)
        finally:
            desktop.stop()
    for failure in desktop.failures:
        print("FAILED:", failure)
    sys.exit(1 if desktop.failures else 0)


if __name__ == "__main__":
    main()
