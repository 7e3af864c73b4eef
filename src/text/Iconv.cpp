// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Iconv.h"

#include "text/RuntimeError.h"

#include <cerrno>
#include <cstring>

namespace quorinth
{

IconvConverter::IconvConverter(const char *from, const char *to)
    : handle_(iconv_open(to, from))
{
    if (handle_ == reinterpret_cast<iconv_t>(-1))
        throw RuntimeError(
            Message(QUORINTH_MESSAGE("quorinth::Iconv", "cannot convert text from %1 to %2: %3"),
                    {from, to, std::strerror(errno)}));
}

IconvConverter::~IconvConverter()
{
    iconv_close(handle_);
}

Conversion convertWithIconv(std::string_view input, const char *from, const char *to)
{
    return IconvConverter(from, to).convert(input);
}

Conversion IconvConverter::convert(std::string_view input)
{
    // From the initial state, whatever the text before ended in.
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    Conversion result;
    // Start at the input's size, which ASCII and valid UTF-8 fill exactly, and double when iconv
    // runs out of room. Four times the input, enough for any case, zero-filled a buffer four times
    // the file's size on every read: 40 MB for a 10 MB file.
    std::string output(input.size() + 4, '\0');

    char *in = const_cast<char *>(input.data());
    std::size_t inLeft = input.size();
    char *out = output.data();
    std::size_t outLeft = output.size();
    while (inLeft > 0) {
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            continue;
        if (errno == E2BIG) {
            const std::size_t used = output.size() - outLeft;
            output.resize(output.size() * 2);
            out = output.data() + used;
            outLeft = output.size() - used;
            continue;
        }
        result.failedAt = input.size() - inLeft;
        break;
    }
    output.resize(output.size() - outLeft);
    result.text = std::move(output);
    return result;
}

} // namespace quorinth
