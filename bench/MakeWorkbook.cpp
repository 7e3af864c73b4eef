// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// make_workbook DIRECTORY
// Writes the same 500 rows three times into DIRECTORY: quiz.csv as a spreadsheet's "Save As CSV"
// does, quiz.xlsx as Excel does (shared strings, a styled header-less sheet) and quiz.xls as Excel
// 97-2003 does (shared strings, a record for each cell), for comparing how soon each opens to the
// game's window.
#include "support/WorkbookFiles.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_workbook DIRECTORY\n");
        return 2;
    }
    const std::filesystem::path directory(argv[1]);
    std::ofstream csv(directory / "quiz.csv", std::ios::binary);
    lxw_workbook *workbook = workbook_new((directory / "quiz.xlsx").c_str());
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, "Quiz");
    std::vector<std::vector<std::string>> latin1Rows;
    for (int k = 1; k <= 500; ++k) {
        // The accent in UTF-8, and in the Latin-1 of an .xls's 8-bit strings.
        const auto clueWith = [k](const char *accent) {
            return "Clue number " + std::to_string(k) + ", about the caf" + accent +
                   " and the river, as the book tells it";
        };
        const std::string clue = clueWith("\xC3\xA9");
        const std::string answer = "Name " + std::to_string((k - 1) % 36 + 1);
        csv << '"' << clue << "\"," << answer << "\r\n";
        worksheet_write_string(sheet, static_cast<lxw_row_t>(k - 1), 0, clue.c_str(), nullptr);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(k - 1), 1, answer.c_str(), nullptr);
        latin1Rows.push_back({clueWith("\xE9"), answer});
    }
    std::ofstream(directory / "quiz.xls", std::ios::binary) << quorinth::xlsOfRows(latin1Rows);
    return workbook_close(workbook) == LXW_NO_ERROR && csv.good() ? 0 : 1;
}
