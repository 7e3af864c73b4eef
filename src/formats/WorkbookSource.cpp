// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WorkbookSource.h"

#include "formats/ImportRefusal.h"
#include "formats/WorkbookContainer.h"
#include "formats/XlsWorkbook.h"
#include "text/RuntimeError.h"

#include <utility>

namespace quorinth
{

namespace
{

// What a ZIP archive that is no workbook is, by the parts its kind always has.
Message zipKind(ZipArchive &archive)
{
    // The checks run in order and the first match decides; an archive that matches none is
    // reported as a ZIP archive with no workbook.
    if (archive.contains("word/document.xml"))
        return Message(
            QUORINTH_MESSAGE("quorinth::WorkbookSource", "it is a Word document, not a workbook"));
    if (archive.contains("ppt/presentation.xml"))
        return Message(QUORINTH_MESSAGE("quorinth::WorkbookSource",
                                        "it is a PowerPoint presentation, not a workbook"));
    if (archive.contains("collection.anki2") || archive.contains("collection.anki21"))
        return Message(QUORINTH_MESSAGE("quorinth::WorkbookSource",
                                        "it is an Anki package (.apkg); in Anki, export the deck "
                                        "as \"Notes in Plain Text\" and open that"));
    if (archive.contains("mimetype") && archive.contains("content.xml"))
        return Message(QUORINTH_MESSAGE("quorinth::WorkbookSource",
                                        "it is an OpenDocument file other than a spreadsheet (%1)"),
                       {archive.read("mimetype").value_or("")});
    return Message(
        QUORINTH_MESSAGE("quorinth::WorkbookSource", "it is a ZIP archive that holds no workbook"));
}

} // namespace

bool zipHolds(std::string_view bytes, const std::function<bool(ZipArchive &)> &isWorkbook)
{
    if (!looksLikeZip(bytes))
        return false;
    try {
        // The path is left empty because any error here is dropped. A damaged archive, or one too
        // large when unpacked, throws RuntimeError and counts as holding no workbook.
        ZipArchive archive(bytes, {}, kLargestUnpacked);
        return isWorkbook(archive);
    } catch (const RuntimeError &) {
        return false;
    }
}

void refuseContainer(std::string_view bytes, const std::filesystem::path &file)
{
    // Opening it again with the file's path means that a damaged or oversized archive is refused
    // by this constructor's own RuntimeError.
    ZipArchive archive(bytes, file, kLargestUnpacked);
    // Encryption is reported before what kind of archive it is.
    if (archive.anyEncrypted())
        throw cannotImport(file,
                           Message(QUORINTH_MESSAGE("quorinth::WorkbookSource",
                                                    "it is an encrypted ZIP archive (protected "
                                                    "by a password)")));
    throw cannotImport(file, zipKind(archive));
}

void passSheet(WorkbookSheet &&sheet, SourceTable &table, const RecordSink &sink)
{
    // The table's description and sheet fields are filled before any record is passed, so they are
    // set even when the sheet has no records or the sink stops at the first.
    table.description = std::move(sheet.kind);
    table.sheet = std::move(sheet.name);
    table.sheetsWithCells = sheet.sheetsWithCells;
    for (SourceRecord &record : sheet.records) {
        // A false from the sink ends the passing, and the rest of the sheet's records are dropped
        // with it.
        if (!sink(std::move(record)))
            return;
    }
}

} // namespace quorinth
