// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <string>

namespace quorinth
{

// A teacher's file that the import refuses whole, about the file as a whole: what() is "cannot
// import FILE: REASON", the reason saying what the file is or holds in her terms.
RuntimeError cannotImport(const std::filesystem::path &file, const Message &reason);

// The refusals that more than one workbook reader words alike.
RuntimeError passwordProtected(const std::filesystem::path &file);
RuntimeError tooManySheets(const std::filesystem::path &file);
RuntimeError noSheetWithCells(const std::filesystem::path &file);
// A part of the ZIP container ("xl/workbook.xml", "content.xml") missing, or damaged as why says.
RuntimeError partMissing(const std::filesystem::path &file, const std::string &part);
RuntimeError partDamaged(const std::filesystem::path &file, const std::string &part,
                         const Message &why);

// The warning for a multiple-choice question with more than one correct option, which the
// question banks' readers and a quiz template's correct-answer column give alike.
Finding firstOfSeveralCorrect(const std::filesystem::path &file, int line);

} // namespace quorinth
