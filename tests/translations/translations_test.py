#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every shipped language translates every text of the program, with the same placeholders.
A copy of each .ts file is brought up to date with the sources by lupdate, as the build's
update_translations does, so that a text added to the code and not yet translated fails here as
an unfinished one, and a translation kept for a text gone from the code as a vanished one.
Usage: translations_test.py LUPDATE SOURCE_DIR TS_FILE... -- LUPDATE_OPTION..."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r'%(?:n|L?[1-9][0-9]?)')


def placeholders(text):
    return sorted(set(PLACEHOLDER.findall(text or '')))


def faults_of(ts_file, name):
    faults = []
    language = ElementTree.parse(ts_file).getroot().get('language', '')
    expected = re.fullmatch(r'quorinth_(.+)\.ts', name).group(1)
    if language != expected:
        faults.append(f'{name}: says it is language "{language}", not "{expected}"')
    for context in ElementTree.parse(ts_file).getroot().iter('context'):
        where = context.findtext('name')
        for message in context.iter('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            kind = translation.get('type')
            if kind:
                faults.append(f'{name}: {where}: "{source}" is {kind}')
                continue
            forms = ([form.text for form in translation.iter('numerusform')]
                     if message.get('numerus') == 'yes' else [translation.text])
            for form in forms:
                if not form:
                    faults.append(f'{name}: {where}: "{source}" has an empty translation')
                elif placeholders(form) != placeholders(source):
                    faults.append(f'{name}: {where}: "{form}" has {placeholders(form)}, '
                                  f'"{source}" has {placeholders(source)}')
    return faults


def main():
    split = sys.argv.index('--')
    lupdate, sources, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:split]
    options = sys.argv[split + 1:]
    faults = []
    with tempfile.TemporaryDirectory() as work:
        copies = []
        for ts_file in ts_files:
            copies.append(os.path.join(work, os.path.basename(ts_file)))
            shutil.copy(ts_file, copies[-1])
        subprocess.run([lupdate, *options, sources, '-ts', *copies], check=True,
                       stdout=subprocess.DEVNULL)
        for copy in copies:
            faults += faults_of(copy, os.path.basename(copy))
    print('\n'.join(faults))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
