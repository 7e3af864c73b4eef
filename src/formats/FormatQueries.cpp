// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/FormatTable.h"

#include "text/Ascii.h"
#include "text/Message.h"

#include <algorithm>
#include <optional>

namespace quorinth
{

const FormatReader *recognisingReader(const SourceInput &input, bool binary)
{
    for (const FormatReader *reader : formatReaders()) {
        // Only Bytes readers count as binary, so XML and text readers are both asked when binary
        // is false.
        if ((reader->info().input == FormatInput::Bytes) == binary && reader->recognises(input))
            return reader;
    }
    return nullptr;
}

const FormatReader *listFormatOf(const std::filesystem::path &file,
                                 const std::function<std::string()> &readHead)
{
    // extension() keeps its dot (".XLSX") and is empty without one; lowering lets "LESSON.XLSX"
    // match "xlsx" once the dot is erased.
    std::string extension = asciiLowered(file.extension().string());
    if (extension.empty())
        return nullptr;
    extension.erase(0, 1);
    const auto has = [&extension](const std::vector<std::string> &extensions) {
        return std::ranges::find(extensions, extension) != extensions.end();
    };
    // A reader's own extensions decide by name alone, so "lesson.xlsx" never has its head read.
    for (const FormatReader *reader : formatReaders()) {
        if (has(reader->info().extensions))
            return reader;
    }
    std::optional<std::string> head;
    for (const FormatReader *reader : formatReaders()) {
        if (!has(reader->info().sharedExtensions))
            continue;
        // The head is read at most once, and only when some reader shares the extension, as "txt"
        // is shared by GIFT.
        if (!head)
            head = readHead();
        // The undecoded head serves as both bytes and text, with the encoding left at UTF-8.
        if (reader->recognises({file, *head, *head}))
            return reader;
    }
    return nullptr;
}

bool namesAList(const std::filesystem::path &file, const std::function<std::string()> &readHead)
{
    return listFormatOf(file, readHead) != nullptr;
}

std::vector<std::string> formatMimeTypes()
{
    std::vector<std::string> types;
    for (const FormatReader *reader : formatReaders()) {
        for (const std::string &type : reader->info().mimeTypes) {
            // A type met twice keeps its first place in table order.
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
        // ", " goes only between formats, never before the first.
        listed += (listed.empty() ? "" : ", ") + (shownName ? shownName(info.name) : info.name);
        std::string extensions;
        for (const std::string &extension : info.extensions)
            extensions += (extensions.empty() ? "." : ", .") + extension;
        if (!extensions.empty())
            listed += " (" + extensions + ")";
    }
    return listed;
}

std::vector<std::string>
fileDialogFilters(const std::function<std::string(const std::string &name)> &shownName)
{
    const auto add = [](const std::vector<std::string> &extensions,
                        std::vector<std::string> &into) {
        for (const std::string &extension : extensions) {
            if (std::ranges::find(into, extension) == into.end())
                into.push_back(extension);
        }
    };
    const auto filter = [&shownName](const std::string &named,
                                     const std::vector<std::string> &extensions) {
        std::string name = shownName ? shownName(named) : named;
        // A filter starts a line of the dialog's list.
        if (name[0] >= 'a' && name[0] <= 'z')
            name[0] = static_cast<char>(name[0] - 'a' + 'A');
        std::string patterns;
        for (const std::string &extension : extensions)
            patterns += (patterns.empty() ? "*." : " *.") + extension;
        return name + " (" + patterns + ")";
    };
    std::vector<std::string> all;
    std::vector<std::string> filters;
    for (const FormatReader *reader : formatReaders()) {
        std::vector<std::string> own;
        add(reader->info().extensions, own);
        // Own extensions come before shared ones, each once: GIFT gets "*.gift *.txt".
        add(reader->info().sharedExtensions, own);
        add(own, all);
        filters.push_back(filter(reader->info().name, own));
    }
    // The catch-all filter goes first, with every extension of the table once, even one that two
    // readers share.
    filters.insert(filters.begin(),
                   filter(QUORINTH_TEXT("quorinth::FormatTable", "All lists"), all));
    return filters;
}

} // namespace quorinth
