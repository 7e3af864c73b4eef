// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/ContentCheck.h"

#include "content/ContentFileName.h"
#include "content/ContentSet.h"
#include "content/LookAlikeKey.h"
#include "content/TextHazards.h"
#include "text/Ascii.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>

namespace quorinth
{

namespace
{

// Another line of the same file, in a finding's sentence.
constexpr MessagePattern kOnLine = QUORINTH_MESSAGE("quorinth::ContentCheck", "on line %1");

// A sentence and its hint, side by side in every language.
inline constexpr MessagePattern kJoined{nullptr, "%1%2"};

// This is a plain substring test, so an empty part always counts as contained.
bool contains(const std::string &text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// A line that holds one plain field with a semicolon or a tab in it, and so no comma: a file saved
// with another separator, whose clue and answer the reader takes as one field. Each such line
// gets a hint for the error that the shift of fields brings on it.
std::map<int, Message> separatorHints(const std::vector<Field> &fields)
{
    // Fields are counted per line first, because a lone field on a line is the sign that no comma
    // split it. For example, "Paris;capital" is one field, while "Paris,capital" gives two.
    std::map<int, int> fieldsOnLine;
    for (const Field &field : fields)
        ++fieldsOnLine[field.line];
    std::map<int, Message> hints;
    for (const Field &field : fields) {
        if (fieldsOnLine[field.line] != 1 || field.form != FieldForm::Plain)
            continue;
        // The semicolon is tested before the tab, so a line holding both gets only the semicolon
        // hint.
        if (contains(field.text, ";"))
            hints[field.line] = Message(QUORINTH_MESSAGE(
                "quorinth::ContentCheck", "; this file seems to use ';' between clue and answer; "
                                          "save it with commas, or bring it in with --import"));
        else if (contains(field.text, "\t"))
            hints[field.line] = Message(QUORINTH_MESSAGE(
                "quorinth::ContentCheck", "; this file seems to use tabs between clue and answer; "
                                          "save it with commas, or bring it in with --import"));
    }
    return hints;
}

// This is what check() returns: the board after loading, plus the names and pairs as read. When
// the names file was refused, the names are cut or padded to kNameCount.
struct CheckedSet {
    // The board the set leaves once loaded; the one it was loaded on when its names are unusable.
    Board board;
    std::vector<Field> names;
    std::vector<Pair> pairs;
};

// Appends every finding to one shared result. The caller checks the sets in the order the game
// loads them and hands each set the board the previous one left.
class SetChecker
{
public:
    // Only references are kept, so the result and both fit functions must outlive the checker.
    SetChecker(ContentCheckResult &result, const NameFits &nameFits, const ClueFits &clueFits)
        : result_(result)
        , nameFits_(nameFits)
        , clueFits_(clueFits)
    {
    }

    // Checks the set as the game would load it onto board.
    CheckedSet check(const std::filesystem::path &namesPath, const std::filesystem::path &pairsPath,
                     const Board &board)
    {
        // Both files are read before any check runs, so a read failure of either is already
        // recorded when the names are checked.
        const std::optional<ContentFile> namesFile = read(namesPath);
        const std::optional<ContentFile> pairsFile = read(pairsPath);
        // The set starts with the incoming board, so an unreadable names file leaves the board
        // unchanged.
        CheckedSet set{board, {}, {}};
        if (namesFile) {
            set.names = checkNames(*namesFile);
            set.board = boardWith(set.names, board);
        }
        // Without readable names, a null board is passed, and answers are not checked against any
        // buttons.
        if (pairsFile)
            set.pairs = checkPairs(*pairsFile, namesFile ? &set.board : nullptr);
        return set;
    }

    // This is public so that checkContent and checkReturnToFirstSet can report findings about a
    // set as a whole; the rule stays Other.
    void add(const std::filesystem::path &file, int line, Severity severity,
             const Message &sentence)
    {
        result_.findings.push_back(findingOf(file, line, severity, sentence));
    }

private:
    // Returns nullopt after recording an Error. Only an error about the whole file sets
    // fileUnreadable; an error at a particular line leaves it false.
    std::optional<ContentFile> read(const std::filesystem::path &path)
    {
        try {
            ContentFile file = readContentFile(path);
            // The Windows-1252 fallback only warns; the decoded file is still checked and used.
            if (file.encoding == TextEncoding::Windows1252)
                add(path, kWholeFile, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "read as Windows-1252 because it is not UTF-8; save "
                                             "it as UTF-8 so that accents show the same "
                                             "everywhere")));
            return file;
        } catch (const RuntimeError &error) {
            if (error.aboutWholeFile())
                result_.fileUnreadable = true;
            add(path, error.line(), Severity::Error, error.sentenceMessage());
            return std::nullopt;
        }
    }

    // Puts the findings about one file, from its first on, in line order.
    void sortFindingsFrom(std::size_t first)
    {
        // stable_sort keeps findings on the same line in the order they were added. Only the tail
        // from first is reordered, so findings already recorded before it keep their place.
        std::stable_sort(result_.findings.begin() + static_cast<std::ptrdiff_t>(first),
                         result_.findings.end(),
                         [](const Finding &a, const Finding &b) { return a.line < b.line; });
    }

    // What the reader takes without a word but the author hardly meant.
    void checkFieldForms(const ContentFile &file)
    {
        // An index is needed because the stray-text warning is reported on the line of the next
        // field, where that text begins. A QuotedThenText field that is last in the file gets no
        // warning.
        for (std::size_t i = 0; i < file.fields.size(); ++i) {
            const Field &field = file.fields[i];
            if (field.form == FieldForm::QuotedThenText && i + 1 < file.fields.size())
                add(file.path, file.fields[i + 1].line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "text after a closing double quote starts a new "
                                             "field, which shifts every field after it; put that "
                                             "text inside the quotes")));
            if (field.form == FieldForm::Plain && contains(field.text, "\"\""))
                add(file.path, field.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "\"\" in a field that does not start with a double "
                                             "quote stays two quotes; enclose the whole field in "
                                             "double quotes to show one")));
        }
    }

    void addDisplayHazards(const ContentFile &file, const Field &field, Showing showing)
    {
        for (const Message &hazard : displayHazards(field.text, showing))
            add(file.path, field.line, Severity::Warning, hazard);
    }

    // The names the board would show; reports what is wrong with them.
    std::vector<Field> checkNames(const ContentFile &file)
    {
        const std::size_t first = result_.findings.size();
        // The names are taken from the fields as they are; namesOf is called only to validate, and
        // its result is discarded.
        std::vector<Field> names = file.fields;
        try {
            namesOf(file);
        } catch (const RuntimeError &error) {
            add(file.path, error.line(), Severity::Error, error.sentenceMessage());
            // On refusal the list is cut or padded to exactly kNameCount entries. Padded entries
            // are default fields, which then warn as empty names.
            names.resize(kNameCount);
        }
        std::map<std::string, int> firstLine;
        // Holds pointers into names. names is not resized during the loop, so the pointers stay
        // valid.
        std::map<std::u32string, const Field *> firstLookingAlike;
        for (const Field &name : names) {
            // An empty name gets only this warning. Skipping the rest also keeps front() and
            // back() below from running on an empty text.
            if (name.text.empty()) {
                add(file.path, name.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "an empty name leaves its button blank (an empty "
                                             "line counts as a name)")));
                continue;
            }
            // emplace keeps the first line seen, and a repeat gets back the earlier entry.
            const auto [earlier, isNew] = firstLine.emplace(name.text, name.line);
            if (!isNew)
                add(file.path, name.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "the name \"%1\" is already %2: two buttons show it"),
                            {name.text, onLine(earlier->second)}));
            const auto [alike, isNewLook] =
                firstLookingAlike.emplace(lookAlikeKey(name.text), &name);
            // This finding is tagged LookAlikeNames so a caller can tell it apart from the rest.
            if (isNew && !isNewLook)
                result_.findings.push_back(findingOf(
                    file.path, name.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "the name \"%1\" looks like \"%2\" %3: they differ "
                                             "only in capitals, blanks or invisible characters, so "
                                             "two buttons look alike and only one answers each "
                                             "clue"),
                            {name.text, alike->second->text, onLine(alike->second->line)}),
                    FindingRule::LookAlikeNames));
            if (isBlank(name.text.front()) || isBlank(name.text.back()))
                add(file.path, name.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "the name \"%1\" begins or ends with a blank, which "
                                             "its answers must repeat exactly"),
                            {name.text}));
            if (!nameFits_(name.text))
                add(file.path, name.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "the name \"%1\" is too wide for its button"),
                            {name.text}));
            addDisplayHazards(file, name, Showing::Name);
        }
        // The field-form checks run after the per-name checks. The sort then puts all of this
        // file's findings into line order.
        checkFieldForms(file);
        sortFindingsFrom(first);
        return names;
    }

    // The pairs the deck would hold; reports what is wrong with them, and every answer that is on
    // none of the buttons of board (when the names could be read).
    std::vector<Pair> checkPairs(const ContentFile &file, const Board *board)
    {
        const std::size_t first = result_.findings.size();
        const std::map<int, Message> hints = separatorHints(file.fields);
        // Adds a line's separator hint to a sentence about that line. Lines without a hint keep
        // the sentence unchanged.
        const auto hinted = [&hints](int line, const Message &sentence) {
            const auto hint = hints.find(line);
            return hint == hints.end() ? sentence : Message(kJoined, {sentence, hint->second});
        };
        std::vector<Field> fields = file.fields;
        try {
            // This only validates; the fields are paired by the loop below.
            pairsOf(file);
        } catch (const RuntimeError &error) {
            add(file.path, error.line(), Severity::Error,
                hinted(error.line(), error.sentenceMessage()));
            // After a refusal, the fields are trimmed to an even count no larger than 2 *
            // kMaxPairs. For example, 7 fields become 6, giving three pairs, and the last clue
            // without an answer is dropped.
            fields.resize(std::min<std::size_t>(fields.size() / 2 * 2, 2 * kMaxPairs));
        }
        // This tests the file's own fields, not the trimmed copy, so only a file with no fields at
        // all warns of having no pairs.
        if (file.fields.empty())
            add(file.path, kWholeFile, Severity::Warning,
                Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                         "no pairs: the game shows no clue, and the first click "
                                         "on a name ends it")));
        std::vector<Pair> pairs;
        std::map<std::string, int> firstLine;
        // The i + 1 guard means a trailing odd field is never paired.
        for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
            // This reference into pairs is used only within this iteration, before the next
            // emplace_back can move the elements.
            const Pair &pair = pairs.emplace_back(Pair{fields[i], fields[i + 1]});
            // An empty clue skips both the repeat check and the fit check.
            if (pair.clue.text.empty()) {
                add(file.path, pair.clue.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck", "an empty clue")));
            } else if (const auto [earlier, isNew] =
                           firstLine.emplace(pair.clue.text, pair.clue.line);
                       !isNew) {
                add(file.path, pair.clue.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck", "the same clue as %1"),
                            {onLine(earlier->second)}));
            }
            if (!pair.clue.text.empty() && !clueFits_(pair.clue.text))
                add(file.path, pair.clue.line, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "the clue does not fit in the two lines of the clue "
                                             "box, so the player sees only part of it")));
            addDisplayHazards(file, pair.clue, Showing::Clue);
            if (!board)
                continue;
            // unanswerable gives a sentence when the answer is on no button of the board. That is
            // an Error because the game refuses such a set.
            if (const auto sentence = unanswerable(pair.answer.text, *board))
                add(file.path, pair.answer.line, Severity::Error,
                    hinted(pair.answer.line, *sentence));
        }
        checkFieldForms(file);
        sortFindingsFrom(first);
        return pairs;
    }

    ContentCheckResult &result_;
    const NameFits &nameFits_;
    const ClueFits &clueFits_;
};

// The game refuses a set when the toggle brings it back and one of its answers is on no button,
// though the same answers passed at start-up: only an empty answer, answered at start-up by a
// blank button that the second set has since given a name.
void checkReturnToFirstSet(SetChecker &checker, const CheckedSet &first, const Board &afterSecond,
                           const std::filesystem::path &pairsPath)
{
    // This is the board the toggle returns to: the first set's names laid over the board the
    // second set left.
    const Board onReturn = boardWith(first.names, afterSecond);
    for (const Pair &pair : first.pairs) {
        // Only answers that passed at start-up but fail on return are reported; answers failing on
        // both boards already have their error.
        if (!unanswerable(pair.answer.text, first.board) &&
            unanswerable(pair.answer.text, onReturn))
            checker.add(pairsPath, pair.answer.line, Severity::Warning,
                        Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                                 "an empty answer needs a blank button: there is "
                                                 "one at start-up, but after the second set none "
                                                 "is blank, so the toggle will refuse to bring "
                                                 "this set back")));
    }
}

} // namespace

int countOf(const std::vector<Finding> &findings, Severity severity)
{
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(),
                      [severity](const Finding &finding) { return finding.severity == severity; }));
}

ContentCheckResult checkContent(const std::filesystem::path &directory, const NameFits &nameFits,
                                const ClueFits &clueFits)
{
    ContentCheckResult result;
    SetChecker checker(result, nameFits, clueFits);
    const std::filesystem::path firstNames = contentFilePath(directory, kFirstNamesFile);
    const std::filesystem::path firstPairs = contentFilePath(directory, kFirstPairsFile);
    const std::filesystem::path secondNames = contentFilePath(directory, kSecondNamesFile);
    const std::filesystem::path secondPairs = contentFilePath(directory, kSecondPairsFile);
    // The buttons are blank until the first set's names go on them.
    const CheckedSet first = checker.check(firstNames, firstPairs, Board{});
    // When neither file of the second set exists, the result records it, warns once against the
    // second names file as a whole, and returns without the second-set and return checks.
    if (!holdsSecondSet(directory)) {
        result.secondSetMissing = true;
        checker.add(secondNames, kWholeFile, Severity::Warning,
                    Message(QUORINTH_MESSAGE("quorinth::ContentCheck",
                                             "missing, and so is %1: the game plays the first set "
                                             "alone, with the toggle greyed out"),
                            {kSecondPairsFile}));
        return result;
    }
    // The second set is loaded onto the board the first set left, as the toggle would load it.
    const CheckedSet second = checker.check(secondNames, secondPairs, first.board);
    // The return check runs last and is not sorted, so its warnings follow every other finding.
    checkReturnToFirstSet(checker, first, second.board, firstPairs);
    return result;
}

Message onLine(int line)
{
    return Message(kOnLine, {std::to_string(line)});
}

std::optional<int> lineNamedBy(const Message &message)
{
    // An onLine message is recognised by its English pattern text and by having exactly one
    // argument.
    if (!message.pattern() || message.pattern()->english != kOnLine.english ||
        message.arguments().size() != 1)
        return std::nullopt;
    // onLine wrote the number with std::to_string, so std::stoi reads back the same line.
    return std::stoi(message.arguments().front().plain());
}

std::string formatFinding(const Finding &finding)
{
    return findingLine(finding, finding.sentence).english();
}

Message findingLine(const Finding &finding, const Message &sentence)
{
    std::string where = finding.file.string();
    // Whole-file findings omit ":LINE", giving "dir/a.csv: warning: ..." instead of "dir/a.csv:4:
    // error: ...".
    if (!finding.aboutWholeFile())
        where += ':' + std::to_string(finding.line);
    return Message(finding.severity == Severity::Error
                       ? QUORINTH_MESSAGE("quorinth::ContentCheck", "%1: error: %2")
                       : QUORINTH_MESSAGE("quorinth::ContentCheck", "%1: warning: %2"),
                   {where, sentence});
}

Message messageOf(const Finding &finding)
{
    // Findings built by findingOf always carry a message; any others fall back to their English
    // sentence.
    return finding.message.empty() ? Message(finding.sentence) : finding.message;
}

Finding findingOf(const std::filesystem::path &file, int line, Severity severity,
                  const Message &message, FindingRule rule)
{
    // Stores the message's English text as the sentence alongside the message itself, so both stay
    // in step.
    return {file, line, severity, message.english(), rule, message};
}

} // namespace quorinth
