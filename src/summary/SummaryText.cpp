// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "summary/SummaryText.h"

#include "language/CountedText.h"
#include "language/SaidMessage.h"
#include "text/RuntimeError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace quorinth
{
namespace
{

std::string csvField(const std::string &field)
{
    // A field without a comma, quote, CR or LF is written as it is; otherwise it is wrapped in
    // quotes with each quote doubled, so 5" tall becomes "5"" tall".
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

// The summary's words in the player's language, filled byte for byte: a clue keeps its bytes.
std::string inWords(const char *pattern, const std::vector<std::string> &arguments = {})
{
    // translate() looks the pattern up under the SummaryText context; the QT_TRANSLATE_NOOP marks
    // below only register the same strings for extraction, so their context names must match this
    // one.
    return filled(QCoreApplication::translate("quorinth::SummaryText", pattern), arguments);
}

std::string missedTitle()
{
    return inWords(QT_TRANSLATE_NOOP("quorinth::SummaryText", "Missed at least once:"));
}

std::string noneMissed()
{
    return inWords(
        QT_TRANSLATE_NOOP("quorinth::SummaryText", "Every clue was right at the first try."));
}

std::string missedLine(const MissedClue &missed)
{
    //: a missed clue, its answer and how many wrong tries it had
    return inWords(QT_TRANSLATE_NOOP("quorinth::SummaryText", "%1: %2, %3"),
                   {missed.clue, missed.answer, wrongTriesText(missed.wrongTries)});
}

} // namespace

std::string countsText(const RoundSummary &summary)
{
    // Three separately translated lines joined with "\n" and no line end after the last, so
    // callers add their own.
    return inWords(QT_TRANSLATE_NOOP("quorinth::SummaryText", "Clues: %1"),
                   {std::to_string(summary.clues)}) +
           "\n" +
           inWords(QT_TRANSLATE_NOOP("quorinth::SummaryText", "Right at the first try: %1"),
                   {std::to_string(summary.rightAtFirstTry)}) +
           "\n" +
           inWords(QT_TRANSLATE_NOOP("quorinth::SummaryText", "Wrong tries: %1"),
                   {std::to_string(summary.wrongTries)});
}

std::string wrongTriesText(int tries)
{
    return countedText("quorinth::SummaryText",
                       QT_TRANSLATE_N_NOOP("quorinth::SummaryText", "%n wrong tries"),
                       "%n wrong try", tries)
        .toStdString();
}

std::string summaryText(const RoundSummary &summary)
{
    // A blank line separates the counts from the list, since countsText ends without a line end.
    std::string text = countsText(summary) + "\n\n";
    // With nothing missed, one sentence stands in for the list and the title is left out.
    if (summary.missed.empty())
        return text + noneMissed() + "\n";
    text += missedTitle() + "\n";
    for (const MissedClue &missed : summary.missed)
        text += missedLine(missed) + "\n";
    return text;
}

std::string spokenSummary(const RoundSummary &summary)
{
    std::string spoken =
        inWords(
            QT_TRANSLATE_NOOP("quorinth::SummaryText",
                              "Game over. Clues: %1. Right at the first try: %2. Wrong tries: %3."),
            {std::to_string(summary.clues), std::to_string(summary.rightAtFirstTry),
             std::to_string(summary.wrongTries)}) +
        ' ';
    // Parts are joined by single spaces and each missed line ends in a full stop, so two misses
    // read as "... Missed at least once: A: x, 1 wrong try. B: y, 2 wrong tries."
    if (summary.missed.empty())
        return spoken + noneMissed();
    spoken += missedTitle();
    for (const MissedClue &missed : summary.missed) {
        spoken += ' ';
        spoken += missedLine(missed);
        spoken += '.';
    }
    return spoken;
}

// The title row stays English in every language: the file is data, which the game and other
// programs read back by its titles, not a text for the player.
std::string summaryCsv(const RoundSummary &summary)
{
    // The title row is written even when nothing was missed, so the file is then just that row.
    std::string csv = "Clue,Answer,Wrong tries\r\n";
    for (const MissedClue &missed : summary.missed)
        csv += csvField(missed.clue) + ',' + csvField(missed.answer) + ',' +
               std::to_string(missed.wrongTries) + "\r\n";
    return csv;
}

void writeSummaryCsv(const std::filesystem::path &file, const RoundSummary &summary)
{
    // QSaveFile writes to a temporary file and only commit() puts it in place, so a failed write
    // leaves any earlier file untouched.
    QSaveFile saved(QFile::decodeName(file.c_str()));
    const std::string csv = summaryCsv(summary);
    // The checks run in order and stop at the first failure, so errorString() describes whichever
    // step failed: open, a short write or the commit.
    if (!saved.open(QIODevice::WriteOnly) ||
        saved.write(csv.data(), static_cast<qint64>(csv.size())) !=
            static_cast<qint64>(csv.size()) ||
        !saved.commit())
        throw RuntimeError::unreadable(
            file, Message(QUORINTH_MESSAGE("quorinth::SummaryText", "cannot save the summary as")),
            saved.errorString().toStdString());
}

} // namespace quorinth
