// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text/Message.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorinth
{

// Where a field's text is shown: a name on a one-line button, a clue in the wrapping clue box.
enum class Showing { Name, Clue };

// What in text (UTF-8) will not show as its author meant, one sentence each, naming characters by
// their code points and never repeating them raw: a line end inside a name; a control character
// (other than a clue's line ends, which the clue box shows as line breaks); a bidirectional
// embedding, override or isolate, which reorders the text around it.
std::vector<Message> displayHazards(std::string_view text, Showing showing);

} // namespace quorinth
