// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// make_workbook DIRECTORY
// Writes the same 500 rows three times into DIRECTORY: quiz.csv as a spreadsheet's "Save As CSV"
// does, quiz.xlsx as Excel does (shared strings, a styled header-less sheet) and quiz.xls as Excel
// 97-2003 does (a table of shared strings in records of at most 8,224 bytes, a cell record for
// each cell), for comparing how soon each opens to the game's window.
#include "support/WorkbookFiles.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

using namespace quorinth;

// The strings in an SST record and as many CONTINUE records as they need, each string whole.
std::string sharedStrings(const std::vector<std::string> &strings)
{
    const std::string count = littleEndian32(static_cast<std::uint32_t>(strings.size()));
    std::string records;
    std::string data = count + count;
    std::uint16_t type = 0x00FC;
    for (const std::string &string : strings) {
        const std::string stored = biffString(string);
        if (data.size() + stored.size() > 8224) {
            records += biffRecord(type, data);
            type = 0x003C;
            data.clear();
        }
        data += stored;
    }
    return records + biffRecord(type, data);
}

std::string labelSst(int row, int column, std::size_t index)
{
    return biffRecord(0x00FD, littleEndian16(static_cast<std::uint16_t>(row)) +
                                  littleEndian16(static_cast<std::uint16_t>(column)) +
                                  littleEndian16(15) +
                                  littleEndian32(static_cast<std::uint32_t>(index)));
}

} // namespace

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
    std::vector<std::string> strings;
    std::string cells;
    for (int k = 1; k <= 500; ++k) {
        const std::string clue = "Clue number " + std::to_string(k) + ", about the caf";
        const std::string rest = " and the river, as the book tells it";
        const std::string answer = "Name " + std::to_string((k - 1) % 36 + 1);
        csv << '"' << clue << "\xC3\xA9" << rest << "\"," << answer << "\r\n";
        worksheet_write_string(sheet, static_cast<lxw_row_t>(k - 1), 0,
                               (clue + "\xC3\xA9" + rest).c_str(), nullptr);
        worksheet_write_string(sheet, static_cast<lxw_row_t>(k - 1), 1, answer.c_str(), nullptr);
        // The 8-bit characters of an .xls string are Latin-1.
        strings.push_back(clue + "\xE9" + rest);
        cells += labelSst(k - 1, 0, strings.size() - 1);
        if (k <= 36)
            strings.push_back(answer);
        cells += labelSst(k - 1, 1, k <= 36 ? strings.size() - 1 : 2 * ((k - 1) % 36) + 1);
    }
    // Excel's 16 style formats and one for cells, each of General.
    std::string globals;
    for (int style = 0; style < 16; ++style)
        globals += biffRecord(0x00E0, std::string(20, '\0'));
    globals += sharedStrings(strings);
    std::ofstream(directory / "quiz.xls", std::ios::binary)
        << compoundFileOf({{"Workbook", biffWorkbook(8, globals, {{"Quiz", 0, cells}})}});
    return workbook_close(workbook) == LXW_NO_ERROR && csv.good() ? 0 : 1;
}
