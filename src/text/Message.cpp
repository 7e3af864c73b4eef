// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Message.h"

#include <utility>

namespace quorinth
{

Message::Message(std::string plain)
    : plain_(std::move(plain))
{
}

Message::Message(const char *plain)
    : plain_(plain)
{
}

Message::Message(MessagePattern pattern, std::vector<Message> arguments)
    : pattern_(pattern)
    , arguments_(std::move(arguments))
{
}

Message::Message(MessagePattern pattern, int count, std::vector<Message> arguments)
    : pattern_(pattern)
    , count_(count)
    , arguments_(std::move(arguments))
{
}

std::string Message::english() const
{
    // A plain text ignores count and arguments.
    if (!pattern_)
        return plain_;
    std::vector<std::string> filled;
    filled.reserve(arguments_.size());
    // Each argument is rendered to English first, recursively, so nested messages fill in from the
    // inside out.
    for (const Message &argument : arguments_)
        filled.push_back(argument.english());
    // The singular form is used only for a count of exactly 1 with englishOne set. An uncounted
    // pattern or any other count uses english.
    const bool one = count_ == 1 && pattern_->englishOne;
    return fillPattern(one ? pattern_->englishOne : pattern_->english, count_, filled);
}

std::string fillPattern(std::string_view pattern, const std::optional<int> &count,
                        const std::vector<std::string> &arguments)
{
    std::string filled;
    filled.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Past the end next is '\0', so a trailing '%' is copied as it is.
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Without a count, "%n" stays literal: the '%' is copied here and the 'n' on the next
        // pass.
        if (pattern[i] == '%' && next == 'n' && count) {
            filled += std::to_string(*count);
            ++i;
        } else if (pattern[i] == '%' && next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < arguments.size()) {
            filled += arguments[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            filled += pattern[i];
        }
    }
    return filled;
}

} // namespace quorinth
