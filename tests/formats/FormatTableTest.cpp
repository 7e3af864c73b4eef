// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTable.h"
#include "formats/WorkbookSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace quorinth
{
namespace
{

const std::filesystem::path kData(QUORINTH_IMPORT_DATA_DIR);

std::string bytesOf(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string readerOf(const std::filesystem::path &file)
{
    const std::string bytes = bytesOf(file);
    const bool binary = looksLikeWorkbook(bytes);
    const FormatReader *reader =
        recognisingReader({file, bytes, binary ? std::string_view() : bytes}, binary);
    return reader ? reader->info().name : "none";
}

// Files as the programs teachers use write them, each taken by its own format's reader, whatever
// the order of the table puts before it.
TEST(FormatTable, EachFileIsRecognisedByItsOwnReader)
{
    const std::pair<const char *, const char *> kFiles[] = {
        {"workbooks/capitals-40.xlsx", "Excel workbook"},
        {"workbooks/capitals-40.ods", "OpenDocument spreadsheet"},
        {"workbooks/capitals-40.xls", "Excel 97-2003 workbook"},
        {"moodle-mixed.xml", "Moodle question bank (Moodle XML)"},
        {"kwordquiz-first-format.kvtml", "KDE vocabulary (KWordQuiz)"},
        {"anki-notes.txt", "Anki notes"},
        {"moodle-mixed.gift", "Moodle question bank (GIFT)"},
        {"libreoffice-comma.csv", "spreadsheet text (CSV)"},
    };
    std::set<std::string> named;
    for (const auto &[file, format] : kFiles) {
        SCOPED_TRACE(file);
        EXPECT_EQ(readerOf(kData / file), format);
        named.insert(format);
    }
    EXPECT_EQ(named.size(), formatReaders().size()) << "a format without a file here";
}

// A folder's lists are told by the formats' own endings in any capitals; an ending other files
// share only by what the file begins with, read only then.
TEST(FormatTable, NamesAListByItsEndingOrByItsBeginning)
{
    struct Case {
        const char *name;
        const char *head;
        bool list;
    };
    const Case kCases[] = {
        {"Capitals.XLSX", nullptr, true},
        {"words.kvtml", nullptr, true},
        {"bank.gift", nullptr, true},
        {"sheet.tsv", nullptr, true},
        {"notes.txt", "#separator:tab\n", true},
        {"bank.txt", "::Q1:: Paris is the capital of {=France}\n", true},
        {"shopping.txt", "milk\neggs\n", false},
        {"quiz.xml", "<?xml version=\"1.0\"?>\n<quiz></quiz>", true},
        {"layout.xml", "<?xml version=\"1.0\"?>\n<svg/>", false},
        {"picture.png", nullptr, false},
        {"README", nullptr, false},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.name);
        bool headRead = false;
        const bool list = namesAList(c.name, [&] {
            headRead = true;
            return std::string(c.head ? c.head : "");
        });
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(headRead, c.head != nullptr);
    }
}

// The desktop offers the game for exactly the types its readers read.
TEST(FormatTable, TheDesktopEntryOffersEveryTypeTheReadersRead)
{
    std::istringstream entry(bytesOf(QUORINTH_DESKTOP_ENTRY));
    std::set<std::string> offered;
    for (std::string line; std::getline(entry, line);) {
        if (!line.starts_with("MimeType="))
            continue;
        std::istringstream types(line.substr(9));
        for (std::string type; std::getline(types, type, ';');)
            offered.insert(type);
    }
    const std::vector<std::string> read = formatMimeTypes();
    EXPECT_EQ(offered, std::set<std::string>(read.begin(), read.end()));
}

} // namespace
} // namespace quorinth
