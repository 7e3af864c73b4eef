// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// How a field was written, for the content check: the reader accepts each form silently.
enum class FieldForm {
    Plain,
    Quoted,
    // Quoted, with more text after the closing quote on its line: that text starts the next field.
    QuotedThenText,
};

// One field of a content file and the line (from 1) on which it starts.
struct Field {
    std::string text;
    int line = 0;
    FieldForm form = FieldForm::Plain;

    bool operator==(const Field &) const = default;
};

// Splits a content file's text into its fields, at most fieldLimit + 1 of them: reading stops at
// the first field past fieldLimit, which is kept so that the caller can refuse the file at that
// field's line, and nothing after it is looked at.
// - A field ends at a comma or a line end (CR LF, lone CR or lone LF).
// - Blanks (spaces, tabs) before a field and at the end of an unquoted field are dropped.
// - A field in double quotes keeps everything between them, commas, blanks and line ends
//   included; "" inside stands for one quote. After the closing quote, blanks and one comma or
//   line end are consumed; any other text starts the next field.
// - An empty line, or nothing between two commas (or after a final comma), is one empty field.
//   The line end after the last field makes no field, and blanks alone at the end are ignored.
// Throws RuntimeError naming file and the line of a quote (among those read) never closed.
std::vector<Field> splitFields(std::string_view text, const std::filesystem::path &file,
                               std::size_t fieldLimit);

} // namespace quorinth
