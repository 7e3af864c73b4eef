// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTable.h"

#include "formats/AnkiNotes.h"
#include "formats/DelimitedText.h"
#include "formats/GiftQuestions.h"
#include "formats/KvtmlReader.h"
#include "formats/MoodleXmlQuestions.h"
#include "formats/OdsWorkbook.h"
#include "formats/XlsWorkbook.h"
#include "formats/XlsxWorkbook.h"

#include <array>

namespace quorinth
{

std::span<const FormatReader *const> formatReaders()
{
    // Built on the first call; each reader function returns a static, so the pointers stay valid.
    // Order matters: delimited text accepts any text and must stay last.
    static const std::array<const FormatReader *, 8> kReaders{
        &xlsxReader(),  &odsReader(),       &xlsReader(),  &moodleXmlReader(),
        &kvtmlReader(), &ankiNotesReader(), &giftReader(), &delimitedTextReader()};
    // The span views the static array, which outlives every caller.
    return kReaders;
}

} // namespace quorinth
