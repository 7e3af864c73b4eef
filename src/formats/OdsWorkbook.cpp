// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/OdsWorkbook.h"

#include "formats/CellNames.h"
#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "formats/SafeXml.h"
#include "formats/WorkbookSource.h"
#include "text/Ascii.h"
#include "text/RuntimeError.h"

#include <algorithm>

namespace quorinth
{

namespace
{

constexpr const char *kOdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// Cells with the same text side by side, as a row lists them (number-columns-repeated).
struct CellRun {
    int column; // the first, from 1
    int count;
    std::string text;
};

// A repeat count as a row or cell gives it: at least 1, at most most.
int repeats(const QString &count, int most)
{
    return static_cast<int>(std::clamp<qlonglong>(count.toLongLong(), 1, most));
}

// A date cell as YYYY-MM-DD whatever order its format gives, and with its time of day as its text
// shows it, if it shows one ("2021-01-01 10:10:00", "2021-01-01 10:10 AM"); a time alone when it
// shows no date. The value holds a time whether or not the format shows it (and leaves out
// midnight when the text shows "00:00"), so only the text tells.
std::string dateShown(const QString &value, const std::string &shown)
{
    const std::string date = value.left(10).toStdString();
    const std::size_t colon = shown.find(':');
    std::size_t hour = colon;
    while (hour != std::string::npos && hour > 0 && isAsciiDigit(shown[hour - 1]))
        --hour;
    if (hour == colon)
        return date;
    const std::string time = shown.substr(hour);
    if (std::none_of(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(hour),
                     isAsciiDigit))
        return time;
    return date + ' ' + time;
}

class OdsReader
{
public:
    OdsReader(ZipArchive &archive, const std::filesystem::path &file)
        : archive_(archive)
        , file_(file)
        , budget_(file)
    {
    }

    WorkbookSheet read()
    {
        refuseEncrypted();
        const std::optional<std::string> content = archive_.read("content.xml");
        if (!content)
            throw partMissing(file_, "content.xml");
        SafeXmlReader xml(*content);
        std::size_t tables = 0;
        for (auto token = xml.readNext();
             token != QXmlStreamReader::Invalid && token != QXmlStreamReader::EndDocument;
             token = xml.readNext()) {
            if (token != QXmlStreamReader::StartElement || xml.name() != u"table")
                continue;
            if (++tables > kMostSheets)
                throw tooManySheets(file_);
            table(xml);
        }
        if (xml.hasError())
            throw partDamaged(file_, "content.xml", xml.error());
        if (found_.sheetsWithCells == 0)
            throw noSheetWithCells(file_);
        return std::move(found_);
    }

private:
    void refuseEncrypted()
    {
        const std::optional<std::string> manifest = archive_.read("META-INF/manifest.xml");
        if (manifest && manifest->find("encryption-data") != std::string::npos)
            throw passwordProtected(file_);
    }

    void table(SafeXmlReader &xml)
    {
        const std::string name = xml.attribute(u"name").toStdString();
        SheetBuilder builder(file_, name, budget_);
        rows(xml, name, builder);
        found_.take(name, builder.take());
    }

    // The rows of the current table, row groups and header rows followed into by counting how
    // many are open (a crafted file nests thousands).
    void rows(SafeXmlReader &xml, const std::string &sheet, SheetBuilder &builder)
    {
        int row = 0; // the last row read, at most the last a sheet can have
        int openGroups = 0;
        for (;;) {
            if (!xml.readNextStartElement()) {
                if (xml.hasError() || openGroups-- == 0)
                    return;
            } else if (xml.name() == u"table-row") {
                row = tableRow(xml, sheet, builder, row);
            } else if (xml.name() == u"table-row-group" || xml.name() == u"table-header-rows" ||
                       xml.name() == u"table-rows") {
                ++openGroups;
            } else {
                xml.skipCurrentElement();
            }
        }
    }

    // Puts the current row's cells, as many times as it is repeated, after row before; returns
    // the last row it covers. LibreOffice ends a sheet with a million empty repeated rows: only
    // rows with text are expanded, once the budget is sure to hold them.
    int tableRow(SafeXmlReader &xml, const std::string &sheet, SheetBuilder &builder, int before)
    {
        const int repeated = repeats(xml.attribute(u"number-rows-repeated"), kLastRow);
        const std::vector<CellRun> cells = rowCells(xml, sheet, before + 1);
        const int last =
            static_cast<int>(std::min<qlonglong>(qlonglong(before) + repeated, kLastRow));
        if (cells.empty())
            return last;
        if (qlonglong(before) + repeated > kLastRow)
            throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::OdsWorkbook",
                                                               "its sheet %1 has text past row "
                                                               "%2, the last a sheet can have"),
                                              {sheet, std::to_string(kLastRow)}));
        std::size_t rowBytes = 0;
        for (const CellRun &run : cells)
            rowBytes +=
                (run.text.size() + TextBudget::kEntry) * static_cast<std::size_t>(run.count);
        budget_.require(rowBytes, static_cast<std::size_t>(repeated));
        for (int row = before + 1; row <= last; ++row)
            for (const CellRun &run : cells)
                for (int column = run.column; column < run.column + run.count; ++column)
                    builder.put(row, column, run.text);
        return last;
    }

    // The runs of one row's cells that have text, as far as the widest sheet a quiz reads (the
    // rest would be left out anyway).
    std::vector<CellRun> rowCells(SafeXmlReader &xml, const std::string &sheet, int row)
    {
        std::vector<CellRun> runs;
        int column = 1; // of the next cell, at most one past the widest sheet
        while (xml.readNextStartElement()) {
            if (xml.name() != u"table-cell" && xml.name() != u"covered-table-cell") {
                xml.skipCurrentElement();
                continue;
            }
            const QString repeated = xml.attribute(u"number-columns-repeated");
            std::string text = cellText(xml, sheet, row, column);
            if (column > kWidestSheet)
                continue;
            const int count = repeats(repeated, kWidestSheet + 1 - column);
            if (!text.empty())
                runs.push_back({column, count, std::move(text)});
            column += count;
        }
        return runs;
    }

    std::string cellText(SafeXmlReader &xml, const std::string &sheet, int row, int column)
    {
        const QString type = xml.attribute(u"value-type");
        const bool formula = !xml.attribute(u"formula").isEmpty();
        const QString number = xml.attribute(u"value");
        const QString date = xml.attribute(u"date-value");
        const QString truth = xml.attribute(u"boolean-value");
        std::string shown = paragraphs(xml);
        if (formula && type.isEmpty())
            throw RuntimeError(
                file_, row,
                Message(kAtCell, {cellName(sheet, row, column), Message(kFormulaWithoutValue)}));
        bool isNumber = false;
        const double value = number.toDouble(&isNumber);
        if (type == u"float" && isNumber)
            return shortestNumber(value);
        if (type == u"date")
            return dateShown(date, shown);
        if (type == u"boolean")
            return truth == u"true" ? "TRUE" : "FALSE";
        return shown;
    }

    // The cell's paragraphs as text: spans and links joined, <text:s> as its blanks, tabs and
    // line breaks as themselves, annotations left out. Blanks are counted against the budget
    // before they are made.
    std::string paragraphs(SafeXmlReader &xml)
    {
        std::string text;
        bool firstParagraph = true;
        for (const int depth = xml.depth(); xml.depth() >= depth;) {
            const auto token = xml.readNext();
            if (token == QXmlStreamReader::Invalid || token == QXmlStreamReader::EndDocument)
                break;
            if (token == QXmlStreamReader::Characters && xml.depth() > depth) {
                text += xml.text().toUtf8().toStdString();
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = xml.name();
                if (name == u"annotation") {
                    xml.skipCurrentElement();
                } else if (name == u"p" && !std::exchange(firstParagraph, false)) {
                    text += '\n';
                } else if (name == u"s") {
                    const int blanks = std::clamp(xml.attribute(u"c").toInt(), 1, 1000);
                    budget_.require(text.size() + static_cast<std::size_t>(blanks));
                    text.append(static_cast<std::size_t>(blanks), ' ');
                } else if (name == u"tab") {
                    text += '\t';
                } else if (name == u"line-break") {
                    text += '\n';
                }
            }
        }
        return text;
    }

    ZipArchive &archive_;
    std::filesystem::path file_;
    TextBudget budget_;
    WorkbookSheet found_{
        Message(QUORINTH_MESSAGE("quorinth::OdsWorkbook", "an OpenDocument spreadsheet (.ods)")),
        {},
        0,
        {}};
};

} // namespace

bool isOds(ZipArchive &archive)
{
    const std::optional<std::string> mimeType =
        archive.contains("mimetype") ? archive.read("mimetype") : std::nullopt;
    return mimeType && *mimeType == kOdsMimeType;
}

WorkbookSheet readOds(ZipArchive &archive, const std::filesystem::path &file)
{
    return OdsReader(archive, file).read();
}

const FormatReader &odsReader()
{
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "OpenDocument spreadsheet"),
         {"ods"},
         {},
         {"application/vnd.oasis.opendocument.spreadsheet"},
         FormatKind::Sheet,
         FormatInput::Bytes},
        [](const SourceInput &input) { return zipHolds(input.bytes, isOds); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            ZipArchive archive(input.bytes, input.file, kLargestUnpacked);
            passSheet(readOds(archive, input.file), table, sink);
        });
    return reader;
}

} // namespace quorinth
