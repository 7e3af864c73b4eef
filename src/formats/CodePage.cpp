// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/CodePage.h"
#include "formats/ImportRefusal.h"

#include "text/RuntimeError.h"

#include <algorithm>

namespace quorinth
{

namespace
{

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
// A string with more wrong bytes than this is replaced whole past them: each retry converts what
// is left, so that a string of wrong bytes would otherwise cost the square of its length.
constexpr int kMostRetries = 16;

bool isMultiByte(std::uint16_t number)
{
    return number == 932 || number == 936 || number == 949 || number == 950 || number == 1361;
}

// iconv's name for a code page number as a workbook gives it.
std::string iconvName(std::uint16_t number)
{
    if (number == 10000 || number == 32768)
        return "MACINTOSH";
    // US-ASCII, and Excel's own number for Windows-1252.
    if (number == 367 || number == 32769)
        return "CP1252";
    return "CP" + std::to_string(number);
}

} // namespace

CodePage::CodePage()
{
    open("CP1252");
}

CodePage::CodePage(std::uint16_t number, const std::filesystem::path &file)
{
    try {
        if (isMultiByte(number))
            multiByte_ = std::make_unique<IconvConverter>(iconvName(number).c_str(), "UTF-8");
        else
            open(iconvName(number));
    } catch (const RuntimeError &) {
        throw cannotImport(file, Message(QUORINTH_MESSAGE("quorinth::CodePage",
                                                          "its text is in code page %1, which "
                                                          "cannot be read here"),
                                         {std::to_string(number)}));
    }
}

void CodePage::open(const std::string &name)
{
    IconvConverter converter(name.c_str(), "UTF-8");
    for (std::size_t byte = 0; byte < upperHalf_.size(); ++byte) {
        Conversion converted = converter.convert(std::string(1, static_cast<char>(0x80 + byte)));
        upperHalf_[byte] = converted.failedAt || converted.text.empty() ? std::string(kReplacement)
                                                                        : converted.text;
    }
}

std::string CodePage::decoded(std::string_view bytes)
{
    if (std::ranges::all_of(bytes, [](char c) { return (c & 0x80) == 0; }))
        return std::string(bytes);
    std::string text;
    if (!multiByte_) {
        for (const char c : bytes)
            text += (c & 0x80) == 0 ? std::string_view(&c, 1)
                                    : upperHalf_[static_cast<unsigned char>(c) - 0x80];
        return text;
    }
    for (int retries = 0; !bytes.empty(); ++retries) {
        if (retries == kMostRetries) {
            text += kReplacement;
            break;
        }
        Conversion converted = multiByte_->convert(bytes);
        text += converted.text;
        if (!converted.failedAt)
            break;
        text += kReplacement;
        bytes.remove_prefix(*converted.failedAt + 1);
    }
    return text;
}

} // namespace quorinth
