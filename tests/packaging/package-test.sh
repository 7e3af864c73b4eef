#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder given, has lintian check it, installs it with
# dpkg, runs the installed program as a user would (it must report the version given), and purges
# it, leaving the machine as it was. The application id names the menu entry, metainfo and icons.
# Exit 77: skipped.
set -euo pipefail
build=$1 expected_version=$2 app_id=$3
entry=/usr/share/applications/$app_id.desktop

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' quorinth 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a quorinth package is installed already and is left alone"
    exit 77
fi

work=$(mktemp -d)
xvfb_pid= openbox_pid=
cleanup() {
    [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    dpkg --purge quorinth >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/quorinth_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' \
    || { echo "the package does not depend on the Qt libraries it links"; exit 1; }
dpkg-deb --field "$deb" Depends | grep -q 'libgsf-1-114' \
    || { echo "the package does not depend on libgsf, which opens .xls workbooks"; exit 1; }
# Debian's own checker: no error, no warning, nothing to say at all.
findings=$(lintian --fail-on error,warning "$deb" 2>/dev/null) \
    || { echo "lintian refuses the package:"; echo "$findings"; exit 1; }
[ -z "$findings" ] || { echo "lintian says:"; echo "$findings"; exit 1; }
dpkg -i "$deb"

for file in /usr/bin/quorinth /usr/share/quorinth/data1.txt /usr/share/quorinth/data4.txt \
    "$entry" \
    /usr/share/metainfo/$app_id.metainfo.xml \
    /usr/share/icons/hicolor/16x16/apps/$app_id.png \
    /usr/share/icons/hicolor/128x128/apps/$app_id.png \
    /usr/share/man/man6/quorinth.6.gz; do
    [ -e "$file" ] || { echo "not installed: $file"; exit 1; }
done

# The modules the game loads from ../lib.../quorinth beside it: sound at its first cue, the file
# formats at a teacher's first file (the spreadsheets opened below).
# Outputs are read whole before grep: grep -q would end at its first match, and the writer's
# broken pipe then fails the pipeline.
installed=$(dpkg -L quorinth)
for module in sound formats; do
    grep -q "^/usr/lib/.*quorinth/quorinth-$module\.so\$" <<<"$installed" \
        || { echo "the $module module is not installed"; exit 1; }
done

version=$(env -u DISPLAY quorinth --version)
[ "$version" = "quorinth $expected_version" ] || { echo "--version printed: $version"; exit 1; }

# The installed program finds its translations among its data, in /usr/share/quorinth.
help=$(LANGUAGE=fr env -u DISPLAY quorinth --help)
grep -q '^Utilisation :' <<<"$help" \
    || { echo "the installed game does not speak French with LANGUAGE=fr"; exit 1; }

# The installed program finds its own content, beside it in /usr/share/quorinth.
env -u DISPLAY quorinth --check

# A short start on the offscreen platform: still running after three seconds means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 quorinth || status=$?
[ "$status" -eq 124 ] || { echo "the installed game ended with status $status"; exit 1; }

# A teacher's own folder, given as the file manager gives it, then copied where the menu entry
# finds it; file names as a Windows editor writes them.
mkdir -p "$work/home/quiz"
printf 'Iron\nGold\n' > "$work/home/quiz/DATA1.TXT"
printf 'Fe,Iron\nAu,Gold\n' > "$work/home/quiz/Data3.txt"
HOME=$work/home quorinth --check "$work/home/quiz" | grep -q '0 errors' \
    || { echo "the installed game does not read a folder with capitalised file names"; exit 1; }
mkdir -p "$work/home/.local/share" && cp -r "$work/home/quiz" "$work/home/.local/share/quorinth"
HOME=$work/home quorinth --check | grep -q "^$work/home/.local/share/quorinth: 0 errors" \
    || { echo "content in ~/.local/share/quorinth is not played first"; exit 1; }

# The program in a folder whose name is not UTF-8 finds the content beside it, from the kernel's
# word for where it is, never ../share/quorinth of the current folder; the name is shown escaped.
odd=$work/$'odd\xff'
mkdir -p "$odd/bin" "$odd/share/quorinth" "$work/decoy/bin" "$work/decoy/share/quorinth"
cp /usr/bin/quorinth "$odd/bin/"
cp "$work/home/quiz/"* "$odd/share/quorinth/"
summary=$(cd "$work/decoy/bin" && HOME=$work/nobody XDG_DATA_DIRS=$work/none "$odd/bin/quorinth" --check | tail -n 1)
[ "$summary" = "$work/odd\\xff/share/quorinth: 0 errors, 1 warning: the game can play the first set" ] \
    || { echo "the program in a non-UTF-8 folder checked: $summary"; exit 1; }

# On a display with a window manager: --zoom 2 doubles the window, which bears the menu entry's
# window class and stands centred with its frame.
# Xvfb picks a free display itself: other X servers may run on this machine.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset 5>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
openbox >/dev/null 2>&1 &
openbox_pid=$!
# Openbox names its theme once it has started; a window mapped before that may never be managed.
for _ in $(seq 50); do xprop -root _OB_THEME 2>/dev/null | grep -q = && break; sleep 0.1; done
timeout 20 quorinth --zoom 2 2>"$work/game.err" &
game_pid=$!
# xdotool gives up when a window goes while it looks, as the one that --zoom asks the window
# manager about does: a second look finds the game's.
for _ in 1 2 3; do
    id=$(timeout 15 xdotool search --sync --onlyvisible --name '^Quorinth$' 2>/dev/null | head -n 1) || true
    [ -z "$id" ] || break
done
[ -n "$id" ] || { echo "no window on $DISPLAY:"; cat "$work/game.err"; exit 1; }
geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/ *Geometry: //p')
class=$(xprop -id "$id" WM_CLASS)
sleep 1
read -r left right top bottom < <(xprop -id "$id" _NET_FRAME_EXTENTS | tr -dc '0-9 ') || true
x=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left X: *//p')
y=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left Y: *//p')
# Twice the frame's centre, against the screen's size, within the rounding of half pixels.
off_x=$((2 * (x - left) + 498 + left + right - 1024))
off_y=$((2 * (y - top) + 722 + top + bottom - 768))
[ "${off_x#-}" -le 2 ] && [ "${off_y#-}" -le 2 ] \
    || { echo "the framed window is off centre by $off_x/2, $off_y/2 pixels"; exit 1; }
kill "$game_pid" 2>/dev/null || true
[ "$geometry" = "498x722" ] || { echo "--zoom 2 gave a window of $geometry"; exit 1; }
grep -q "StartupWMClass=$(echo "$class" | sed 's/.*, "\(.*\)"/\1/')\$" \
    "$entry" \
    || { echo "the menu entry's StartupWMClass is not the window's class ($class)"; exit 1; }

# The menu entry offers the game for the teacher's files, and the installed game plays them from
# the cache: a spreadsheet and workbooks (.xlsx, and .xls through libgsf) on one set, KWordQuiz's
# fifty capitals (when fetched) on two.
# The types the formats table reads, as the built entry lists them (a formats test holds the two
# together).
[ "$(grep '^MimeType=' "$entry")" = "$(grep '^MimeType=' "$build/packaging/$app_id.desktop")" ] \
    || { echo "the menu entry offers other types than the built one"; exit 1; }
grep -q '^MimeType=.*text/csv;' "$entry" || { echo "no MimeType for CSV"; exit 1; }
# A game that claims folders becomes the file manager of desktops without a default for them.
! grep -q '^MimeType=.*inode/directory' "$entry" \
    || { echo "the menu entry claims every folder"; exit 1; }
opens() { # FILE, the name of its cache folder, a content file the import must have made there
    status=0
    # The choice given, no preview waits for one.
    env -u XDG_CACHE_HOME HOME="$work" QT_QPA_PLATFORM=offscreen timeout 3 quorinth --no-header "$1" \
        || status=$?
    [ "$status" -eq 124 ] && compgen -G "$work/.cache/quorinth/$2-*/$3" >/dev/null \
        || { echo "quorinth $1 ended with status $status or made no $3"; exit 1; }
}
printf 'France;Paris\nItaly;Rome\n' > "$work/capitals.csv"
opens "$work/capitals.csv" capitals data3.txt
opens "$(dirname "$(readlink -f "$0")")/../data/import/workbooks/capitals-40.xlsx" capitals-40 data3.txt
opens "$(dirname "$(readlink -f "$0")")/../data/import/workbooks/formulas-dates.xls" formulas-dates data3.txt
kvtml=$build/tests/import/kwordquiz/examples/us_states_and_capitals.kvtml
[ ! -e "$kvtml" ] || opens "$kvtml" us_states_and_capitals data4.txt

dpkg --purge quorinth
[ ! -e /usr/bin/quorinth ] || { echo "the purge left /usr/bin/quorinth"; exit 1; }
echo "installed, ran and purged"
