// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/XlsWorkbook.h"

#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "formats/WorkbookSource.h"
#include "text/RuntimeError.h"

#include <freexl.h>

#include <cerrno>
#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace quorinth
{

namespace
{

// How a password-protected .xlsx names its one stream, in the UTF-16 of the directory.
constexpr std::string_view kEncryptedPackage("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0",
                                             32);

// FreeXL reads only by path: the bytes already read and checked are handed to it through an
// anonymous in-memory file, so that what it reads is what was checked.
class MemoryFile
{
public:
    MemoryFile(std::string_view bytes, const std::filesystem::path &file)
        : descriptor_(memfd_create("quorinth-xls", MFD_CLOEXEC))
    {
        std::size_t written = 0;
        while (descriptor_ >= 0 && written < bytes.size()) {
            const ssize_t n = ::write(descriptor_, bytes.data() + written, bytes.size() - written);
            if (n <= 0)
                break;
            written += static_cast<std::size_t>(n);
        }
        if (descriptor_ < 0 || written != bytes.size())
            throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                              "it cannot be handed to the .xls "
                                                              "reader: %1"),
                                             {std::strerror(errno)}));
    }
    ~MemoryFile() { ::close(descriptor_); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    std::string path() const { return "/proc/self/fd/" + std::to_string(descriptor_); }

private:
    int descriptor_;
};

class FreeXlHandle
{
public:
    ~FreeXlHandle() { freexl_close(handle_); }

    const void *handle_ = nullptr;
};

std::string cellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return std::to_string(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return shortestNumber(cell.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        return cell.value.text_value;
    case FREEXL_CELL_DATE:
        return std::string(cell.value.text_value).substr(0, 10);
    default:
        return {};
    }
}

} // namespace

WorkbookSheet readXls(std::string_view bytes, const std::filesystem::path &file)
{
    if (bytes.find(kEncryptedPackage) != std::string_view::npos)
        throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                          "it is an encrypted workbook (protected "
                                                          "by a password); save it without a "
                                                          "password")));
    const MemoryFile memory(bytes, file);
    FreeXlHandle workbook;
    if (const int status = freexl_open(memory.path().c_str(), &workbook.handle_);
        status != FREEXL_OK)
        throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                          "it is a damaged or unknown binary file "
                                                          "(the .xls reader says %1)"),
                                         {std::to_string(status)}));
    unsigned int password = 0;
    if (freexl_get_info(workbook.handle_, FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED)
        throw passwordProtected(file);
    unsigned int sheets = 0;
    freexl_get_info(workbook.handle_, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (sheets > kMostSheets)
        throw tooManySheets(file);

    TextBudget budget(file);
    WorkbookSheet found{
        Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook", "an Excel 97-2003 workbook (.xls)")),
        {},
        0,
        {}};
    for (unsigned short index = 0; index < sheets; ++index) {
        const char *name = nullptr;
        unsigned int lastRow = 0;
        unsigned short lastColumn = 0;
        if (freexl_get_worksheet_name(workbook.handle_, index, &name) != FREEXL_OK ||
            freexl_select_active_worksheet(workbook.handle_, index) != FREEXL_OK ||
            freexl_worksheet_dimensions(workbook.handle_, &lastRow, &lastColumn) != FREEXL_OK)
            throw cannotImport(
                file, Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook", "its sheet %1 is damaged"),
                              {std::to_string(index + 1)}));
        SheetBuilder builder(file, name != nullptr ? name : "", budget);
        for (unsigned int row = 0; row <= lastRow; ++row)
            for (unsigned short column = 0; column <= lastColumn && column < kWidestSheet;
                 ++column) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(workbook.handle_, row, column, &cell) == FREEXL_OK)
                    builder.put(static_cast<int>(row) + 1, column + 1, cellText(cell));
            }
        std::vector<SourceRecord> records = builder.take();
        if (records.empty())
            continue;
        if (found.sheetsWithCells++ == 0) {
            found.name = name != nullptr ? name : "";
            found.records = std::move(records);
        }
    }
    if (found.sheetsWithCells == 0)
        throw noSheetWithCells(file);
    return found;
}

const FormatReader &xlsReader()
{
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "Excel 97-2003 workbook"),
         {"xls"},
         {},
         {"application/vnd.ms-excel"},
         FormatKind::Sheet,
         FormatInput::Bytes},
        [](const SourceInput &input) { return looksLikeCompoundFile(input.bytes); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            passSheet(readXls(input.bytes, input.file), table, sink);
        });
    return reader;
}

} // namespace quorinth
