// SPDX-License-Identifier: GPL-3.0-or-later
#include "CellText.h"

#include <QString>

#include <algorithm>

namespace quorinth
{

namespace
{

std::string_view trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") + 1 - start);
}

} // namespace

std::string plainCellText(std::string_view text)
{
    // Most cells are ASCII, which has no other space and is composed already.
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; }))
        return std::string(trimmed(text));
    QString cell = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // A byte-order mark inside a file (lists pasted together) is invisible, and the game's reader
    // would take one at the start of a content file for that file's mark and drop it.
    cell.remove(QChar(0xFEFF));
    for (QChar &c : cell) {
        if (c.category() == QChar::Separator_Space)
            c = u' ';
    }
    return std::string(trimmed(cell.normalized(QString::NormalizationForm_C).toStdString()));
}

} // namespace quorinth
