// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/SummaryText.h"

#include "text/RuntimeError.h"

#include <QFile>
#include <QSaveFile>

namespace quorinth
{
namespace
{

std::string csvField(const std::string &field)
{
    if (field.find_first_of(",\"\r\n") == std::string::npos)
        return field;
    std::string quoted = "\"";
    for (const char c : field) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

inline constexpr const char *kMissedTitle = "Missed at least once:";
inline constexpr const char *kNoneMissed = "Every clue was right at the first try.";

std::string missedLine(const MissedClue &missed)
{
    return missed.clue + ": " + missed.answer + ", " + wrongTriesText(missed.wrongTries);
}

} // namespace

std::string countsText(const RoundSummary &summary)
{
    return "Clues: " + std::to_string(summary.clues) +
           "\nRight at the first try: " + std::to_string(summary.rightAtFirstTry) +
           "\nWrong tries: " + std::to_string(summary.wrongTries);
}

std::string wrongTriesText(int tries)
{
    return std::to_string(tries) + (tries == 1 ? " wrong try" : " wrong tries");
}

std::string summaryText(const RoundSummary &summary)
{
    std::string text = countsText(summary) + "\n\n";
    if (summary.missed.empty())
        return text + kNoneMissed + "\n";
    text += std::string(kMissedTitle) + "\n";
    for (const MissedClue &missed : summary.missed)
        text += missedLine(missed) + "\n";
    return text;
}

std::string spokenSummary(const RoundSummary &summary)
{
    std::string spoken = "Game over. Clues: " + std::to_string(summary.clues) +
                         ". Right at the first try: " + std::to_string(summary.rightAtFirstTry) +
                         ". Wrong tries: " + std::to_string(summary.wrongTries) + ". ";
    if (summary.missed.empty())
        return spoken + kNoneMissed;
    spoken += kMissedTitle;
    for (const MissedClue &missed : summary.missed) {
        spoken += ' ';
        spoken += missedLine(missed);
        spoken += '.';
    }
    return spoken;
}

std::string summaryCsv(const RoundSummary &summary)
{
    std::string csv = "Clue,Answer,Wrong tries\r\n";
    for (const MissedClue &missed : summary.missed)
        csv += csvField(missed.clue) + ',' + csvField(missed.answer) + ',' +
               std::to_string(missed.wrongTries) + "\r\n";
    return csv;
}

void writeSummaryCsv(const std::filesystem::path &file, const RoundSummary &summary)
{
    QSaveFile saved(QFile::decodeName(file.c_str()));
    const std::string csv = summaryCsv(summary);
    if (!saved.open(QIODevice::WriteOnly) ||
        saved.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !saved.commit())
        throw RuntimeError::unreadable(file, "cannot save the summary as",
                                       saved.errorString().toStdString());
}

} // namespace quorinth
