// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ImportSource.h"

namespace quorinth
{

// Warns, in source's findings, about each answer that differs from an earlier one only in
// capitals ("madrid" after "Madrid"), naming both rows. They stay two names, as the teacher may
// mean both ("Nice" the city, "nice" the word), but usually one of them is a slip that makes two
// buttons for one answer.
void warnAboutCaseTwins(ImportSource &source);

} // namespace quorinth
