// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/ImportRefusal.h"

#include "formats/SheetCells.h"

namespace quorinth
{

// Every refusal below builds its message through here, so each one gets the same "cannot import"
// heading from RuntimeError::unreadable and differs only in its reason.
RuntimeError cannotImport(const std::filesystem::path &file, const Message &reason)
{
    return RuntimeError::unreadable(
        file, Message(QUORINTH_MESSAGE("quorinth::ImportRefusal", "cannot import")), reason);
}

RuntimeError passwordProtected(const std::filesystem::path &file)
{
    return cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::ImportRefusal",
                                                       "it is encrypted (protected by a password); "
                                                       "save it without a password")));
}

RuntimeError tooManySheets(const std::filesystem::path &file)
{
    // kMostSheets, from SheetCells.h, is turned into text for %1. The check against that limit is
    // made by the workbook readers; this only words the refusal.
    return cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::ImportRefusal",
                                                       "it has more than %1 sheets, far more than "
                                                       "any quiz"),
                                      {std::to_string(kMostSheets)}));
}

RuntimeError noSheetWithCells(const std::filesystem::path &file)
{
    return cannotImport(
        file, Message(QUORINTH_MESSAGE("quorinth::ImportRefusal", "none of its sheets has cells")));
}

RuntimeError partMissing(const std::filesystem::path &file, const std::string &part)
{
    return cannotImport(
        file,
        Message(QUORINTH_MESSAGE("quorinth::ImportRefusal", "its part %1 is missing"), {part}));
}

RuntimeError partDamaged(const std::filesystem::path &file, const std::string &part,
                         const Message &why)
{
    // The caller's why is nested as %2, so its own wording appears in parentheses after the part's
    // name, as in "its part content.xml is damaged (…)".
    return cannotImport(
        file, Message(QUORINTH_MESSAGE("quorinth::ImportRefusal", "its part %1 is damaged (%2)"),
                      {part, why}));
}

Finding firstOfSeveralCorrect(const std::filesystem::path &file, int line)
{
    // This is a Warning finding, not a thrown refusal, so the reader keeps the question. It sits
    // in the quorinth::QuestionBank context rather than ImportRefusal, so its translation lives
    // with the question-bank messages.
    return findingOf(file, line, Severity::Warning,
                     Message(QUORINTH_MESSAGE("quorinth::QuestionBank",
                                              "this question has more than one correct option; "
                                              "the first is the answer")));
}

} // namespace quorinth
