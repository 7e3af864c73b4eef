// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTable.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quorinth
{
namespace
{

using Rows = std::vector<std::vector<std::string>>;

// Root of the import fixtures, set by the build; each case's name is joined onto it.
const std::filesystem::path kData(QUORINTH_IMPORT_DATA_DIR);

// One question bank file and what reading it must give: the reader that recognises it, each usable
// question as clue and answer in file order, and how many findings the table collects.
struct QuestionBankCase {
    const char *name;
    const char *format;
    Rows expected;
    // When nonzero, the last of these findings must be the sentence counting the questions left
    // out.
    std::size_t warnings;
};

// Lets gtest name a failing case by its file rather than by the struct's bytes.
void PrintTo(const QuestionBankCase &bank, std::ostream *out)
{
    *out << bank.name;
}

class MoodleQuestionBanks : public ::testing::TestWithParam<QuestionBankCase>
{
};

// Written from Moodle's documentation of each format: one question of every common type.
TEST_P(MoodleQuestionBanks, GiveTheirUsableQuestions)
{
    // The file is read whole and in binary, so the reader gets the bytes exactly as written, and
    // the same string serves as both bytes and text.
    const std::filesystem::path file = kData / GetParam().name;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    const SourceInput input{file, bytes, bytes};
    const FormatReader *reader = recognisingReader(input, false);
    // ASSERT rather than EXPECT, since every later line goes through reader.
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->info().name, GetParam().format);
    EXPECT_EQ(reader->info().kind, FormatKind::QuestionBank);

    Rows rows;
    SourceTable table;
    // Fields are collected in the order the reader hands records over; this callback returns true,
    // where the test below returns false once it has the first question.
    reader->read(input, table, [&rows](SourceRecord &&record) {
        rows.push_back(std::move(record.fields));
        return true;
    });
    // Compared as whole rows, so an extra field, a missing question or a change of order each
    // fails.
    EXPECT_EQ(rows, GetParam().expected);
    // The question with several correct options, and the count of the types left out.
    ASSERT_EQ(table.findings.size(), GetParam().warnings);
    // Only the start of the last finding is checked: 22 characters, which cover the count of 4 in
    // both mixed banks.
    if (GetParam().warnings > 0) {
        EXPECT_EQ(table.findings.back().sentence.substr(0, 22), "4 questions are left o");
    }
}

// The mixed banks hold one question of each common type, so the GIFT file gives 11 usable rows and
// the XML file 7, each with 2 findings; the export file must give no finding at all.
INSTANTIATE_TEST_SUITE_P(
    GiftAndXml, MoodleQuestionBanks,
    ::testing::Values(
        QuestionBankCase{
            "moodle-mixed.gift",
            "Moodle question bank (GIFT)",
            {{"What is the capital of France?", "Paris"},
             {"Which city is the capital of Italy?", "Rome"},
             {"The capital of Spain is...", "Madrid"},
             {"Lisbon is the capital of Portugal.", "True"},
             {"S\xC3\xA3o Paulo is the capital of Brazil.", "False"},
             {"Austria", "Wien"},
             {"Hungary", "Budapest"},
             {"Czechia", "Prague"},
             {"Which of these are capitals?", "Oslo"},
             {"The capital of Japan is _____ and lies on Honshu.", "Tokyo"},
             {"What is the capital of Norway {Scandinavia}: a city of 700~000?", "Oslo"}},
            2},
        QuestionBankCase{"moodle-mixed.xml",
                         "Moodle question bank (Moodle XML)",
                         {{"What is the capital of France?", "Paris"},
                          {"The capital of Spain is...", "Madrid"},
                          {"Lisbon is the capital of Portugal.", "True"},
                          {"Austria", "Wien"},
                          {"Hungary", "Budapest"},
                          {"Which of these are capitals?", "Oslo"},
                          {"What is the capital of Norway?", "Oslo"}},
                         2},
        // A format prefix before every part reaches neither the board nor a clue, and each part
        // is made plain in the format it names.
        QuestionBankCase{"moodle-export.gift",
                         "Moodle question bank (GIFT)",
                         {{"Which planet is closest to the Sun?", "Mercury"},
                          {"Which planet is called the red planet?", "Mars"},
                          {"Titan", "Saturn"},
                          {"Io", "Jupiter"},
                          {"Phobos", "Mars"},
                          {"Jupiter is the largest planet.", "True"},
                          {"Which tag makes text bold?", "<b>"}},
                         0}));

struct OfferedOptions {
    const char *what;
    std::string text;
    // Field 1 of the record, then its wrongOptions in the order the reader gives them.
    std::vector<std::string> answerThenWrong; // of the first question
};

void PrintTo(const OfferedOptions &bank, std::ostream *out)
{
    *out << bank.what;
}

class WrongOptionsOfQuestions : public ::testing::TestWithParam<OfferedOptions>
{
};

// A partly right option offered as wrong would explode on a player who chose it.
TEST_P(WrongOptionsOfQuestions, AreTheOptionsWorthNothing)
{
    const std::string &text = GetParam().text;
    // Both GIFT and XML text arrive under the one name "bank.txt", so the text alone must lead to
    // the right reader.
    const SourceInput input{"bank.txt", text, text};
    const FormatReader *reader = recognisingReader(input, false);
    ASSERT_NE(reader, nullptr);
    SourceTable table;
    std::vector<std::string> first;
    reader->read(input, table, [&first](SourceRecord &&record) {
        // at() throws if the record has fewer than two fields. Assigning here drops anything
        // collected before.
        first = {record.fields.at(1)};
        first.insert(first.end(), record.wrongOptions.begin(), record.wrongOptions.end());
        // False once the first question is taken, since only it is compared.
        return false;
    });
    EXPECT_EQ(first, GetParam().answerThenWrong);
}

// One question of the given type with the clue "Q" under a quiz root, with no XML declaration.
std::string moodleXml(const std::string &type, const std::string &answers)
{
    return "<quiz><question type=\"" + type + "\"><questiontext><text>Q</text></questiontext>" +
           answers + "</question></quiz>";
}

// The fraction is the option's share of credit in percent: 100 is right, 0 is wrong, and anything
// in between is partial.
std::string answer(const char *fraction, const char *text)
{
    return std::string("<answer fraction=\"") + fraction + "\"><text>" + text + "</text></answer>";
}

// Nice, worth 50 either way, is left out of the wrong options, while Lyon at 0 and Lille at a
// negative fraction stay. True/false offers the other value, even when the XML marks "false" as
// right. Roma, a second accepted answer, is never offered as wrong. A subquestion with empty text
// adds its answer Berlin as a wrong option.
INSTANTIATE_TEST_SUITE_P(
    GiftAndXml, WrongOptionsOfQuestions,
    ::testing::Values(
        OfferedOptions{"GIFT, partial credit",
                       "Capital of France? {=Paris ~Lyon ~%50%Nice ~%-25%Lille}",
                       {"Paris", "Lyon", "Lille"}},
        OfferedOptions{"GIFT true/false", "The Sun is a star. {T}", {"True", "False"}},
        OfferedOptions{"GIFT short answer", "Capital of Italy? {=Rome =Roma}", {"Rome"}},
        OfferedOptions{"XML, partial credit",
                       moodleXml("multichoice", answer("100", "Paris") + answer("0", "Lyon") +
                                                    answer("50", "Nice") + answer("-50", "Lille")),
                       {"Paris", "Lyon", "Lille"}},
        OfferedOptions{"XML true/false",
                       moodleXml("truefalse", answer("0", "true") + answer("100", "false")),
                       {"False", "True"}},
        OfferedOptions{"XML matching with an extra answer",
                       moodleXml("matching",
                                 "<subquestion><text>France</text><answer><text>Paris</text>"
                                 "</answer></subquestion><subquestion><text></text><answer>"
                                 "<text>Berlin</text></answer></subquestion>"),
                       {"Paris", "Berlin"}}));

} // namespace
} // namespace quorinth
