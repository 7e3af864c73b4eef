// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/QuestionBank.h"

#include <filesystem>
#include <string_view>

namespace quorinth
{

// Whether text (decoded) is an XML document whose top element is Moodle's <quiz>.
bool looksLikeMoodleXml(std::string_view text);

// The questions of a Moodle XML export, read as readGift reads GIFT: shortanswer, multichoice,
// truefalse and matching questions give records at their <question> line, each text made plain
// by its format attribute (html, moodle_auto_format, markdown, plain_text); categories are
// passed over and every other type counted in one warning. Throws RuntimeError about the whole file
// when the XML is not well formed or passes SafeXmlReader's limits.
QuestionBank readMoodleXml(std::string_view bytes, const std::filesystem::path &file);

// Reads a Moodle XML question bank.
const FormatReader &moodleXmlReader();

} // namespace quorinth
