// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/WorkbookContainer.h"

namespace quorinth
{

bool looksLikeZip(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("PK\x03\x04", 4)) ||
           bytes.starts_with(std::string_view("PK\x05\x06", 4));
}

bool looksLikeCompoundFile(std::string_view bytes)
{
    return bytes.starts_with(std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8));
}

bool looksLikeWorkbook(std::string_view bytes)
{
    return looksLikeZip(bytes) || looksLikeCompoundFile(bytes);
}

} // namespace quorinth
