// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextDecoding.h"

#include "Iconv.h"
#include "RuntimeError.h"

#include <cstdio>

namespace quorinth
{

namespace
{

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr char kCtrlZ = '\x1A';

bool startsWithUtf16Bom(std::string_view bytes)
{
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

std::string_view beforeCtrlZ(std::string_view text)
{
    return text.substr(0, text.find(kCtrlZ));
}

// The number of line ends in text: CR LF, a lone CR and a lone LF each count as one.
int countLineEnds(std::string_view text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++count;
    }
    return count;
}

[[noreturn]] void undecodable(const std::filesystem::path &file, const Conversion &conversion,
                              std::string_view bytes, const std::string &what)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X",
                  static_cast<unsigned char>(bytes[*conversion.failedAt]));
    throw RuntimeError(file, countLineEnds(conversion.text) + 1,
                       "byte " + std::string(hex) + " " + what + "; save the file as UTF-8");
}

} // namespace

DecodedText decodeContentText(std::string_view bytes, const std::filesystem::path &file)
{
    if (startsWithUtf16Bom(bytes)) {
        // iconv's "UTF-16" reads the byte-order mark and drops it.
        Conversion utf16 = convertWithIconv(bytes, "UTF-16", "UTF-8");
        if (utf16.failedAt)
            undecodable(file, utf16, bytes, "is not valid UTF-16");
        return {std::string(beforeCtrlZ(utf16.text)), TextEncoding::Utf16};
    }

    // Ctrl-Z ends the file before anything after it can spoil the choice of encoding.
    std::string_view text = beforeCtrlZ(bytes);
    const bool hasBom = text.starts_with(kUtf8Bom);
    if (hasBom)
        text.remove_prefix(kUtf8Bom.size());

    Conversion utf8 = convertWithIconv(text, "UTF-8", "UTF-8");
    if (!utf8.failedAt)
        return {std::move(utf8.text), TextEncoding::Utf8};
    // A byte-order mark promises UTF-8, so a broken sequence after it is an error, not a hint.
    if (hasBom)
        undecodable(file, utf8, text, "is not valid UTF-8");

    Conversion windows1252 = convertWithIconv(text, "WINDOWS-1252", "UTF-8");
    if (windows1252.failedAt)
        undecodable(file, windows1252, text, "is neither UTF-8 nor Windows-1252 text");
    return {std::move(windows1252.text), TextEncoding::Windows1252};
}

} // namespace quorinth
