// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatModule.h"

#include "formats/FormatTable.h"
#include "formats/WorkbookContainer.h"

#include <QtGlobal>

// The module's one entry point, found by its unmangled C name once the program loads the shared
// object.
extern "C" Q_DECL_EXPORT const quorinth::FormatModule *QUORINTH_FORMAT_MODULE_ENTRY()
{
    // Static, so the returned pointer stays valid while the module is loaded.
    static constexpr quorinth::FormatModule kModule{&quorinth::formatReaders,
                                                    &quorinth::refuseContainer};
    return &kModule;
}
