// SPDX-License-Identifier: GPL-3.0-or-later
#include "OdsWorkbook.h"

#include "RuntimeError.h"

#include <QXmlStreamReader>

namespace quorinth
{

namespace
{

// isOds compares the whole mimetype entry with this text, so an entry that differs in any byte,
// such as a trailing newline, is not taken as a spreadsheet.
constexpr const char *kOdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";

// One reader serves one read(): found_ gathers the result across every <table>, and read() moves
// it out at the end.
class OdsReader
{
public:
    OdsReader(ZipArchive &archive, const std::filesystem::path &file)
        : archive_(archive)
        , file_(file)
    {
    }

    WorkbookSheet read()
    {
        // Done before content.xml is parsed, so that an encrypted workbook is reported as such and
        // not as damaged XML.
        refuseEncrypted();
        const std::optional<std::string> content = archive_.read("content.xml");
        if (!content)
            throw RuntimeError::unreadable(file_, "cannot import",
                                           "its part content.xml is missing");
        // fromRawData does not copy, so content must outlive xml; both are locals of this method.
        QXmlStreamReader xml(QByteArray::fromRawData(content->data(), qsizetype(content->size())));
        if (readToTopElement(xml)) {
            // Each <table> anywhere in the document goes to table(), which reads it through its
            // end; everything else is stepped over token by token.
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"table")
                    table(xml);
        }
        // Any XML error raised while reading, including one inside a table, is reported here with
        // the line the reader stopped at.
        if (xml.hasError())
            throw RuntimeError::unreadable(file_, "cannot import",
                                           "its part content.xml is damaged (line " +
                                               std::to_string(xml.lineNumber()) + ": " +
                                               xml.errorString().toStdString() + ")");
        // sheetsWithCells counts every sheet with records, though only the first one's are kept.
        if (found_.sheetsWithCells == 0)
            throw RuntimeError::unreadable(file_, "cannot import", "none of its sheets has cells");
        return std::move(found_);
    }

private:
    void refuseEncrypted()
    {
        const std::optional<std::string> manifest = archive_.read("META-INF/manifest.xml");
        if (manifest && manifest->find("encryption-data") != std::string::npos)
            throw RuntimeError::unreadable(
                file_, "cannot import",
                "it is encrypted (protected by a password); save it without a password");
    }

    void table(QXmlStreamReader &xml)
    {
        const std::string name = attributeOf(xml, u"name").toStdString();
        SheetBuilder builder(file_, name);
        // Counts every row read so far, empty and repeated ones too, so each row number matches
        // the row number the spreadsheet shows.
        int row = 0;
        rows(xml, name, builder, row);
        std::vector<SourceRecord> records = builder.take();
        if (records.empty())
            return;
        // The count is compared before it is incremented, so only the first sheet with records is
        // stored; later ones are only counted.
        if (found_.sheetsWithCells++ == 0) {
            found_.name = name;
            found_.records = std::move(records);
        }
    }

    // The rows of the current element, descending into row groups and header rows.
    void rows(QXmlStreamReader &xml, const std::string &sheet, SheetBuilder &builder, int &row)
    {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"table-row") {
                // A missing or non-numeric attribute reads as 0, and max makes it 1. Example: a
                // row repeated 3 times after row 4 fills rows 5, 6 and 7, and row becomes 7.
                const int repeated = std::max(1, attributeOf(xml, u"number-rows-repeated").toInt());
                const std::vector<std::string> cells = rowCells(xml, sheet, row + 1);
                // LibreOffice ends a sheet with a million empty repeated rows: only rows with
                // text are expanded, and the cell cap bounds those.
                for (int copy = 0; copy < (cells.empty() ? 0 : repeated); ++copy)
                    for (std::size_t column = 0; column < cells.size(); ++column)
                        builder.put(row + copy + 1, static_cast<int>(column) + 1, cells[column]);
                // Advanced even for rows without text, so that the rows below keep their
                // spreadsheet numbers.
                row += repeated;
            } else if (xml.name() == u"table-row-group" || xml.name() == u"table-header-rows" ||
                       xml.name() == u"table-rows") {
                // Groups share row with their parent, so the numbering runs on through them.
                rows(xml, sheet, builder, row);
            } else {
                xml.skipCurrentElement();
            }
        }
    }

    // The texts of one row's columns, empty trailing columns left out.
    std::vector<std::string> rowCells(QXmlStreamReader &xml, const std::string &sheet, int row)
    {
        std::vector<std::string> cells;
        // The size of cells just after its last cell with text.
        std::size_t filled = 0;
        while (xml.readNextStartElement()) {
            if (xml.name() != u"table-cell" && xml.name() != u"covered-table-cell") {
                xml.skipCurrentElement();
                continue;
            }
            const int repeated = std::max(1, attributeOf(xml, u"number-columns-repeated").toInt());
            // The column passed is the 1-based position of the first copy, used only to name the
            // cell in an error.
            const std::string text = cellText(xml, sheet, row, static_cast<int>(cells.size()) + 1);
            // Only as far as the widest sheet a quiz reads: the rest would be left out anyway.
            for (int copy = 0; copy < repeated && cells.size() < 64; ++copy)
                cells.push_back(text);
            if (!text.empty())
                filled = cells.size();
        }
        // Example: texts "a", "", "b", "" give filled 3, dropping the last. A row without text
        // ends up empty, and rows() then puts none of its copies.
        cells.resize(filled);
        return cells;
    }

    std::string cellText(QXmlStreamReader &xml, const std::string &sheet, int row, int column)
    {
        // The attributes are read before paragraphs(), which moves the reader past the cell's
        // start element, after which they are no longer available.
        const QString type = attributeOf(xml, u"value-type");
        const bool formula = !attributeOf(xml, u"formula").isEmpty();
        const QString number = attributeOf(xml, u"value");
        const QString date = attributeOf(xml, u"date-value");
        const QString truth = attributeOf(xml, u"boolean-value");
        const std::string shown = paragraphs(xml);
        // A formula without a value type has no saved result to show.
        if (formula && type.isEmpty())
            throw RuntimeError(file_, row,
                               cellName(sheet, row, column) +
                                   ": its formula has no saved value; open the workbook in its "
                                   "spreadsheet program and save it again");
        bool isNumber = false;
        const double value = number.toDouble(&isNumber);
        // A number is taken from the saved value rather than from the text shown; a value that
        // does not parse falls through to the shown text.
        if (type == u"float" && isNumber)
            return shortestNumber(value);
        // The first ten characters keep the year-month-day part of a date-time value and drop its
        // time.
        if (type == u"date")
            return date.left(10).toStdString();
        if (type == u"boolean")
            return truth == u"true" ? "TRUE" : "FALSE";
        // Strings and every other type, such as currency or percentage, give the text as shown.
        return shown;
    }

    // The cell's paragraphs as text: spans and links joined, <text:s> as its blanks, tabs and
    // line breaks as themselves, annotations left out.
    static std::string paragraphs(QXmlStreamReader &xml)
    {
        QString text;
        bool firstParagraph = true;
        // Depth 1 is the cell itself; the loop ends at the cell's own end element, when depth
        // reaches 0.
        int depth = 1;
        while (depth > 0 && !xml.atEnd()) {
            const auto token = xml.readNext();
            // Only characters inside a child of the cell count; those directly in the cell are
            // dropped.
            if (token == QXmlStreamReader::Characters && depth > 1) {
                text += xml.text();
            } else if (token == QXmlStreamReader::EndElement) {
                --depth;
            } else if (token == QXmlStreamReader::StartElement) {
                const QStringView name = xml.name();
                if (name == u"annotation") {
                    // skipCurrentElement reads the annotation through its end, so depth is not
                    // raised and its end element is never seen here.
                    xml.skipCurrentElement();
                    continue;
                }
                ++depth;
                // exchange returns the old value: the first paragraph adds nothing, each later one
                // a line break before its text, so paragraphs "a" and "b" give "a\nb".
                if (name == u"p" && !std::exchange(firstParagraph, false))
                    text += u'\n';
                else if (name == u"s")
                    text += QString(std::clamp(attributeOf(xml, u"c").toInt(), 1, 1000), u' ');
                else if (name == u"tab")
                    text += u'\t';
                else if (name == u"line-break")
                    text += u'\n';
            }
        }
        return text.toStdString();
    }

    ZipArchive &archive_;
    std::filesystem::path file_;
    WorkbookSheet found_{"an OpenDocument spreadsheet (.ods)", {}, 0, {}};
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
    // A fresh reader for each call, since read() moves its result out.
    return OdsReader(archive, file).read();
}

} // namespace quorinth
