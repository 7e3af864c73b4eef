// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorkbookFiles.h"

#include <zip.h>

namespace quorinth
{

std::string zipOf(const ZipMembers &members, const char *password)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto &[name, bytes] : members) {
        zip_source_t *member = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), member, 0);
        if (password != nullptr)
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    password);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

ZipMembers xlsxParts(const std::string &sheetData, const std::string &sharedStrings,
                     const std::string &styles)
{
    ZipMembers members{{"xl/workbook.xml", "<workbook><sheets><sheet name=\"Sheet1\" r:id=\"rId1\" "
                                           "xmlns:r=\"r\"/></sheets></workbook>"},
                       {"xl/_rels/workbook.xml.rels",
                        "<Relationships><Relationship Id=\"rId1\" "
                        "Target=\"worksheets/sheet1.xml\"/></Relationships>"},
                       {"xl/sharedStrings.xml", sharedStrings},
                       {"xl/worksheets/sheet1.xml",
                        "<worksheet><sheetData>" + sheetData + "</sheetData></worksheet>"}};
    if (!styles.empty())
        members.emplace_back("xl/styles.xml", styles);
    return members;
}

std::string xlsxWith(const std::string &sheetData, const std::string &sharedStrings,
                     const std::string &styles)
{
    return zipOf(xlsxParts(sheetData, sharedStrings, styles));
}

std::string odsWith(const std::string &spreadsheet)
{
    return zipOf(
        {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
         {"content.xml",
          "<office:document-content "
          "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
          "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
          "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
          "<office:spreadsheet>" +
              spreadsheet + "</office:spreadsheet></office:body></office:document-content>"}});
}

} // namespace quorinth
