#!/usr/bin/env bash
# Builds the Debian package from the build folder given, installs it with dpkg, runs the installed
# program as a user would (it must report the version given), and purges it, leaving the machine as
# it was. Exit 77: skipped.
set -euo pipefail
build=$1 expected_version=$2

if [ "$(id -u)" -ne 0 ]; then
    echo "skipped: installing a package needs root"
    exit 77
fi
if dpkg-query -W -f='${Status}' quorinth 2>/dev/null | grep -q 'install ok installed'; then
    echo "skipped: a quorinth package is installed already and is left alone"
    exit 77
fi

work=$(mktemp -d)
cleanup() {
    dpkg --purge quorinth >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/quorinth_*.deb)
echo "package: $(basename "$deb")"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' \
    || { echo "the package does not depend on the Qt libraries it links"; exit 1; }
dpkg -i "$deb"

for file in /usr/bin/quorinth /usr/share/quorinth/data1.txt /usr/share/quorinth/data4.txt \
    /usr/share/applications/org.quorinth.Quorinth.desktop \
    /usr/share/metainfo/org.quorinth.Quorinth.metainfo.xml \
    /usr/share/icons/hicolor/16x16/apps/org.quorinth.Quorinth.png \
    /usr/share/icons/hicolor/128x128/apps/org.quorinth.Quorinth.png \
    /usr/share/man/man6/quorinth.6.gz; do
    [ -e "$file" ] || { echo "not installed: $file"; exit 1; }
done

# The sound module, which the game loads at its first cue from ../lib.../quorinth beside it.
dpkg -L quorinth | grep -q '^/usr/lib/.*quorinth/quorinth-sound\.so$' \
    || { echo "the sound module is not installed"; exit 1; }

version=$(env -u DISPLAY quorinth --version)
[ "$version" = "quorinth $expected_version" ] || { echo "--version printed: $version"; exit 1; }

# The installed program finds its own content, beside it in /usr/share/quorinth.
env -u DISPLAY quorinth --check

# A short start on the offscreen platform: still running after three seconds means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 quorinth || status=$?
[ "$status" -eq 124 ] || { echo "the installed game ended with status $status"; exit 1; }

# The menu entry offers the game for the teacher's files, and the installed game plays them from
# the cache: a spreadsheet on one set, KWordQuiz's fifty capitals (when fetched) on two.
grep -q '^MimeType=.*text/csv;text/tab-separated-values;application/x-kvtml;' \
    /usr/share/applications/org.quorinth.Quorinth.desktop || { echo "no MimeType for CSV"; exit 1; }
opens() { # FILE, the name of its cache folder, a content file the import must have made there
    status=0
    env -u XDG_CACHE_HOME HOME="$work" QT_QPA_PLATFORM=offscreen timeout 3 quorinth "$1" || status=$?
    [ "$status" -eq 124 ] && compgen -G "$work/.cache/quorinth/$2-*/$3" >/dev/null \
        || { echo "quorinth $1 ended with status $status or made no $3"; exit 1; }
}
printf 'France;Paris\nItaly;Rome\n' > "$work/capitals.csv"
opens "$work/capitals.csv" capitals data3.txt
kvtml=$build/tests/import/kwordquiz/examples/us_states_and_capitals.kvtml
[ ! -e "$kvtml" ] || opens "$kvtml" us_states_and_capitals data4.txt

dpkg --purge quorinth
[ ! -e /usr/bin/quorinth ] || { echo "the purge left /usr/bin/quorinth"; exit 1; }
echo "installed, ran and purged"
