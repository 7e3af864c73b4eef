// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's formats table and container refusal: the readers, with libzip, libcrypto and
// libgsf, live in the formats module, loaded at the first call of either, so that a game on its
// own content never maps them.
#include "app/ModuleDirectories.h"
#include "formats/FormatModule.h"
#include "formats/FormatTable.h"
#include "formats/WorkbookContainer.h"
#include "platform/ProgramDirectory.h"
#include "text/RuntimeError.h"

#include <QCoreApplication>
#include <QLibrary>

#include <string>

namespace quorinth
{

namespace
{

// Loads the module from the first of the module folders that has it. Throws RuntimeError about
// the module's file when none has it, or it cannot be loaded.
const FormatModule &loadFormatModule()
{
    // It stays loaded: QLibrary unloads only when asked.
    QLibrary library;
    const std::filesystem::path fileName = std::string(kFormatModuleName) + ".so";
    // Where it was looked for last: where it is installed. And the last one that failed to load.
    std::filesystem::path module = fileName, broken;
    std::string errors;
    for (const std::filesystem::path &directory : moduleDirectoriesOf(programDirectory())) {
        module = directory / fileName;
        std::error_code absent;
        if (!std::filesystem::exists(module, absent))
            continue;
        library.setFileName(QString::fromStdString(module.string()));
        const auto entry = reinterpret_cast<decltype(&QUORINTH_FORMAT_MODULE_ENTRY)>(
            library.resolve(QT_STRINGIFY(QUORINTH_FORMAT_MODULE_ENTRY)));
        if (entry)
            return *entry();
        broken = module;
        errors += (errors.empty() ? "" : "; ") + library.errorString().toStdString();
    }
    const std::string cannotLoad =
        QCoreApplication::translate("quorinth::LoadedFormats", "cannot load").toStdString();
    if (!broken.empty())
        throw RuntimeError::unreadable(
            broken, cannotLoad,
            QCoreApplication::translate("quorinth::LoadedFormats",
                                        "%1 (the program reads a teacher's lists with it)")
                .arg(QString::fromStdString(errors))
                .toStdString());
    throw RuntimeError::unreadable(
        module, cannotLoad,
        QCoreApplication::translate("quorinth::LoadedFormats",
                                    "there is no such file (the program reads a teacher's lists "
                                    "with it)")
            .toStdString());
}

// Loaded at the first call, once for all threads; a failed load is tried again at the next.
const FormatModule &formatModule()
{
    static const FormatModule &module = loadFormatModule();
    return module;
}

} // namespace

std::span<const FormatReader *const> formatReaders()
{
    return formatModule().readers();
}

void refuseContainer(std::string_view bytes, const std::filesystem::path &file)
{
    formatModule().refuseContainer(bytes, file);
    // The module's refusal always throws.
    Q_UNREACHABLE();
}

} // namespace quorinth
