// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "text/Message.h"
#include "text/RuntimeError.h"

#include <QString>

#include <string>
#include <vector>

namespace quorinth
{

// message in the player's language: each pattern as the installed translation says it (counted
// ones in the plural form for their count), filled with its arguments said the same way. Without
// a translation for a pattern, its English: message.english() when none has one.
std::string said(const Message &message);

// A translated pattern with %1 to %9 filled by arguments byte for byte: a file's name that is not
// UTF-8 keeps its bytes, for printableText to escape.
std::string filled(const QString &pattern, const std::vector<std::string> &arguments);

// What the error says, in the player's language; an error raised with an English sentence says
// that sentence, its file and line in front.
std::string said(const RuntimeError &error);

// A finding as a check prints it, "FILE:LINE: error: SENTENCE" (formatFinding), in the player's
// language; a finding made with an English sentence alone keeps that sentence.
std::string said(const Finding &finding);

} // namespace quorinth
