// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ImportRefusal.h"

#include "formats/SheetCells.h"

namespace quorinth
{

RuntimeError cannotImport(const std::filesystem::path &file, const Message &reason)
{
    return RuntimeError::unreadable(
        file, Message(QUORINTH_MESSAGE("quorinth::ImportRefusal", "cannot import")), reason);
}

RuntimeError passwordProtected(const std::filesystem::path &file)
{
    return cannotImport(file,
                        "it is encrypted (protected by a password); save it without a password");
}

RuntimeError tooManySheets(const std::filesystem::path &file)
{
    return cannotImport(file, "it has more than " + std::to_string(kMostSheets) +
                                  " sheets, far more than any quiz");
}

RuntimeError noSheetWithCells(const std::filesystem::path &file)
{
    return cannotImport(file, "none of its sheets has cells");
}

RuntimeError partMissing(const std::filesystem::path &file, const std::string &part)
{
    return cannotImport(file, "its part " + part + " is missing");
}

RuntimeError partDamaged(const std::filesystem::path &file, const std::string &part,
                         const std::string &why)
{
    return cannotImport(file, "its part " + part + " is damaged (" + why + ")");
}

} // namespace quorinth
