// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "formats/FormatReader.h"

#include <filesystem>
#include <string_view>
#include <vector>

namespace quorinth
{

// Whether text (already decoded) begins as an XML document does.
bool looksLikeXml(std::string_view text);

// Passes the entries of a KDE vocabulary file (kvtml, KWordQuiz's format) to sink, each as two
// fields: translation 0 and translation 1 (in the old format, <o> and the first <t>), at the line
// of the entry. A translation an entry lacks is an empty field. An entity that the file uses but
// does not define is left out with a warning added to findings. Throws RuntimeError about the whole
// file when the XML is not well formed, passes SafeXmlReader's limits or is not a vocabulary file.
void readKvtml(std::string_view bytes, const std::filesystem::path &file,
               std::vector<Finding> &findings, const RecordSink &sink);

// Reads a KDE vocabulary file, as KWordQuiz and Parley write them.
const FormatReader &kvtmlReader();

} // namespace quorinth
