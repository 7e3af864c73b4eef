// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quorinth
{

// From now on every Qt log message (the sound's warnings name the content folder, Qt's own may
// name the runtime folder) is passed on to the handler installed before it with control
// characters and bidirectional overrides escaped, as printableText writes them.
void escapeLogMessages();

} // namespace quorinth
