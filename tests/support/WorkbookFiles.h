// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorinth
{

// A ZIP archive's members: each name with its bytes.
using ZipMembers = std::vector<std::pair<std::string, std::string>>;

// A ZIP archive of the given members, written by libzip as any archiver would; encrypted with
// password when there is one.
std::string zipOf(const ZipMembers &members, const char *password = nullptr);

// The parts of the smallest .xlsx of one sheet "Sheet1", by name: sheetData inside <sheetData>,
// the shared strings part and the styles part (left out when empty) as given.
ZipMembers xlsxParts(const std::string &sheetData, const std::string &sharedStrings = "<sst/>",
                     const std::string &styles = "");
// Those parts in a ZIP archive.
std::string xlsxWith(const std::string &sheetData, const std::string &sharedStrings = "<sst/>",
                     const std::string &styles = "");

// The smallest .ods: spreadsheet inside <office:spreadsheet>, where its tables go.
std::string odsWith(const std::string &spreadsheet);

} // namespace quorinth
