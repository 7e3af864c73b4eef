// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quorinth
{

// A ZIP archive of the given members, written by libzip as any archiver would; encrypted with
// password when there is one.
std::string zipOf(const std::vector<std::pair<std::string, std::string>> &members,
                  const char *password = nullptr);

// The smallest .xlsx of one sheet "Sheet1": sheetData inside <sheetData>, the shared strings part
// and the styles part (left out when empty) as given.
std::string xlsxWith(const std::string &sheetData, const std::string &sharedStrings = "<sst/>",
                     const std::string &styles = "");

// The smallest .ods: spreadsheet inside <office:spreadsheet>, where its tables go.
std::string odsWith(const std::string &spreadsheet);

} // namespace quorinth
