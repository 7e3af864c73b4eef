// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentSet.h"

#include "QuizState.h"
#include "RuntimeError.h"

namespace quorinth
{

std::vector<Field> namesOf(const ContentFile &file)
{
    // fields[kNameCount] is the first field past the limit (indexes are 0-based), so the error
    // names the line of the name that has no button; a file with fewer names, or none, is returned
    // whole.
    if (file.fields.size() > kNameCount)
        throw RuntimeError(file.path, file.fields[kNameCount].line,
                           "a 37th name; a names file holds at most 36 names, one for each button"
                           " (an empty line counts as an empty name)");
    return file.fields;
}

std::vector<Pair> pairsOf(const ContentFile &file)
{
    const std::vector<Field> &fields = file.fields;
    // The limit is checked before the odd count: the field list can hold one field past 1000, and
    // that file is reported as a 501st pair rather than as a clue without an answer.
    if (fields.size() > 2 * kMaxPairs)
        throw RuntimeError(file.path, fields[2 * kMaxPairs].line,
                           "a 501st pair; a pairs file holds at most 500 pairs");
    // An odd count means the last field is a clue with nothing after it; for example, 5 fields
    // give pairs from fields 0-1 and 2-3, and the error points at the line of field 4.
    if (fields.size() % 2 != 0)
        throw RuntimeError(file.path, fields.back().line,
                           "the last clue has no answer: the file ends after it (write the clue, "
                           "a comma, then the answer)");
    std::vector<Pair> pairs;
    pairs.reserve(fields.size() / 2);
    // Even fields are clues and odd fields are answers; the even count checked above keeps i + 1
    // in range.
    for (std::size_t i = 0; i < fields.size(); i += 2)
        pairs.push_back({fields[i], fields[i + 1]});
    return pairs;
}

} // namespace quorinth
