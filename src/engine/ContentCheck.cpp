// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentCheck.h"

#include "ContentSet.h"
#include "QuizEngine.h"
#include "RuntimeError.h"

#include <algorithm>
#include <map>
#include <optional>

namespace quorinth
{

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Folds ASCII letter case and drops blanks: what a reader would overlook comparing two names.
std::string looseForm(const std::string &text)
{
    // Only ASCII A to Z are folded and other bytes, UTF-8 ones included, are kept: "New York" and
    // "new york" both give "newyork".
    std::string loose;
    for (char c : text) {
        if (!isBlank(c))
            loose += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return loose;
}

std::string quoted(const std::string &text)
{
    return '"' + text + '"';
}

// Holds references to result and nameFits, which must outlive it; each check() call appends one
// set's findings to the same result.
class SetChecker
{
public:
    SetChecker(ContentCheckResult &result, const NameFits &nameFits)
        : result_(result)
        , nameFits_(nameFits)
    {
    }

    void check(const std::filesystem::path &namesPath, const std::filesystem::path &pairsPath)
    {
        // Both files are read before either is checked, so a set's read errors come before its
        // other findings.
        const std::optional<ContentFile> namesFile = read(namesPath);
        const std::optional<ContentFile> pairsFile = read(pairsPath);
        std::vector<Field> names;
        if (namesFile)
            names = checkNames(*namesFile);
        // Without a names file, nullptr turns off answer checks instead of reporting every answer
        // against an empty list.
        if (pairsFile)
            checkPairs(*pairsFile, namesFile ? &names : nullptr, namesPath);
    }

private:
    void add(const std::filesystem::path &file, int line, Severity severity,
             const std::string &sentence)
    {
        result_.findings.push_back({file, line, severity, sentence});
    }

    std::optional<ContentFile> read(const std::filesystem::path &path)
    {
        try {
            ContentFile file = readContentFile(path);
            // The encoding is only warned about; the file is still checked in full.
            if (file.encoding == TextEncoding::Windows1252)
                add(path, 0, Severity::Warning,
                    "read as Windows-1252 because it is not UTF-8; save it as UTF-8 so that "
                    "accents show the same everywhere");
            return file;
        } catch (const RuntimeError &error) {
            if (error.line() == 0)
                result_.fileUnreadable = true;
            add(path, error.line(), Severity::Error, error.sentence());
            return std::nullopt;
        }
    }

    // The names the board would show; reports what is wrong with them.
    std::vector<Field> checkNames(const ContentFile &file)
    {
        std::vector<Field> names = file.fields;
        try {
            // namesOf is called only for its error: after a 37th name is reported, names is cut to
            // the 36 the board shows, so later warnings cover those alone.
            namesOf(file);
        } catch (const RuntimeError &error) {
            add(file.path, error.line(), Severity::Error, error.sentence());
            names.resize(kNameCount);
        }
        std::map<std::string, int> firstLine;
        for (const Field &name : names) {
            if (name.text.empty()) {
                add(file.path, name.line, Severity::Warning,
                    "an empty name leaves its button blank (an empty line counts as a name)");
                // An empty name skips the other tests, so each empty line gives one warning and
                // never a duplicate one.
                continue;
            }
            const auto [earlier, isNew] = firstLine.emplace(name.text, name.line);
            if (!isNew)
                add(file.path, name.line, Severity::Warning,
                    "the name " + quoted(name.text) + " is already on line " +
                        std::to_string(earlier->second) + ": two buttons show it");
            // The text is non-empty here; only a quoted name can keep such blanks, since the
            // reader drops them around unquoted fields.
            if (isBlank(name.text.front()) || isBlank(name.text.back()))
                add(file.path, name.line, Severity::Warning,
                    "the name " + quoted(name.text) +
                        " begins or ends with a blank, which its answers must repeat exactly");
            if (!nameFits_(name.text))
                add(file.path, name.line, Severity::Warning,
                    "the name " + quoted(name.text) + " is too wide for its button");
        }
        return names;
    }

    void checkPairs(const ContentFile &file, const std::vector<Field> *names,
                    const std::filesystem::path &namesPath)
    {
        std::vector<Field> fields = file.fields;
        try {
            pairsOf(file);
        } catch (const RuntimeError &error) {
            add(file.path, error.line(), Severity::Error, error.sentence());
            // After an error the loop gets whole pairs only, at most 500: 7 fields are cut to 6,
            // and 1001 to 1000.
            fields.resize(std::min<std::size_t>(fields.size() / 2 * 2, 2 * kMaxPairs));
        }
        std::map<std::string, int> firstLine;
        for (std::size_t i = 0; i + 1 < fields.size(); i += 2) {
            const Field &clue = fields[i];
            const Field &answer = fields[i + 1];
            // An empty clue never enters firstLine, so repeated empty clues each warn as empty,
            // not as repeats.
            if (clue.text.empty()) {
                add(file.path, clue.line, Severity::Warning, "an empty clue");
            } else if (const auto [earlier, isNew] = firstLine.emplace(clue.text, clue.line);
                       !isNew) {
                add(file.path, clue.line, Severity::Warning,
                    "the same clue as on line " + std::to_string(earlier->second));
            }
            if (names)
                checkAnswer(file.path, answer, *names, namesPath);
        }
    }

    void checkAnswer(const std::filesystem::path &pairsPath, const Field &answer,
                     const std::vector<Field> &names, const std::filesystem::path &namesPath)
    {
        const auto sameText = [&answer](const Field &name) { return name.text == answer.text; };
        // An exact, case-sensitive match with any name ends the check with nothing to report.
        if (std::any_of(names.begin(), names.end(), sameText))
            return;
        std::string sentence = "the answer " + quoted(answer.text) + " is none of the names in " +
                               namesPath.filename().string() +
                               ", so its clue can never be answered";
        // The hint names the first name in file order whose loose form matches, so at most one is
        // named.
        const std::string loose = looseForm(answer.text);
        for (const Field &name : names) {
            if (looseForm(name.text) == loose) {
                sentence += " (it differs from " + quoted(name.text) + " on line " +
                            std::to_string(name.line) + " only in letter case or blanks)";
                break;
            }
        }
        add(pairsPath, answer.line, Severity::Error, sentence);
    }

    ContentCheckResult &result_;
    const NameFits &nameFits_;
};

} // namespace

int ContentCheckResult::count(Severity severity) const
{
    // Counts the findings of the given severity by a scan over all findings.
    return static_cast<int>(
        std::count_if(findings.begin(), findings.end(),
                      [severity](const Finding &finding) { return finding.severity == severity; }));
}

ContentCheckResult checkContent(const std::filesystem::path &directory, const NameFits &nameFits)
{
    ContentCheckResult result;
    SetChecker checker(result, nameFits);
    // Each set's files are looked for by their exact names in directory; findings of the first set
    // come before those of the second.
    checker.check(directory / kFirstNamesFile, directory / kFirstPairsFile);
    checker.check(directory / kSecondNamesFile, directory / kSecondPairsFile);
    return result;
}

std::string formatFinding(const Finding &finding)
{
    std::string where = finding.file.string();
    if (finding.line > 0)
        where += ':' + std::to_string(finding.line);
    const char *severity = finding.severity == Severity::Error ? "error" : "warning";
    return where + ": " + severity + ": " + finding.sentence;
}

} // namespace quorinth
