// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "content/ContentCheck.h"
#include "import/ImportSource.h"
#include "import/SetSplit.h"

#include <vector>

namespace quorinth
{

// Warns, in source's findings, about each answer that differs from an earlier one only in
// capitals ("madrid" after "Madrid"), naming both rows. They stay two names, as the teacher may
// mean both ("Nice" the city, "nice" the word), but usually one of them is a slip that makes two
// buttons for one answer.
void warnAboutCaseTwins(ImportSource &source);

// Whether finding is the content check's look-alike warning about a name of sets that differs
// only in capitals from another name of its set: warnAboutCaseTwins has named that pair already.
bool repeatsCaseTwinWarning(const Finding &finding, const std::vector<ImportedSet> &sets);

} // namespace quorinth
