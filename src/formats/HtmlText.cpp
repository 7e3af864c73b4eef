// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/HtmlText.h"

#include "text/Ascii.h"

#include <QString>

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace quorinth
{

namespace
{

std::string utf8Of(char32_t codePoint)
{
    return QString::fromUcs4(&codePoint, 1).toStdString();
}

// The text of an entity such as "amp" or "#233", or nothing for one this reader does not know.
std::optional<std::string> entityText(std::string_view name)
{
    static const std::map<std::string, std::string, std::less<>> kNamed{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    if (const auto named = kNamed.find(name); named != kNamed.end())
        return named->second;
    if (name.size() < 2 || name.front() != '#')
        return std::nullopt;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string digits(name.substr(hex ? 2 : 1));
    if (digits.empty() || digits.size() > 6 ||
        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
            std::string::npos)
        return std::nullopt;
    const auto codePoint = static_cast<char32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
    return codePoint == 0 || codePoint > 0x10FFFF ? std::nullopt : std::optional(utf8Of(codePoint));
}

bool breaksLine(std::string_view tag)
{
    static const std::set<std::string, std::less<>> kBreaking{"br", "div", "p", "li", "tr", "td"};
    const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/>"));
    // None is longer than "div": a long name is not copied to be lowered.
    return name.size() <= 3 && kBreaking.contains(asciiLowered(name));
}

// The text plainTextOfHtml shows, written a character at a time as the HTML is read: each
// non-breaking space a blank, runs of blanks one blank, none at either end.
class ShownText
{
public:
    explicit ShownText(std::size_t longest) { text_.reserve(longest); }

    void put(std::string_view characters)
    {
        for (const char c : characters)
            put(c);
    }

    void put(char c)
    {
        // The first byte of a non-breaking space waits for the second, which may follow a tag.
        if (std::exchange(afterC2_, false)) {
            if (c == '\xA0') {
                putCollapsed(' ');
                return;
            }
            putCollapsed('\xC2');
        }
        if (c == '\xC2')
            afterC2_ = true;
        else
            putCollapsed(c);
    }

    std::string finish() &&
    {
        if (afterC2_)
            putCollapsed('\xC2');
        if (!text_.empty() && text_.back() == ' ')
            text_.pop_back();
        return std::move(text_);
    }

private:
    void putCollapsed(char c)
    {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            text_ += c;
        else if (!text_.empty() && text_.back() != ' ')
            text_ += ' ';
    }

    std::string text_;
    bool afterC2_ = false;
};

} // namespace

std::string plainTextOfHtml(std::string_view html)
{
    // No tag or entity shows more than it takes.
    ShownText text(html.size());
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            const std::size_t end = html.find('>', i);
            if (end == std::string_view::npos)
                break;
            const std::string_view tag = html.substr(i + 1, end - i - 1);
            if (breaksLine(tag.starts_with('/') ? tag.substr(1) : tag))
                text.put(' ');
            i = end;
            continue;
        }
        if (html[i] == '&') {
            // Only as far as the longest entity: a search to the end for each '&' is quadratic.
            const std::size_t end = html.substr(i, 11).find(';');
            if (end != std::string_view::npos) {
                if (const auto entity = entityText(html.substr(i + 1, end - 1))) {
                    text.put(*entity);
                    i += end;
                    continue;
                }
            }
        }
        text.put(html[i]);
    }
    return std::move(text).finish();
}

} // namespace quorinth
