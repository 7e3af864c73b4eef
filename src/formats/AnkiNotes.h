// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/DelimitedText.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// Whether text begins as Anki's "Notes in Plain Text" export does: a "#key:value" line.
bool looksLikeAnkiNotes(std::string_view text);

// Reads an Anki plain-text export. Its leading "#key:value" lines are settings, not notes:
// "#separator:" (a name such as "tab" or "semicolon", or the character itself; detected when
// absent), "#html:true" (tags are removed, <br> and block tags become a blank, entities are
// decoded) and "#... column:N" (a guid, notetype, deck or tags column, left out of the fields).
// "[sound:...]" references are dropped from every field. Passes each note's fields, clean text,
// to sink and returns the separator. Throws RuntimeError as splitDelimited.
char readAnkiNotes(std::string_view text, const std::filesystem::path &file,
                   const RecordSink &sink);

// Reads Anki's "Notes in Plain Text" export.
const FormatReader &ankiNotesReader();

} // namespace quorinth
