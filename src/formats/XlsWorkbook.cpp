// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/XlsWorkbook.h"

#include "formats/BiffRecords.h"
#include "formats/CellNames.h"
#include "formats/CodePage.h"
#include "formats/CompoundFile.h"
#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "formats/NumberFormat.h"
#include "formats/WorkbookContainer.h"
#include "formats/WorkbookSource.h"
#include "text/RuntimeError.h"

#include <bit>
#include <map>
#include <optional>
#include <vector>

namespace quorinth
{

namespace
{

// How a password-protected .xlsx names its one stream, in the UTF-16 of the directory.
constexpr std::string_view kEncryptedPackage("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0",
                                             32);
constexpr MessagePattern kEncrypted = QUORINTH_MESSAGE(
    "quorinth::XlsWorkbook",
    "it is an encrypted workbook (protected by a password); save it without a password");

// What a BOF record says its substream is.
constexpr std::uint16_t kGlobalsBof = 0x0005;
constexpr std::uint16_t kWorksheetBof = 0x0010;
// BIFF5's version in its BOF record; BIFF8's is 0x0600.
constexpr std::uint16_t kBiff5 = 0x0500;
// What a BOUNDSHEET record says its sheet is: the others are macro sheets, charts and modules.
constexpr std::uint8_t kWorksheet = 0;
// A cell refers to its extended format (its style) by a 16-bit number.
constexpr std::size_t kMostStyles = 1 << 16;

bool isOldBof(std::uint16_t type)
{
    return type == biff::kBofBiff2 || type == biff::kBofBiff3 || type == biff::kBofBiff4;
}

// An RK number: 30 bits of an integer or of a double's high half, divided by 100 when its
// lowest bit says so.
double rkNumber(std::uint32_t rk)
{
    const double value = (rk & 0x02) != 0
                             ? static_cast<double>(static_cast<std::int32_t>(rk) >> 2)
                             : std::bit_cast<double>(static_cast<std::uint64_t>(rk & ~3U) << 32);
    return (rk & 0x01) != 0 ? value / 100 : value;
}

std::string errorText(std::uint8_t code)
{
    switch (code) {
    case 0x00:
        return "#NULL!";
    case 0x07:
        return "#DIV/0!";
    case 0x0F:
        return "#VALUE!";
    case 0x17:
        return "#REF!";
    case 0x1D:
        return "#NAME?";
    case 0x24:
        return "#NUM!";
    case 0x2B:
        return "#GETTING_DATA";
    default:
        return "#N/A";
    }
}

struct SheetEntry {
    std::string name;
    std::size_t offset = 0; // of its BOF record in the stream
    bool worksheet = false;
};

struct CellPlace {
    int row = 0;    // from 1
    int column = 0; // from 1
    std::uint16_t style = 0;
};

class XlsReader
{
public:
    XlsReader(std::string_view stream, const std::filesystem::path &file)
        : stream_(stream, file)
        , file_(file)
        , budget_(file)
    {
    }

    WorkbookSheet read()
    {
        readGlobals();
        WorkbookSheet found{Message(biff5_ ? QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                              "an Excel 5.0/95 workbook (.xls)")
                                           : QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                              "an Excel 97-2003 workbook (.xls)")),
                            {},
                            0,
                            {}};
        // Each sheet is read once: a sheet that a list of sheets says begins inside one read
        // before is damaged, so that a crafted list cannot have one part read over and over.
        std::size_t readUpTo = stream_.offset();
        for (const SheetEntry &sheet : sheets_) {
            if (!sheet.worksheet)
                continue;
            if (sheet.offset < readUpTo)
                stream_.damaged(sheet.offset,
                                Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                         "its sheet %1 is said to begin inside "
                                                         "another part"),
                                        {sheet.name}));
            stream_.seek(sheet.offset);
            std::vector<SourceRecord> records = readSheet(sheet.name);
            readUpTo = stream_.offset();
            found.take(sheet.name, std::move(records));
        }
        if (found.sheetsWithCells == 0)
            throw noSheetWithCells(file_);
        return found;
    }

private:
    // A string of a cell or a name: UTF-16 or 8 bits in BIFF8, the code page's bytes in BIFF5,
    // after a count of 8 bits (shortCount) or 16.
    std::string text(BiffFields &fields, bool shortCount)
    {
        if (!biff5_)
            return fields.unicodeString(shortCount);
        const std::size_t count = shortCount ? fields.byte() : fields.word();
        return codePage_->decoded(fields.bytes(count));
    }

    void readGlobals()
    {
        const BiffRecord bof = stream_.next();
        if (isOldBof(bof.type))
            throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                               "it is an Excel 4 (or older) "
                                                               "workbook: save it in a newer "
                                                               "format")));
        if (bof.type != biff::kBof || bof.data.size() < 4 || biffWord(bof.data, 2) != kGlobalsBof)
            stream_.damaged(bof.offset,
                            Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                     "it does not begin as a workbook does")));
        biff5_ = biffWord(bof.data, 0) == kBiff5;
        if (biff5_)
            codePage_.emplace();
        for (;;) {
            if (stream_.atEnd())
                stream_.damaged(stream_.offset(),
                                Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                         "its list of sheets has no end")));
            const BiffRecord record = stream_.next();
            BiffFields fields(stream_, record);
            switch (record.type) {
            case biff::kEof:
                // The built-in formats the workbook uses without writing them out.
                for (const std::uint16_t id : formatOfStyle_)
                    if (!formats_.contains(id))
                        formats_[id] = NumberFormat::builtIn(id);
                return;
            case biff::kFilePass:
                throw cannotImport(file_, kEncrypted);
            case biff::kCodePage:
                if (biff5_)
                    codePage_.emplace(fields.word(), file_);
                break;
            case biff::kDateMode:
                mac1904_ = fields.word() == 1;
                break;
            case biff::kFormat: {
                const std::uint16_t id = fields.word();
                const std::string code = text(fields, biff5_);
                budget_.spend(code.size() + TextBudget::kEntry);
                formats_[id] = NumberFormat::ofCode(code);
                break;
            }
            case biff::kExtendedFormat:
                fields.skip(2);
                if (formatOfStyle_.size() < kMostStyles)
                    formatOfStyle_.push_back(fields.word());
                break;
            case biff::kBoundSheet:
                readSheetEntry(fields);
                break;
            case biff::kSharedStrings:
                if (!biff5_)
                    readSharedStrings(fields);
                break;
            default:
                break;
            }
        }
    }

    void readSheetEntry(BiffFields &fields)
    {
        if (sheets_.size() == kMostSheets)
            throw tooManySheets(file_);
        SheetEntry sheet;
        sheet.offset = fields.doubleWord();
        fields.skip(1); // hidden or not: a hidden sheet is read as any other
        sheet.worksheet = fields.byte() == kWorksheet;
        sheet.name = text(fields, true);
        sheets_.push_back(std::move(sheet));
    }

    // Every string is counted before it is kept, however many the table says it has.
    void readSharedStrings(BiffFields &fields)
    {
        fields.skip(8); // the counts of strings in use and of strings in the table
        while (!fields.atEnd()) {
            std::string string = fields.unicodeString(false);
            budget_.spend(string.size() + TextBudget::kEntry);
            sharedStrings_.push_back(std::move(string));
        }
    }

    std::string numberText(double value, std::uint16_t style) const
    {
        if (style >= formatOfStyle_.size())
            return shortestNumber(value);
        return formats_.at(formatOfStyle_[style]).show(value, mac1904_);
    }

    static CellPlace cellPlace(BiffFields &fields)
    {
        CellPlace place;
        place.row = fields.word() + 1;
        place.column = fields.word() + 1;
        place.style = fields.word();
        return place;
    }

    // A sheet's cells, from its BOF record to its EOF record; a chart drawn on the sheet is a
    // BOF-to-EOF part of its own inside, and its records are passed over.
    std::vector<SourceRecord> readSheet(const std::string &name)
    {
        const BiffRecord bof = stream_.next();
        if (bof.type != biff::kBof || bof.data.size() < 4)
            stream_.damaged(bof.offset,
                            Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                     "its sheet %1 is not where the workbook says"),
                                    {name}));
        if (biffWord(bof.data, 2) != kWorksheetBof)
            return {};
        SheetBuilder builder(file_, name, budget_);
        // The cell whose formula's text the STRING record after it holds; row 0 when none.
        CellPlace formulaText;
        for (int depth = 1; depth > 0;) {
            if (stream_.atEnd())
                stream_.damaged(
                    stream_.offset(),
                    Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook", "its sheet %1 has no end"),
                            {name}));
            const BiffRecord record = stream_.next();
            if (record.type == biff::kBof || record.type == biff::kEof) {
                depth += record.type == biff::kBof ? 1 : -1;
                continue;
            }
            if (depth > 1)
                continue;
            BiffFields fields(stream_, record);
            if (record.type == biff::kString) {
                if (formulaText.row > 0)
                    builder.put(formulaText.row, formulaText.column, text(fields, false));
                formulaText = {};
            } else if (record.type != biff::kSharedFormula && record.type != biff::kArray &&
                       record.type != biff::kTable) {
                formulaText = {};
                readCell(record, fields, name, builder, formulaText);
            }
        }
        return builder.take();
    }

    void readCell(const BiffRecord &record, BiffFields &fields, const std::string &sheet,
                  SheetBuilder &builder, CellPlace &formulaText)
    {
        switch (record.type) {
        case biff::kLabelSst: {
            const CellPlace place = cellPlace(fields);
            const std::uint32_t index = fields.doubleWord();
            if (index >= sharedStrings_.size())
                throw RuntimeError(
                    file_, place.row,
                    Message(kAtCell, {cellName(sheet, place.row, place.column),
                                      Message(kMissingSharedText, {std::to_string(index)})}));
            builder.put(place.row, place.column, sharedStrings_[index]);
            break;
        }
        case biff::kLabel:
        case biff::kRichString: {
            const CellPlace place = cellPlace(fields);
            builder.put(place.row, place.column, text(fields, false));
            break;
        }
        case biff::kNumber: {
            const CellPlace place = cellPlace(fields);
            builder.put(place.row, place.column, numberText(fields.number(), place.style));
            break;
        }
        case biff::kRk: {
            const CellPlace place = cellPlace(fields);
            builder.put(place.row, place.column,
                        numberText(rkNumber(fields.doubleWord()), place.style));
            break;
        }
        case biff::kMulRk:
            readMulRk(record, fields, builder);
            break;
        case biff::kFormula:
            readFormula(fields, builder, formulaText);
            break;
        case biff::kBoolErr: {
            const CellPlace place = cellPlace(fields);
            const std::uint8_t value = fields.byte();
            builder.put(place.row, place.column,
                        fields.byte() != 0 ? errorText(value)
                        : value != 0       ? "TRUE"
                                           : "FALSE");
            break;
        }
        default:
            break;
        }
    }

    // Numbers in a row of cells: a row, its first column, a style and a number for each cell,
    // and the last column, which must agree with the count.
    void readMulRk(const BiffRecord &record, BiffFields &fields, SheetBuilder &builder)
    {
        const std::size_t size = record.data.size();
        const std::size_t cells = size >= 6 && (size - 6) % 6 == 0 ? (size - 6) / 6 : 0;
        if (cells == 0 || biffWord(record.data, size - 2) != biffWord(record.data, 2) + cells - 1)
            stream_.damaged(record.offset,
                            Message(QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                     "a row of numbers has the wrong length")));
        const int row = fields.word() + 1;
        const int first = fields.word() + 1;
        for (std::size_t cell = 0; cell < cells; ++cell) {
            const std::uint16_t style = fields.word();
            builder.put(row, first + static_cast<int>(cell),
                        numberText(rkNumber(fields.doubleWord()), style));
        }
    }

    // A formula's value as last computed: a number, or, when its last two bytes are 0xFFFF, a
    // text (in the STRING record that follows), a boolean, an error or an empty text.
    void readFormula(BiffFields &fields, SheetBuilder &builder, CellPlace &formulaText)
    {
        const CellPlace place = cellPlace(fields);
        const std::uint64_t value =
            fields.doubleWord() | static_cast<std::uint64_t>(fields.doubleWord()) << 32;
        if (value >> 48 != 0xFFFF) {
            builder.put(place.row, place.column,
                        numberText(std::bit_cast<double>(value), place.style));
            return;
        }
        const auto byte = static_cast<std::uint8_t>(value >> 16);
        switch (value & 0xFF) {
        case 0:
            formulaText = place;
            break;
        case 1:
            builder.put(place.row, place.column, byte != 0 ? "TRUE" : "FALSE");
            break;
        case 2:
            builder.put(place.row, place.column, errorText(byte));
            break;
        default:
            break;
        }
    }

    BiffStream stream_;
    std::filesystem::path file_;
    TextBudget budget_;
    bool biff5_ = false;
    bool mac1904_ = false;
    std::optional<CodePage> codePage_;              // of BIFF5's text
    std::map<std::uint16_t, NumberFormat> formats_; // by their numbers
    std::vector<std::uint16_t> formatOfStyle_;      // by a cell's extended format (its style)
    std::vector<std::string> sharedStrings_;
    std::vector<SheetEntry> sheets_;
};

} // namespace

WorkbookSheet readXls(std::string_view bytes, const std::filesystem::path &file)
{
    if (bytes.find(kEncryptedPackage) != std::string_view::npos)
        throw cannotImport(file, Message(kEncrypted));
    if (!looksLikeCompoundFile(bytes))
        return XlsReader(bytes, file).read();
    const CompoundFile container(bytes, file);
    std::optional<std::string> stream = container.read("Workbook");
    if (!stream)
        stream = container.read("Book");
    if (!stream)
        throw cannotImport(
            file, Message(container.has("WordDocument")
                              ? QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                 "it is a Word document, not a workbook")
                          : container.has("PowerPoint Document")
                              ? QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                 "it is a PowerPoint presentation, not a workbook")
                              : QUORINTH_MESSAGE("quorinth::XlsWorkbook",
                                                 "it is an Office file that holds no workbook")));
    return XlsReader(*stream, file).read();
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
        [](const SourceInput &input) {
            return looksLikeCompoundFile(input.bytes) || looksLikeBiffStream(input.bytes);
        },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            passSheet(readXls(input.bytes, input.file), table, sink);
        });
    return reader;
}

} // namespace quorinth
