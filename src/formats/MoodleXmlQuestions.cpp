// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/MoodleXmlQuestions.h"

#include "formats/FunctionReader.h"
#include "formats/ImportRefusal.h"
#include "formats/SafeXml.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quorinth
{

namespace
{

struct MoodleAnswer {
    double fraction = 0;
    std::string text;
    std::string match; // of a matching sub-question
};

// single stays true unless a <single> element reads exactly "false".
struct MoodleQuestion {
    std::string type;
    int line = 0;
    std::string text;
    bool single = true;
    std::vector<MoodleAnswer> answers; // or sub-questions, with their match
};

// Any other value, or no format attribute at all, is read as HTML.
QuestionTextFormat formatOf(QStringView format)
{
    if (format == u"markdown")
        return QuestionTextFormat::Markdown;
    if (format == u"plain_text")
        return QuestionTextFormat::Plain;
    return QuestionTextFormat::Html;
}

class MoodleXmlReader
{
public:
    MoodleXmlReader(std::string_view bytes, const std::filesystem::path &file)
        : xml_(bytes)
        , file_(file)
    {
    }

    QuestionBank read()
    {
        // A top element other than <quiz> is an error. If no top element is found, the reader's
        // own error state decides below.
        if (xml_.readToTopElement() && xml_.name() != u"quiz")
            xml_.raiseError(Message(
                QUORINTH_MESSAGE("quorinth::MoodleXmlQuestions", "its top element is not <quiz>")));
        // Reading stops at the first error. Top-level children other than <question> are skipped.
        while (!xml_.hasError() && xml_.readNextStartElement()) {
            if (xml_.name() == u"question")
                add(question());
            else
                xml_.skipCurrentElement();
        }
        // Any error refuses the whole file, and no records are returned, since bank_ is handed out
        // only after this point.
        if (xml_.hasError())
            throw cannotImport(file_, Message(QUORINTH_MESSAGE("quorinth::MoodleXmlQuestions",
                                                               "it is a Moodle XML question bank "
                                                               "that cannot be read (%1)"),
                                              {xml_.error()}));
        // Skipped question kinds are reported once, after every question has been read.
        skipped_.report(file_, bank_.findings);
        return std::move(bank_);
    }

private:
    // The plain text of the <text> inside the current element, by its format attribute; media
    // (<file>) and feedback are passed over.
    std::string formattedText(MoodleAnswer *answer = nullptr)
    {
        // The format attribute is read from the enclosing element (<questiontext>, <answer> or
        // <subquestion>) before its children are read.
        const QuestionTextFormat format = formatOf(xml_.attribute(u"format"));
        std::string text;
        while (xml_.readNextStartElement()) {
            // If there are several <text> elements, the last one wins.
            if (xml_.name() == u"text")
                text = plainQuestionText(xml_.readElementText().toStdString(), format);
            else if (xml_.name() == u"answer" && answer != nullptr)
                answer->match = formattedText();
            else
                xml_.skipCurrentElement();
        }
        return text;
    }

    MoodleQuestion question()
    {
        MoodleQuestion question;
        question.type = xml_.attribute(u"type").toStdString();
        question.line = static_cast<int>(xml_.lineNumber());
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"questiontext") {
                question.text = formattedText();
            } else if (xml_.name() == u"answer") {
                MoodleAnswer answer;
                // The fraction is a percentage, so 100 is fully correct and 0 or below is worth
                // nothing.
                answer.fraction = xml_.attribute(u"fraction").toDouble();
                answer.text = formattedText();
                question.answers.push_back(std::move(answer));
            } else if (xml_.name() == u"subquestion") {
                MoodleAnswer pair;
                pair.text = formattedText(&pair);
                question.answers.push_back(std::move(pair));
            } else if (xml_.name() == u"single") {
                // Surrounding blanks are trimmed. Any value other than "false", an empty one
                // included, keeps the question single-answer.
                question.single = xml_.readElementText().trimmed() != u"false";
            } else {
                xml_.skipCurrentElement();
            }
        }
        return question;
    }

    void record(const MoodleQuestion &question, std::string clue, std::string answer,
                std::vector<std::string> wrongOptions = {})
    {
        // Every record of a question carries questions_, which add has already incremented for it,
        // so all pairs of a matching question share one number and one line.
        bank_.records.push_back({question.line,
                                 {std::move(clue), std::move(answer)},
                                 std::move(wrongOptions),
                                 questions_});
    }

    // A multiple-choice question's options worth nothing; a matching question's answers that
    // match no sub-question, which Moodle offers as wrong answers.
    static std::vector<std::string> wrongOptionsOf(const MoodleQuestion &question)
    {
        std::vector<std::string> wrong;
        const bool matching = question.type == "matching";
        for (const MoodleAnswer &answer : question.answers) {
            // For a matching question, a sub-question with empty text but a non-empty match is a
            // distractor. For a multiple-choice question, fractions of 0 or below, penalties
            // included, count as wrong. Past kMostWrongOptions, further wrong options are dropped
            // without a warning.
            const bool wrongOne =
                matching ? answer.text.empty() && !answer.match.empty() : answer.fraction <= 0;
            if (wrongOne && wrong.size() < kMostWrongOptions)
                wrong.push_back(matching ? answer.match : answer.text);
        }
        return wrong;
    }

    void add(const MoodleQuestion &question)
    {
        const std::string &type = question.type;
        // Category pseudo-questions are not counted as questions.
        if (type == "category")
            return;
        // The count is raised before the question can be skipped, so the numbers of later
        // questions still match their place in the file.
        ++questions_;
        if (type == "matching") {
            // Given once, with the first pair: the set of its board takes them.
            std::vector<std::string> unmatched = wrongOptionsOf(question);
            // std::exchange hands the distractors to the first pair with text and leaves later
            // pairs none. For example, pairs A–1 and B–2 plus the distractor ""–3 give (A,1,[3])
            // and then (B,2,[]). Pairs with empty text are left out.
            for (const MoodleAnswer &pair : question.answers)
                if (!pair.text.empty())
                    record(question, pair.text, pair.match, std::exchange(unmatched, {}));
            return;
        }
        // Any other type is counted under its own name, or as "untyped" when the attribute is
        // missing.
        if (type != "shortanswer" && type != "multichoice" && type != "truefalse") {
            skipped_.add(type.empty()
                             ? Message(QUORINTH_MESSAGE("quorinth::MoodleXmlQuestions", "untyped"))
                             : Message(type));
            return;
        }
        // A multiple-answer question has no option worth 100 %, only options worth part of it.
        const double bar = type == "multichoice" && !question.single ? 0 : 99.99;
        std::vector<const MoodleAnswer *> correct;
        for (const MoodleAnswer &answer : question.answers)
            if (answer.fraction > bar)
                correct.push_back(&answer);
        if (correct.empty()) {
            skipped_.add(Message(
                QUORINTH_MESSAGE("quorinth::MoodleXmlQuestions", "%1 without a correct answer"),
                {type}));
            return;
        }
        // Only multiple choice warns about several correct options. A short-answer question with
        // several correct answers silently takes the first.
        if (type == "multichoice" && correct.size() > 1)
            bank_.findings.push_back(firstOfSeveralCorrect(file_, question.line));
        std::string answer = correct.front()->text;
        std::vector<std::string> wrongOptions;
        if (type == "truefalse") {
            // "true" or "True" becomes "True", and any other text becomes "False". The single
            // wrong option is always the other value.
            answer = answer == "true" || answer == "True" ? "True" : "False";
            wrongOptions = {answer == "True" ? "False" : "True"};
        } else if (type == "multichoice") {
            wrongOptions = wrongOptionsOf(question);
        }
        // A short-answer question gets no wrong options.
        record(question, question.text, std::move(answer), std::move(wrongOptions));
    }

    SafeXmlReader xml_;
    std::filesystem::path file_;
    SkippedQuestions skipped_;
    QuestionBank bank_;
    int questions_ = 0; // those of every type, as she counts them in her file
};

} // namespace

bool looksLikeMoodleXml(std::string_view text)
{
    // The first element, past the declaration, comments and any document type.
    for (std::size_t open = text.find('<'); open != std::string_view::npos;
         open = text.find('<', open + 1)) {
        // When '<' is the last character, '\0' stands in for the next one, so the element-name
        // check below fails for it.
        const char next = open + 1 < text.size() ? text[open + 1] : '\0';
        // Declarations, comments and DOCTYPE lines start with '?' or '!' and are passed over.
        if (next == '?' || next == '!')
            continue;
        // The first real element must be named exactly quiz, followed by a blank or '>'. So
        // "<quiz>" matches, while "<quizzes>" and "<quiz/>" do not, and a text ending right after
        // "quiz" gives an empty substring and false.
        return text.substr(open + 1).starts_with("quiz") &&
               text.substr(open + 5, 1).find_first_of(" \t\r\n>") == 0;
    }
    // The text contains no element at all.
    return false;
}

QuestionBank readMoodleXml(std::string_view bytes, const std::filesystem::path &file)
{
    // The whole bank is read before any record reaches the sink, unlike the kvtml reader, so a
    // refusal leaves the sink with nothing.
    return MoodleXmlReader(bytes, file).read();
}

const FormatReader &moodleXmlReader()
{
    static const FunctionReader reader(
        {QUORINTH_TEXT("quorinth::FormatTable", "Moodle question bank (Moodle XML)"),
         {},
         {"xml"},
         {"application/xml"},
         FormatKind::QuestionBank,
         FormatInput::Xml},
        [](const SourceInput &input) { return looksLikeMoodleXml(input.text); },
        [](const SourceInput &input, SourceTable &table, const RecordSink &sink) {
            table.description = Message(QUORINTH_MESSAGE(
                "quorinth::MoodleXmlQuestions", "a Moodle question bank in Moodle XML format"));
            passQuestions(readMoodleXml(input.bytes, input.file), table, sink);
        });
    return reader;
}

} // namespace quorinth
