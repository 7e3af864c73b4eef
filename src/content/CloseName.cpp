// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "content/CloseName.h"

#include "text/Ascii.h"
#include "text/Iconv.h"
#include "text/Utf8.h"

#include <algorithm>
#include <locale.h>

namespace quorinth
{

namespace
{

// iconv takes its transliterations ("ö" to "o", "ß" to "ss") from the thread's LC_CTYPE; the C
// locale has none, while C.UTF-8, which glibc always provides, has the accented letters. Without
// it, letters keep their accents and only case and blanks are set aside.
class TransliteratingLocale
{
public:
    TransliteratingLocale()
        : locale_(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr)))
        , previous_(locale_ ? uselocale(locale_) : nullptr)
    {
    }
    ~TransliteratingLocale()
    {
        if (locale_) {
            uselocale(previous_);
            freelocale(locale_);
        }
    }
    TransliteratingLocale(const TransliteratingLocale &) = delete;
    TransliteratingLocale &operator=(const TransliteratingLocale &) = delete;

private:
    locale_t locale_;
    locale_t previous_;
};

// A name this long cannot show on a button, and folding a huge field one character at a time
// would stall the refusal that names it.
constexpr std::size_t kLongestComparedName = 200;

// Each character on its own, so that one without an ASCII form (a Greek letter) stays itself
// rather than becoming a "?" that would match any other.
std::u32string folded(std::string_view text)
{
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        // Decoded content is well-formed; a stray byte is taken alone.
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(text.substr(i)));
        const std::string_view character = text.substr(i, length);
        i += length;
        const Conversion ascii = convertWithIconv(character, "UTF-8", "ASCII//TRANSLIT");
        if (ascii.failedAt || ascii.text.empty() || ascii.text.find('?') != std::string::npos) {
            result += utf8CodePoint(character);
            continue;
        }
        for (char c : ascii.text) {
            if (!isBlank(c))
                result += static_cast<char32_t>(asciiLower(c));
        }
    }
    return result;
}

// Whether one character added, dropped or changed turns a into b.
bool oneEditApart(const std::u32string &a, const std::u32string &b)
{
    const std::u32string &shorter = a.size() <= b.size() ? a : b;
    const std::u32string &longer = a.size() <= b.size() ? b : a;
    if (longer.size() - shorter.size() > 1)
        return false;
    std::size_t front = 0;
    while (front < shorter.size() && shorter[front] == longer[front])
        ++front;
    if (front == longer.size())
        return false;
    const std::size_t resume = longer.size() == shorter.size() ? front + 1 : front;
    return shorter.substr(resume) == longer.substr(front + 1);
}

} // namespace

std::optional<std::string> closeName(std::string_view answer, const std::vector<std::string> &names)
{
    if (answer.size() > kLongestComparedName)
        return std::nullopt;
    const TransliteratingLocale locale;
    const std::u32string loose = folded(answer);
    std::optional<std::string> oneEditAway;
    for (const std::string &name : names) {
        if (name.empty() || name.size() > kLongestComparedName)
            continue;
        const std::u32string looseName = folded(name);
        if (looseName == loose)
            return name;
        if (!oneEditAway && oneEditApart(looseName, loose))
            oneEditAway = name;
    }
    return oneEditAway;
}

} // namespace quorinth
