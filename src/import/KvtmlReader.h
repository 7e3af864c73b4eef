// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DelimitedText.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace quorinth
{

// Whether text (already decoded) begins as an XML document does.
bool looksLikeXml(std::string_view text);

// The entries of a KDE vocabulary file (kvtml, KWordQuiz's format), each as two fields:
// translation 0 and translation 1 (in the old format, <o> and the first <t>), at the line of the
// entry. A translation an entry lacks is an empty field. Throws RuntimeError (line 0) when the XML
// is not well formed or is not a vocabulary file.
std::vector<SourceRecord> readKvtml(std::string_view bytes, const std::filesystem::path &file);

} // namespace quorinth
