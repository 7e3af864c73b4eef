// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"
#include "text/Message.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// Splits delimited text (RFC 4180) into rows, one at a time, so that a large file is never held
// as rows: fields end at separator, rows at CR LF, LF or CR. A field that begins with a double
// quote keeps separators and line ends up to the closing quote, "" inside standing for one quote;
// text after the closing quote is kept as part of the field. A quote elsewhere is an ordinary
// character. An empty line is no row, and the fields of a row after its 256th are not passed on.
// Lines are counted from firstLine. Throws RuntimeError naming file and line of a quote that is
// never closed, once the rows before it are passed on.
void splitDelimited(std::string_view text, char separator, const std::filesystem::path &file,
                    const RecordSink &sink, int firstLine = 1);

// The separator of text among tab, semicolon and comma: the one that splits the most of its first
// 2000 rows into two or more fields. Ties go to tab, then semicolon, since clues often hold commas.
char detectSeparator(std::string_view text);

// "text in UTF-8, separated by ';'": what delimited text is, its encoding and its separator.
Message describeDelimited(const Message &what, TextEncoding encoding, char separator);

// Reads delimited text whose separator is told by detectSeparator: .csv, .tsv and the like.
const FormatReader &delimitedTextReader();

} // namespace quorinth
