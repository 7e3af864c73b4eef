// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formats/FormatReader.h"

#include <filesystem>
#include <span>
#include <string_view>

namespace quorinth
{

// The formats module: a shared object holding every format's reader with libzip, libcrypto and
// libgsf, so that a run that opens no teacher's file never loads them. The program loads it at
// the first use of the formats table.
inline constexpr const char *kFormatModuleName = "quorinth-formats";

// What it gives: the two functions that need the readers, formatReaders() (FormatTable.h) and
// refuseContainer() (WorkbookContainer.h).
struct FormatModule {
    std::span<const FormatReader *const> (*readers)();
    void (*refuseContainer)(std::string_view bytes, const std::filesystem::path &file);
};

} // namespace quorinth

// Its one entry point, named once here.
#define QUORINTH_FORMAT_MODULE_ENTRY quorinth_format_module
extern "C" const quorinth::FormatModule *QUORINTH_FORMAT_MODULE_ENTRY();
