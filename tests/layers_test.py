#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Quorinth developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every include of a project header in src/ names a folder that the including folder's
# CMakeLists.txt says it uses (quorinth_folder_uses), or its own: no include reaches up or aside.
import pathlib
import re
import sys

source_root = pathlib.Path(sys.argv[1])
uses = {}
for entry in pathlib.Path(sys.argv[2]).read_text().split():
    folder, _, listed = entry.partition(':')
    uses[folder] = set(filter(None, listed.split(','))) | {folder}

include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
faults = []
for path in sorted(source_root.glob('*/*')):
    if path.suffix not in ('.h', '.cpp'):
        continue
    folder = path.parent.name
    if folder not in uses:
        faults.append(f'{path}: its folder lists no quorinth_folder_uses')
        continue
    for name in include.findall(path.read_text(encoding='utf-8')):
        layer = name.split('/')[0] if '/' in name else None
        if layer is None:
            faults.append(f'{path}: "{name}" does not name its folder')
        elif layer not in uses[folder]:
            faults.append(f'{path}: "{name}" is from {layer}, which {folder} does not use')
print('\n'.join(faults))
sys.exit(1 if faults else 0)
