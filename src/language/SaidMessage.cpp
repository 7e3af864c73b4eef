// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/SaidMessage.h"

#include "language/CountedText.h"

#include <QCoreApplication>

#include <vector>

namespace quorinth
{

std::string said(const Message &message)
{
    // A message without a pattern is said as message.plain(), with nothing translated and no
    // arguments filled.
    const MessagePattern *pattern = message.pattern();
    if (!pattern)
        return message.plain();
    // Arguments are said first, each by this same function, so a message nested as an argument is
    // in the player's language before it fills its %1.
    std::vector<std::string> arguments;
    arguments.reserve(message.arguments().size());
    for (const Message &argument : message.arguments())
        arguments.push_back(said(argument));
    std::string translated = pattern->english;
    // A pattern with a context and a count takes its plural form through countedText; one with a
    // context and no count is translated as it stands. A pattern without a context stays English,
    // and its englishOne is used only when the count is 1.
    if (pattern->context && message.count())
        translated = countedText(pattern->context, pattern->english,
                                 pattern->englishOne ? pattern->englishOne : pattern->english,
                                 *message.count())
                         .toStdString();
    else if (pattern->context)
        translated = QCoreApplication::translate(pattern->context, pattern->english).toStdString();
    else if (message.count() == 1 && pattern->englishOne)
        translated = pattern->englishOne;
    // countedText has put the count in already; a pattern without a count keeps "%n" as it is.
    return fillPattern(translated, message.count(), arguments);
}

std::string filled(const QString &pattern, const std::vector<std::string> &arguments)
{
    // No count is passed, so a "%n" in pattern is left as it is.
    return fillPattern(pattern.toStdString(), std::nullopt, arguments);
}

std::string said(const RuntimeError &error)
{
    return said(error.whole());
}

std::string said(const Finding &finding)
{
    return said(findingLine(finding, messageOf(finding)));
}

} // namespace quorinth
