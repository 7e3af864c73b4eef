// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// The English pattern of a sentence for the player, %1 to %9 standing for what fills it, and the
// translators' group it belongs to. A counted pattern says its count as %n: english is the form
// for any count but one, englishOne the form for one. A pattern without a context is never
// translated: it only joins translated parts.
struct MessagePattern {
    const char *context = nullptr;
    const char *english = "";
    const char *englishOne = nullptr;
};

// Marks a pattern for the translators' tools, which read it as QT_TRANSLATE_NOOP(context,
// english); QUORINTH_COUNTED_MESSAGE as QT_TRANSLATE_N_NOOP3, the form for one as its comment.
#define QUORINTH_MESSAGE(context, english) (::quorinth::MessagePattern{context, english})
#define QUORINTH_COUNTED_MESSAGE(context, english, englishOne)                                     \
    (::quorinth::MessagePattern{context, english, englishOne})

// Marks a name that the Qt layers show translated, as QCoreApplication::translate(context, text),
// for the translators' tools, which read it as QT_TRANSLATE_NOOP; it is text itself.
#define QUORINTH_TEXT(context, text) text

// A sentence for the player as the Qt-free layers build it: a pattern and what fills it, so that
// the layer that shows it can say it in the player's language (see language/SaidMessage.h). A
// plain text (a name, a number, a file) is the same in every language.
class Message
{
public:
    Message() = default;
    // Plain texts fill patterns, hence no explicit.
    Message(std::string plain);
    Message(const char *plain);
    Message(MessagePattern pattern, std::vector<Message> arguments = {});
    // A counted pattern, its %n filled with count.
    Message(MessagePattern pattern, int count, std::vector<Message> arguments = {});

    // The sentence in English, as the Qt-free layers show it.
    std::string english() const;

    bool empty() const { return !pattern_ && plain_.empty(); }
    // Null for a plain text.
    const MessagePattern *pattern() const { return pattern_ ? &*pattern_ : nullptr; }
    const std::string &plain() const { return plain_; }
    const std::optional<int> &count() const { return count_; }
    const std::vector<Message> &arguments() const { return arguments_; }

private:
    std::optional<MessagePattern> pattern_;
    std::string plain_;
    std::optional<int> count_;
    std::vector<Message> arguments_;
};

// pattern with %n replaced by count and %1 to %9 by arguments, in one pass: an argument that
// holds "%2" keeps it. A number with no argument stays as written.
std::string fillPattern(std::string_view pattern, const std::optional<int> &count,
                        const std::vector<std::string> &arguments);

} // namespace quorinth
