// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WorkbookSource.h"

#include "formats/OdsWorkbook.h"
#include "formats/XlsWorkbook.h"
#include "formats/XlsxWorkbook.h"
#include "formats/ZipArchive.h"
#include "text/RuntimeError.h"

namespace quorinth
{

namespace
{

// The parts a workbook's sheet is read from come to well under a megabyte for a quiz of 1,000
// rows; this leaves room for large styles and pictures' metadata, and none for a ZIP bomb.
constexpr std::uint64_t kLargestUnpacked = 32 << 20;

// What a ZIP archive that is no workbook is, by the parts its kind always has.
std::string zipKind(ZipArchive &archive)
{
    if (archive.contains("word/document.xml"))
        return "a Word document, not a workbook";
    if (archive.contains("ppt/presentation.xml"))
        return "a PowerPoint presentation, not a workbook";
    if (archive.contains("collection.anki2") || archive.contains("collection.anki21"))
        return "an Anki package (.apkg); in Anki, export the deck as \"Notes in Plain Text\" "
               "and open that";
    if (archive.contains("mimetype") && archive.contains("content.xml"))
        return "an OpenDocument file other than a spreadsheet (" +
               archive.read("mimetype").value_or("") + ")";
    return "a ZIP archive that holds no workbook";
}

} // namespace

bool looksLikeWorkbook(std::string_view bytes)
{
    return looksLikeZip(bytes) || looksLikeCompoundFile(bytes);
}

WorkbookSheet readWorkbook(std::string_view bytes, const std::filesystem::path &file)
{
    if (looksLikeCompoundFile(bytes))
        return readXls(bytes, file);
    ZipArchive archive(bytes, file, kLargestUnpacked);
    if (isXlsx(archive))
        return readXlsx(archive, file);
    if (isOds(archive))
        return readOds(archive, file);
    if (archive.anyEncrypted())
        throw RuntimeError::unreadable(file, "cannot import",
                                       "it is an encrypted ZIP archive (protected by a password)");
    throw RuntimeError::unreadable(file, "cannot import", "it is " + zipKind(archive));
}

} // namespace quorinth
