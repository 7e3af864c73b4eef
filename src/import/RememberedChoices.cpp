// SPDX-License-Identifier: GPL-3.0-or-later
#include "RememberedChoices.h"

#include "CachedImport.h"

#include <QSettings>

#include <algorithm>

namespace quorinth
{

namespace
{

QString settingsPath(const std::filesystem::path &file, const std::filesystem::path &root)
{
    // The choices sit beside the file's cache folder, under that folder's path with ".choices"
    // added.
    return QString::fromStdString(cacheFolderOf(file, root).string() + ".choices");
}

} // namespace

RememberedChoices choicesOf(const ImportPreview &preview, const ImportOptions &options)
{
    RememberedChoices choices{options, {}, 0};
    const ImportSource &source = preview.source;
    // The width is the most fields any of the first records has; the title cells are the fields of
    // the record at titleLine, and stay empty when no first record is there or the source has no
    // titles.
    for (const SourceRecord &record : source.firstRecords) {
        choices.width = std::max(choices.width, record.fields.size());
        if (source.titles && record.line == source.titleLine)
            choices.titleCells = record.fields;
    }
    return choices;
}

std::optional<RememberedChoices> rememberedChoices(const std::filesystem::path &file,
                                                   const std::filesystem::path &root)
{
    // Without a root, nothing is read or written.
    if (root.empty())
        return std::nullopt;
    const QSettings settings(settingsPath(file, root), QSettings::IniFormat);
    // rememberChoices writes "width" every time, so a file without it counts as nothing
    // remembered.
    if (settings.status() != QSettings::NoError || !settings.contains("width"))
        return std::nullopt;
    RememberedChoices choices;
    const bool titles = settings.value("titles").toBool();
    // One stored flag sets both skipHeader and noHeader, opposite to each other, so either way the
    // title row is decided.
    choices.options.skipHeader = titles;
    choices.options.noHeader = !titles;
    choices.options.columns =
        ColumnChoice{settings.value("clue").toULongLong(), settings.value("answer").toULongLong()};
    for (const QString &cell : settings.value("titleCells").toStringList())
        choices.titleCells.push_back(cell.toStdString());
    choices.width = settings.value("width").toULongLong();
    return choices;
}

void rememberChoices(const std::filesystem::path &file, const std::filesystem::path &root,
                     const RememberedChoices &choices)
{
    if (root.empty())
        return;
    QSettings settings(settingsPath(file, root), QSettings::IniFormat);
    // When no columns are chosen, a default ColumnChoice is what gets stored.
    const ColumnChoice columns = choices.options.columns.value_or(ColumnChoice{});
    settings.setValue("titles", choices.options.skipHeader);
    settings.setValue("clue", qulonglong{columns.clue});
    settings.setValue("answer", qulonglong{columns.answer});
    QStringList titleCells;
    for (const std::string &cell : choices.titleCells)
        titleCells << QString::fromStdString(cell);
    settings.setValue("titleCells", titleCells);
    settings.setValue("width", qulonglong{choices.width});
}

bool choicesStillFit(const RememberedChoices &choices, const ImportPreview &preview)
{
    // The preview's shape is worked out again under the remembered options; only title cells and
    // width are compared, so the remembered columns hold while the sheet keeps its titles and
    // width.
    const RememberedChoices now = choicesOf(preview, choices.options);
    return now.titleCells == choices.titleCells && now.width == choices.width;
}

} // namespace quorinth
