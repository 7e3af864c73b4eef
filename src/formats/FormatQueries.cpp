// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTable.h"

#include "text/Ascii.h"

#include <algorithm>
#include <optional>

namespace quorinth
{

const FormatReader *recognisingReader(const SourceInput &input, bool binary)
{
    for (const FormatReader *reader : formatReaders()) {
        if ((reader->info().input == FormatInput::Bytes) == binary && reader->recognises(input))
            return reader;
    }
    return nullptr;
}

bool namesAList(const std::filesystem::path &file, const std::function<std::string()> &readHead)
{
    std::string extension = asciiLowered(file.extension().string());
    if (extension.empty())
        return false;
    extension.erase(0, 1);
    const auto has = [&extension](const std::vector<std::string> &extensions) {
        return std::ranges::find(extensions, extension) != extensions.end();
    };
    if (std::ranges::any_of(formatReaders(), [&has](const FormatReader *reader) {
            return has(reader->info().extensions);
        }))
        return true;
    std::optional<std::string> head;
    return std::ranges::any_of(formatReaders(), [&](const FormatReader *reader) {
        if (!has(reader->info().sharedExtensions))
            return false;
        if (!head)
            head = readHead();
        return reader->recognises({file, *head, *head});
    });
}

std::vector<std::string> formatMimeTypes()
{
    std::vector<std::string> types;
    for (const FormatReader *reader : formatReaders()) {
        for (const std::string &type : reader->info().mimeTypes) {
            if (std::ranges::find(types, type) == types.end())
                types.push_back(type);
        }
    }
    return types;
}

std::string formatsListed(const std::function<std::string(const std::string &name)> &shownName)
{
    std::string listed;
    for (const FormatReader *reader : formatReaders()) {
        const FormatInfo &info = reader->info();
        listed += (listed.empty() ? "" : ", ") + (shownName ? shownName(info.name) : info.name);
        std::string extensions;
        for (const std::string &extension : info.extensions)
            extensions += (extensions.empty() ? "." : ", .") + extension;
        if (!extensions.empty())
            listed += " (" + extensions + ")";
    }
    return listed;
}

} // namespace quorinth
