// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Message.h"

#include <gtest/gtest.h>

namespace quorinth
{
namespace
{

// A message's English is what the program printed before it spoke other languages.
TEST(Message, EnglishFillsEachPlaceholderOnce)
{
    const struct {
        Message message;
        const char *english;
    } rows[] = {
        {Message(QUORINTH_MESSAGE("t", "the name \"%1\" is already on line %2"), {"Ne", "3"}),
         "the name \"Ne\" is already on line 3"},
        // A name that holds a placeholder is shown as it is, not filled again.
        {Message(QUORINTH_MESSAGE("t", "%1 and %2"), {"%2", "b"}), "%2 and b"},
        {Message(QUORINTH_MESSAGE("t", "at most %2, split at %2; the %1"), {"a", "72"}),
         "at most 72, split at 72; the a"},
        // A placeholder with no argument stays, as Qt leaves it.
        {Message(QUORINTH_MESSAGE("t", "%1 of %3"), {"one"}), "one of %3"},
        {Message(QUORINTH_MESSAGE("t", "%1%2"),
                 {Message(QUORINTH_MESSAGE("t", "x %1"), {"y"}), "!"}),
         "x y!"},
        {Message(QUORINTH_COUNTED_MESSAGE("t", "%n rows (%1)", "%n row (%1)"), 1, {"a"}),
         "1 row (a)"},
        {Message(QUORINTH_COUNTED_MESSAGE("t", "%n rows", "%n row"), 0), "0 rows"},
        {Message(QUORINTH_COUNTED_MESSAGE("t", "%n rows", "%n row"), 21), "21 rows"},
        {Message("plain %1 text"), "plain %1 text"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.english);
        EXPECT_EQ(row.message.english(), row.english);
    }
}

} // namespace
} // namespace quorinth
