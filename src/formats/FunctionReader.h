// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"

#include <utility>

namespace quorinth
{

// A format's reader made of what it is and two functions: the formats keep no state between
// files, so each is a row of data and its own recognising and reading.
class FunctionReader final : public FormatReader
{
public:
    using Recognise = bool (*)(const SourceInput &input);
    using Read = void (*)(const SourceInput &input, SourceTable &table, const RecordSink &sink);

    FunctionReader(FormatInfo info, Recognise recognise, Read read)
        : info_(std::move(info))
        , recognise_(recognise)
        , read_(read)
    {
    }

    const FormatInfo &info() const override { return info_; }
    bool recognises(const SourceInput &input) const override { return recognise_(input); }
    void read(const SourceInput &input, SourceTable &table, const RecordSink &sink) const override
    {
        read_(input, table, sink);
    }

private:
    FormatInfo info_;
    Recognise recognise_;
    Read read_;
};

} // namespace quorinth
