// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "import/CellText.h"

#include "text/Ascii.h"

#include <QString>

#include <algorithm>

namespace quorinth
{

namespace
{

// A cell is decoded a chunk at a time and composed a piece at a time, each cut where composing it
// on its own gives what composing the whole gives. Qt's composition moves the rest of the text for
// each character it changes: done whole, a cell of megabytes would take minutes, and several
// times its size.
constexpr std::size_t kChunkBytes = 4096;
constexpr qsizetype kPieceLength = 256;

char32_t firstOfDecomposition(char32_t c)
{
    while (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString parts = QChar::decomposition(c);
        c = parts.at(0).isHighSurrogate() ? QChar::surrogateToUcs4(parts.at(0), parts.at(1))
                                          : parts.at(0).unicode();
    }
    return c;
}

// Base characters that compose with nothing before them. Below the Devanagari block none is the
// second of a composed pair, nor are Hangul leading consonants, kana, CJK ideographs, musical
// symbols and emoji; the few that are (Indic vowel signs, Hangul vowels and finals) are not
// listed, and a long run of them is composed whole.
bool composesWithNothingBefore(char32_t base)
{
    return base < 0x0900 || (base >= 0x1100 && base <= 0x1112) ||
           (base >= 0x3040 && base <= 0x30FF) || (base >= 0x4E00 && base <= 0x9FFF) ||
           (base >= 0x1D000 && base <= 0x1D24F) || (base >= 0x1F000 && base <= 0x1FAFF) ||
           (base >= 0x20000 && base <= 0x3FFFF);
}

// Whether the character at `at` begins a piece: whatever it decomposes into begins with a base
// character (no accent) that composes with nothing before it.
bool beginsPiece(const QString &text, qsizetype at)
{
    const QChar first = text.at(at);
    if (first.isLowSurrogate() ||
        (first.isHighSurrogate() && (at + 1 == text.size() || !text.at(at + 1).isLowSurrogate())))
        return false;
    const char32_t base = firstOfDecomposition(
        first.isHighSurrogate() ? QChar::surrogateToUcs4(first, text.at(at + 1)) : first.unicode());
    return QChar::combiningClass(base) == 0 && composesWithNothingBefore(base);
}

// A cell's text made plain a chunk of bytes at a time; what follows the last cut found waits for
// the next chunk.
class PlainText
{
public:
    explicit PlainText(std::size_t bytes)
        : bytes_(bytes)
    {
        plain_.reserve(bytes);
    }

    void add(std::string_view utf8)
    {
        read_ += utf8.size();
        QString chunk = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
        // A byte-order mark inside a file (lists pasted together) is invisible, and the game's
        // reader would take one at the start of a content file for that file's mark and drop it.
        chunk.remove(QChar(0xFEFF));
        for (QChar &c : chunk) {
            if (c.category() == QChar::Separator_Space)
                c = u' ';
        }
        waiting_ += chunk;
        for (;;) {
            cut_ = std::max(cut_, kPieceLength);
            while (cut_ < waiting_.size() && !beginsPiece(waiting_, cut_))
                ++cut_;
            if (cut_ >= waiting_.size())
                return;
            compose(cut_);
        }
    }

    std::string finish() &&
    {
        compose(waiting_.size());
        // A Unicode space at either end is a blank now.
        const std::string_view kept = trimmed(plain_);
        const auto start = static_cast<std::size_t>(kept.data() - plain_.data());
        plain_.erase(start + kept.size()).erase(0, start);
        // Kept at its size: composing may have made it far shorter than the room reserved.
        if (plain_.capacity() > plain_.size() + plain_.size() / 4)
            plain_.shrink_to_fit();
        return std::move(plain_);
    }

private:
    void compose(qsizetype length)
    {
        const QByteArray piece =
            waiting_.first(length).normalized(QString::NormalizationForm_C).toUtf8();
        const std::size_t size = plain_.size() + static_cast<std::size_t>(piece.size());
        // Composing made the text longer than its bytes: room for the rest at the rate so far,
        // where growing would double the room.
        if (size > plain_.capacity())
            plain_.reserve(static_cast<std::size_t>(static_cast<double>(size) * 1.05 *
                                                    static_cast<double>(bytes_) /
                                                    static_cast<double>(read_)));
        plain_.append(piece.constData(), static_cast<std::size_t>(piece.size()));
        waiting_.remove(0, length);
        cut_ = 0;
    }

    std::size_t bytes_;
    std::size_t read_ = 0;
    std::string plain_;
    QString waiting_;
    qsizetype cut_ = 0; // where the search for the next cut goes on
};

} // namespace

std::string plainCellText(std::string_view text)
{
    text = trimmed(text);
    // Most cells are ASCII, which has no other space and is composed already.
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; }))
        return std::string(text);
    PlainText plain(text.size());
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = std::min(start + kChunkBytes, text.size());
        // Not inside a character: its bytes after the first are 10xxxxxx.
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
        plain.add(text.substr(start, end - start));
        start = end;
    }
    return std::move(plain).finish();
}

} // namespace quorinth
