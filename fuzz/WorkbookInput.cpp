// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WorkbookInput.h"

#include "support/WorkbookFiles.h"

#include <algorithm>
#include <map>

namespace quorinth::fuzz
{
namespace
{

// A sheet of two questions whose answers are shared strings, one of them a date.
const std::map<std::string, std::string> kXlsxParts{
    {"xl/workbook.xml", "<workbook xmlns:r=\"r\"><workbookPr date1904=\"0\"/><sheets>"
                        "<sheet name=\"Quiz\" r:id=\"rId1\"/></sheets></workbook>"},
    {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" "
                                   "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
    {"xl/sharedStrings.xml", "<sst><si><t>Capital of Spain</t></si><si><r><t>Mad</t></r><r><t>"
                             "rid</t></r></si></sst>"},
    {"xl/styles.xml", "<styleSheet><numFmts><numFmt numFmtId=\"164\" formatCode=\"yyyy-mm-dd\"/>"
                      "</numFmts><cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/></cellXfs>"
                      "</styleSheet>"},
    {"xl/worksheets/sheet1.xml",
     "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\">"
     "<v>1</v></c></row><row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>Moon landing</t></is>"
     "</c><c r=\"B2\" s=\"1\"><v>25404</v></c></row></sheetData></worksheet>"},
};

} // namespace

std::string teachersFile(std::string_view bytes)
{
    // When there is no newline, find returns npos and min makes lineEnd the size. For the input
    // "Book", part is then "Book" and rest is empty.
    const std::size_t lineEnd = std::min(bytes.find('\n'), bytes.size());
    const std::string part(bytes.substr(0, lineEnd));
    // Here lineEnd+1 can be one past the end. Clamping it to the size makes substr return an empty
    // string rather than throw.
    const std::string rest(bytes.substr(std::min(lineEnd + 1, bytes.size())));
    if (part == "Workbook" || part == "Book")
        return compoundFileOf({{part, rest}});
    if (part == "content.xml")
        return zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                      {"content.xml", rest}});
    // Any other first line leaves the bytes as they are, first line included.
    if (!kXlsxParts.contains(part))
        return std::string(bytes);
    // The members keep the map's sorted name order. Only the member named by the first line takes
    // the rest; the others keep the sample workbook's text.
    std::vector<std::pair<std::string, std::string>> members(kXlsxParts.begin(), kXlsxParts.end());
    for (auto &[name, text] : members)
        if (name == part)
            text = rest;
    return zipOf(members);
}

} // namespace quorinth::fuzz
