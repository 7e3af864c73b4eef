// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace quorinth
{

// A clue the player answered wrong at least once before answering it right.
struct MissedClue {
    std::string clue;
    std::string answer;
    int wrongTries = 0;

    bool operator==(const MissedClue &) const = default;
};

// What a round came to, for the summary shown at its end.
struct RoundSummary {
    int clues = 0;
    int rightAtFirstTry = 0;
    // Over all clues of the round.
    int wrongTries = 0;
    // In the order they were played.
    std::vector<MissedClue> missed;
};

// Where the engine shows the summary of a round when the round ends.
class SummaryOps
{
public:
    virtual ~SummaryOps() = default;
    virtual void showSummary(const RoundSummary &summary) = 0;
};

} // namespace quorinth
