// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// Every format a teacher's list is read from, in the order they are asked to recognise a file:
// the binary containers first, then the XML formats, the text formats with a mark of their own,
// and delimited text, which takes any text, last. Everything that lists formats is made from it.
// The readers define it (FormatTable.cpp), and so does the program, which loads them as a module
// at its first call (FormatModule.h); a program links one of the two.
std::span<const FormatReader *const> formatReaders();

// The queries below are built on formatReaders() alone (FormatQueries.cpp).

// The first reader of the table that recognises input among those of its input kind (a
// container's bytes, or text), if any.
const FormatReader *recognisingReader(const SourceInput &input, bool binary);

// The format file is a list of by its name ("lesson.xlsx") or, for a name that other files share
// ("notes.txt"), by its first bytes, which readHead gives: it is called only for such a name. Null
// when file is no list.
const FormatReader *listFormatOf(const std::filesystem::path &file,
                                 const std::function<std::string()> &readHead);

// Whether file is a list, as listFormatOf tells.
bool namesAList(const std::filesystem::path &file, const std::function<std::string()> &readHead);

// Every format's MIME types, each once, in the table's order.
std::vector<std::string> formatMimeTypes();

// "Excel workbook (.xlsx), OpenDocument spreadsheet (.ods), ...": the formats by name with their
// own extensions, for --help; each name as shownName gives it (the help's language).
std::string
formatsListed(const std::function<std::string(const std::string &name)> &shownName = {});

// The file dialog's filters: "All lists (*.xlsx *.ods ...)" with every ending once, then each
// format by name with its own and its shared endings, "Excel workbook (*.xlsx)"; each name as
// shownName gives it (the dialog's language).
std::vector<std::string>
fileDialogFilters(const std::function<std::string(const std::string &name)> &shownName = {});

} // namespace quorinth
