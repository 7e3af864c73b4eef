// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "import/ImportSource.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace quorinth
{

// A content set to write: its names, and the rows whose answers are among them.
struct ImportedSet {
    std::vector<std::string> names;
    std::vector<int> nameLines; // the source line where each name is first an answer, or offered
    std::vector<ImportRow> pairs;
    // Once wrong options are among the names: for each name, the sheet column of a wrong
    // option's cell, nothing for an answer.
    std::vector<std::optional<std::size_t>> optionColumns;
    std::size_t optionsLeftOut = 0; // wrong options no button was left for
};

// Makes content sets of rows. The names are the distinct answers, in the order first seen. Up to
// 36 names make one set; 37 to 72 make two, cut in that order where the sets' pairs come out
// closest in number, each with at most 36 names; when no such cut keeps both sets within 500
// pairs, the names are chosen out of order for a split that does, if there is one. More than 72
// names (an error at the row where the 73rd begins, saying how to split the list), or more than
// 500 pairs in a set (an error that gives the counts), add to findings and return no set.
std::vector<ImportedSet> splitIntoSets(const std::vector<ImportRow> &rows,
                                       const std::filesystem::path &source,
                                       std::vector<Finding> &findings);

} // namespace quorinth
