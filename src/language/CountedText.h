// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quorinth
{

// A count and what it counts in the player's language, many ("%n errors") filled in with count:
// the translation's plural form for count, or without a translation English's one ("%n error")
// for a single thing and many for any other count, 0 included. Translators see many: mark it
// with QT_TRANSLATE_N_NOOP(context, many) where it is written.
QString countedText(const char *context, const char *many, const char *one, int count);

} // namespace quorinth
