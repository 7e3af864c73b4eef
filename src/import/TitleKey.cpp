// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/TitleKey.h"

#include <QString>

#include <algorithm>
#include <cctype>

namespace quorinth
{

namespace
{

// Far past the longest known word with its blanks and punctuation: a longer cell is no title, and
// decomposing a cell of megabytes would take many times its size, and time that grows with its
// square.
constexpr std::size_t kLongestTitle = 256;

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Whether text starts with a dash and a blank: "-", an en dash or an em dash.
bool startsWithDash(std::string_view text)
{
    for (const std::string_view dash : {"-", "\xE2\x80\x93", "\xE2\x80\x94"})
        if (text.starts_with(dash) && (text.size() == dash.size() || isSpace(text[dash.size()])))
            return true;
    return false;
}

} // namespace

std::string titleKey(std::string_view title)
{
    if (title.size() > kLongestTitle)
        return {};
    // Decomposed, an accent is a mark of its own, which is neither a letter nor a digit.
    const QString decomposed = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()))
                                   .normalized(QString::NormalizationForm_KD);
    QString key;
    for (const QChar c : decomposed)
        if (c.isLetterOrNumber())
            key += c;
    return key.toCaseFolded().toStdString();
}

std::vector<std::string> titleWords(std::string_view title)
{
    std::vector<std::string> words;
    if (title.size() > kLongestTitle)
        return words;
    std::string word;
    const auto endWord = [&words, &word] {
        if (std::string key = titleKey(word); !key.empty())
            words.push_back(std::move(key));
        word.clear();
    };
    int brackets = 0;
    for (std::size_t at = 0; at < title.size(); ++at) {
        const char c = title[at];
        if (c == '(' || c == '[' || c == '{') {
            endWord();
            ++brackets;
        } else if (c == ')' || c == ']' || c == '}') {
            endWord();
            brackets = std::max(0, brackets - 1);
        } else if (brackets > 0) {
            continue;
        } else if (at > 0 && isSpace(title[at - 1]) && startsWithDash(title.substr(at))) {
            break;
        } else if (c == '#') {
            endWord();
            words.emplace_back("#");
        } else if (static_cast<unsigned char>(c) < 0x80 &&
                   !std::isalnum(static_cast<unsigned char>(c))) {
            endWord();
        } else {
            word += c;
        }
    }
    endWord();
    return words;
}

} // namespace quorinth
