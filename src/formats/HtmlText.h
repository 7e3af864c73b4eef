// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quorinth
{

// The text an HTML fragment shows, with runs of white space made one blank.
std::string plainTextOfHtml(std::string_view html);

} // namespace quorinth
