// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedContent.h"

#include "engine/QuizEngine.h"
#include "support/ContentText.h"

namespace quorinth::bench
{

std::string pairsFile(int count, const std::string &prefix, Charset charset)
{
    // The accented word is two bytes for the accent in UTF-8 and one byte in Windows-1252, so the
    // charset changes the file's bytes but not its text.
    const std::string accented = charset == Charset::Utf8 ? "Amp\xC3\xA8re" : "Amp\xE8re";
    std::string text;
    for (int k = 1; k <= count; ++k) {
        const std::string clue = "Clue " + std::to_string(k) + ": named in honour of " + accented +
                                 " and first described in the year " + std::to_string(1700 + k);
        // The quoted tail adds a comma inside the clue, so every fifth clue (k = 5, 10, ...) must
        // be quoted to stay one field.
        if (k % 5 == 0)
            text += "\"" + clue + ", or so the story goes\"";
        else
            text += clue;
        // Answers cycle through the buttons: with 36 names, k = 37 gives "Name 1" again.
        text += "," + prefix + std::to_string((k - 1) % kNameCount + 1) + "\r\n";
    }
    return text;
}

void writeLargestContent(const test::ContentDirectory &directory)
{
    directory.write(kFirstNamesFile, test::namesText(kNameCount, "Name "));
    // Both largest sets are written as UTF-8.
    directory.write(kFirstPairsFile, pairsFile(kMaxPairs, "Name ", Charset::Utf8));
    directory.write(kSecondNamesFile, test::namesText(kNameCount, "Other "));
    directory.write(kSecondPairsFile, pairsFile(kMaxPairs, "Other ", Charset::Utf8));
}

} // namespace quorinth::bench
