// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextDecoding.h"

#include "text/Iconv.h"
#include "text/RuntimeError.h"
#include "text/Utf8.h"

#include <algorithm>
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

// UTF-16 without a byte-order mark: in the first 4 KiB, at least a quarter of the bytes at even
// positions, or at odd ones, are NUL (the high bytes of Latin letters, digits and line ends) and
// hardly any at the other parity (which a file of binary zeros has too).
bool looksLikeUtf16WithoutBom(std::string_view bytes)
{
    const std::size_t sampled = std::min<std::size_t>(bytes.size(), 4096) / 2 * 2;
    std::size_t nulsAt[2] = {0, 0};
    for (std::size_t i = 0; i < sampled; ++i) {
        if (bytes[i] == '\0')
            ++nulsAt[i % 2];
    }
    const std::size_t pairs = sampled / 2;
    const auto mostlyAtOne = [pairs](std::size_t here, std::size_t there) {
        return pairs > 0 && here * 4 >= pairs && there * 8 < here;
    };
    return mostlyAtOne(nulsAt[0], nulsAt[1]) || mostlyAtOne(nulsAt[1], nulsAt[0]);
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

// A NUL is no text: it would cut a name or a clue short wherever text is passed on as C strings.
void refuseNul(std::string_view text, const std::filesystem::path &file)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        throw RuntimeError(file, countLineEnds(text.substr(0, nul)) + 1,
                           Message(QUORINTH_MESSAGE("quorinth::TextDecoding",
                                                    "a NUL byte, which no text holds; save the "
                                                    "file as UTF-8")));
}

std::string_view beforeCtrlZ(std::string_view text)
{
    return text.substr(0, text.find(kCtrlZ));
}

// The line of the Ctrl-Z that ends text when anything but blanks follows it, so that no row is
// lost unnoticed; 0 otherwise.
int ctrlZLine(std::string_view text)
{
    const std::string_view before = beforeCtrlZ(text);
    if (text.find_first_not_of(" \t\r\n\x1A", before.size()) == std::string_view::npos)
        return 0;
    return countLineEnds(before) + 1;
}

[[noreturn]] void undecodable(const std::filesystem::path &file, const Conversion &conversion,
                              std::string_view bytes, const Message &what)
{
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X",
                  static_cast<unsigned char>(bytes[*conversion.failedAt]));
    throw RuntimeError(
        file, countLineEnds(conversion.text) + 1,
        Message(QUORINTH_MESSAGE("quorinth::TextDecoding", "byte %1 %2; save the file as UTF-8"),
                {std::string(hex), what}));
}

} // namespace

DecodedText decodeContentText(std::string_view bytes, const std::filesystem::path &file)
{
    if (startsWithUtf16Bom(bytes)) {
        // iconv's "UTF-16" reads the byte-order mark and drops it.
        Conversion utf16 = convertWithIconv(bytes, "UTF-16", "UTF-8");
        if (utf16.failedAt)
            undecodable(file, utf16, bytes,
                        Message(QUORINTH_MESSAGE("quorinth::TextDecoding", "is not valid UTF-16")));
        const std::string_view text = beforeCtrlZ(utf16.text);
        refuseNul(text, file);
        return {std::string(text), TextEncoding::Utf16, ctrlZLine(utf16.text)};
    }
    // Read byte by byte it would be text with a NUL after every letter, and each of its line ends
    // would count twice.
    if (looksLikeUtf16WithoutBom(bytes))
        throw RuntimeError(file, kWholeFile,
                           Message(QUORINTH_MESSAGE(
                               "quorinth::TextDecoding",
                               "looks like UTF-16 without a byte-order mark (a NUL byte at every "
                               "other position); save it as UTF-8, or as \"Unicode\" with its "
                               "byte-order mark")));

    // Ctrl-Z ends the file before anything after it can spoil the choice of encoding.
    std::string_view text = beforeCtrlZ(bytes);
    const bool hasBom = text.starts_with(kUtf8Bom);
    if (hasBom)
        text.remove_prefix(kUtf8Bom.size());

    refuseNul(text, file);
    const std::optional<std::size_t> invalid = firstInvalidUtf8(text);
    if (!invalid)
        return {std::string(text), TextEncoding::Utf8, ctrlZLine(bytes)};
    // A byte-order mark promises UTF-8, so a broken sequence after it is an error, not a hint.
    if (hasBom)
        undecodable(file, {std::string(text.substr(0, *invalid)), invalid}, text,
                    Message(QUORINTH_MESSAGE("quorinth::TextDecoding", "is not valid UTF-8")));

    Conversion windows1252 = convertWithIconv(text, "WINDOWS-1252", "UTF-8");
    if (windows1252.failedAt)
        undecodable(file, windows1252, text,
                    Message(QUORINTH_MESSAGE("quorinth::TextDecoding",
                                             "is neither UTF-8 nor Windows-1252 text")));
    return {std::move(windows1252.text), TextEncoding::Windows1252, ctrlZLine(bytes)};
}

} // namespace quorinth
