// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WorkbookFiles.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <zip.h>

#include <bit>
#include <map>

namespace quorinth
{

std::string zipOf(const ZipMembers &members, const char *password)
{
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into this in-memory buffer; zip_source_keep adds a reference so that
    // the buffer outlives zip_close and its bytes can be read back.
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto &[name, bytes] : members) {
        // With no free flag the source refers to the member's bytes instead of owning them, and
        // `members` stays alive until zip_close writes them.
        zip_source_t *member = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), member, 0);
        if (password != nullptr)
            zip_file_set_encryption(archive, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256,
                                    password);
    }
    zip_close(archive);
    // The finished archive is read back by opening the kept source, seeking to its end for the
    // length, then back to the start.
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    std::string bytes(static_cast<std::size_t>(zip_source_tell(buffer)), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    // Drops the reference that zip_source_keep added.
    zip_source_free(buffer);
    return bytes;
}

ZipMembers xlsxParts(const std::string &sheetData, const std::string &sharedStrings,
                     const std::string &styles)
{
    // The workbook's one sheet refers through rId1 to the relationship that names
    // worksheets/sheet1.xml.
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
    // The mimetype member goes in first, where ODF readers look for it.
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

std::string compoundFileOf(const std::vector<std::pair<std::string, std::string>> &streams)
{
    GsfOutput *memory = gsf_output_memory_new();
    GsfOutfile *container = gsf_outfile_msole_new(memory);
    // Each stream is closed and released before the container is closed.
    for (const auto &[name, bytes] : streams) {
        GsfOutput *stream = gsf_outfile_new_child(container, name.c_str(), FALSE);
        gsf_output_write(stream, bytes.size(), reinterpret_cast<const guint8 *>(bytes.data()));
        gsf_output_close(stream);
        g_object_unref(stream);
    }
    gsf_output_close(GSF_OUTPUT(container));
    g_object_unref(container);
    // The bytes are copied out before the last reference to the memory output is dropped.
    std::string bytes(
        reinterpret_cast<const char *>(gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory))),
        static_cast<std::size_t>(gsf_output_size(memory)));
    g_object_unref(memory);
    return bytes;
}

std::string littleEndian16(std::uint16_t value)
{
    // Low byte first: 0x1234 gives the bytes 34 12.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string littleEndian32(std::uint32_t value)
{
    return littleEndian16(static_cast<std::uint16_t>(value)) +
           littleEndian16(static_cast<std::uint16_t>(value >> 16));
}

std::string littleEndianDouble(double value)
{
    // The IEEE-754 bit pattern, low 32 bits first.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return littleEndian32(static_cast<std::uint32_t>(bits)) +
           littleEndian32(static_cast<std::uint32_t>(bits >> 32));
}

std::string biffRecord(std::uint16_t type, const std::string &data)
{
    // Two bytes of type, then two of length: biffRecord(0x000A, "") is the four bytes 0A 00 00 00.
    return littleEndian16(type) + littleEndian16(static_cast<std::uint16_t>(data.size())) + data;
}

std::string biffString(const std::string &text, bool shortCount, bool wide)
{
    // For UTF-16 text the count is characters, half the bytes: "a\0b\0" counts 2; the flag byte is
    // 1 for UTF-16 and 0 for 8-bit.
    const std::size_t count = wide ? text.size() / 2 : text.size();
    return (shortCount ? std::string(1, static_cast<char>(count))
                       : littleEndian16(static_cast<std::uint16_t>(count))) +
           std::string(1, wide ? '\x01' : '\0') + text;
}

std::string biffWorkbook(int version, const std::string &globals,
                         const std::vector<BiffSheet> &sheets)
{
    // BIFF5's BOF data is 8 bytes and BIFF8's is 16, so its record is 12 or 20 bytes.
    const auto bof = [version](std::uint16_t kind) {
        // The version, the kind of part, Excel's build and year, and (BIFF8) its history.
        std::string data = littleEndian16(version == 5 ? 0x0500 : 0x0600) + littleEndian16(kind) +
                           littleEndian16(0x0DBB) + littleEndian16(1996);
        if (version != 5)
            data += std::string(8, '\0');
        return biffRecord(0x0809, data);
    };
    // BOUNDSHEET: the sheet BOF's 4-byte offset in the stream, a zero byte, the kind, then the
    // name with a one-byte count (BIFF5) or as a short-count BIFF8 string.
    const auto sheetEntry = [version](std::uint32_t offset, const BiffSheet &sheet) {
        const std::string name =
            version == 5 ? std::string(1, static_cast<char>(sheet.name.size())) + sheet.name
                         : biffString(sheet.name, true);
        return biffRecord(0x0085,
                          littleEndian32(offset) + '\0' + static_cast<char>(sheet.kind) + name);
    };
    // Each sheet's offset needs the full size of the globals first: BOF, globals, every BOUNDSHEET
    // and EOF; a BOUNDSHEET's size does not depend on its offset, so measuring with offset 0 is
    // exact.
    std::size_t globalsSize = bof(0x0005).size() + globals.size() + biffRecord(0x000A, "").size();
    for (const BiffSheet &sheet : sheets)
        globalsSize += sheetEntry(0, sheet).size();
    std::string stream = bof(0x0005) + globals;
    std::string substreams;
    for (const BiffSheet &sheet : sheets) {
        // A sheet begins after the globals and every earlier sheet's substream.
        stream += sheetEntry(static_cast<std::uint32_t>(globalsSize + substreams.size()), sheet);
        // Kind 2 maps to a BOF of type 0x0020, kind 1 to 0x0040, and any other kind to 0x0010.
        const std::uint16_t kind = sheet.kind == 2 ? 0x0020 : sheet.kind == 1 ? 0x0040 : 0x0010;
        substreams += bof(kind) + sheet.records + biffRecord(0x000A, "");
    }
    // The globals' EOF follows the last BOUNDSHEET, which is the layout globalsSize counted.
    return stream + biffRecord(0x000A, "") + substreams;
}

std::string xlsOfRows(const std::vector<std::vector<std::string>> &rows)
{
    std::map<std::string, std::uint32_t> indexes;
    std::vector<std::string> strings;
    std::string cells;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            // try_emplace keeps the first index of a text, so repeated texts share one
            // shared-string entry.
            const auto [index, added] =
                indexes.try_emplace(rows[row][column], static_cast<std::uint32_t>(strings.size()));
            if (added)
                strings.push_back(rows[row][column]);
            // LABELSST: row, column, XF index 15 (the last of the 16 XF records written below),
            // then the 4-byte shared-string index.
            cells += biffRecord(0x00FD, littleEndian16(static_cast<std::uint16_t>(row)) +
                                            littleEndian16(static_cast<std::uint16_t>(column)) +
                                            littleEndian16(15) + littleEndian32(index->second));
        }
    }
    // Excel's 16 style formats and one for cells, all General; then the strings, each whole in
    // a record of at most 8,224 bytes.
    std::string globals;
    for (int style = 0; style < 16; ++style)
        globals += biffRecord(0x00E0, std::string(20, '\0'));
    const std::string count = littleEndian32(static_cast<std::uint32_t>(strings.size()));
    std::string table = count + count;
    std::uint16_t type = 0x00FC;
    for (const std::string &string : strings) {
        const std::string stored = biffString(string);
        // A string is never split: when it would push the table past 8224 bytes, the table so far
        // is written, first as SST (0x00FC) and then as CONTINUE (0x003C); e.g. a 8200-byte table
        // and a 30-byte string flush the table, and the string opens the CONTINUE.
        if (table.size() + stored.size() > 8224) {
            globals += biffRecord(type, table);
            type = 0x003C;
            table.clear();
        }
        table += stored;
    }
    // The remaining table is always written, so with no strings the SST holds only its two counts.
    globals += biffRecord(type, table);
    return compoundFileOf({{"Workbook", biffWorkbook(8, globals, {{"Quiz", 0, cells}})}});
}

} // namespace quorinth
