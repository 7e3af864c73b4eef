// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ListOpening.h"

#include "app/FolderOfLists.h"
#include "app/GameInPlay.h"
#include "app/OpenedFile.h"
#include "content/ContentFileName.h"
#include "content/ContentLimits.h"
#include "formats/FormatTable.h"
#include "text/Ascii.h"
#include "window/ErrorReport.h"
#include "window/Form1.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QScopedValueRollback>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace quorinth
{

namespace
{

// QFile::encodeName gives the bytes the file system uses for the name, the reverse of the
// QFile::decodeName that hands lastFolder_ to the file dialog, so a name from Qt keeps naming the
// same file.
std::filesystem::path pathOf(const QString &name)
{
    return QFile::encodeName(name).toStdString();
}

// The one local file or folder dragged, if that is what data holds.
std::optional<std::filesystem::path> draggedPath(const QMimeData *data)
{
    // Several items, or one that is not a local file such as a web link, give nothing, and the
    // drag is refused.
    if (!data || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return std::nullopt;
    return pathOf(data->urls().front().toLocalFile());
}

bool isContentFileName(const std::filesystem::path &file)
{
    // Lowered first, so a name that differs from a content file name only in ASCII letter case
    // still matches it.
    const std::string name = asciiLowered(file.filename().string());
    return std::ranges::any_of(
        std::initializer_list<const char *>{kFirstNamesFile, kSecondNamesFile, kFirstPairsFile,
                                            kSecondPairsFile},
        [&name](const char *contentFile) { return name == contentFile; });
}

bool holdsContent(const std::filesystem::path &directory)
{
    std::error_code unused;
    // Only the first names file is looked for; an error while looking counts as its absence.
    return std::filesystem::exists(contentFilePath(directory, kFirstNamesFile), unused);
}

} // namespace

ListOpening::ListOpening(Form1 &form, GameInPlay &game)
    : QObject(&form)
    , form_(form)
    , game_(game)
    , openAction_(new QAction(tr("&Open a list…"), this))
    , changeAction_(new QAction(tr("&Change how this list is read…"), this))
    , lastFolder_(game.content().list ? game.content().list->parent_path()
                                      : pathOf(QDir::homePath()))
{
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    changeAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O));
    // A content folder in play has no list whose reading could change, so the action starts greyed
    // out.
    changeAction_->setEnabled(game.content().list.has_value());
    form.addAction(openAction_);
    form.addAction(changeAction_);
    // Queued, so the request runs from the event loop after the menu or shortcut that raised it
    // has returned.
    connect(openAction_, &QAction::triggered, this, &ListOpening::chooseAndOpen,
            Qt::QueuedConnection);
    connect(changeAction_, &QAction::triggered, this, &ListOpening::changeHowListIsRead,
            Qt::QueuedConnection);
    form.setAcceptDrops(true);
    form.installEventFilter(this);
}

bool ListOpening::eventFilter(QObject *watched, QEvent *event)
{
    // A request a control of the window left to it, from the mouse or the keyboard's Menu key.
    if (event->type() == QEvent::ContextMenu) {
        const auto *request = static_cast<QContextMenuEvent *>(event);
        showContextMenu(request->globalPos(), request->reason() == QContextMenuEvent::Keyboard);
        // Consumed here, so the form does not handle the request a second time.
        return true;
    }
    if (event->type() != QEvent::DragEnter && event->type() != QEvent::DragMove &&
        event->type() != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto *drop = static_cast<QDropEvent *>(event);
    const std::optional<std::filesystem::path> path = draggedPath(drop->mimeData());
    // Enter, move and drop are all ignored alike, so the cursor shows from the start that nothing
    // can be dropped.
    if (!path || opening_) {
        drop->ignore();
        return true;
    }
    drop->acceptProposedAction();
    // The drag's source waits for the drop to end: the file opens after it has.
    if (event->type() == QEvent::Drop)
        QTimer::singleShot(0, this, [this, dropped = *path] { open(dropped); });
    return true;
}

void ListOpening::showContextMenu(const QPoint &position, bool fromKeyboard)
{
    QMenu menu(&form_);
    menu.setAccessibleName(tr("Lists"));
    menu.addAction(openAction_);
    menu.addAction(changeAction_);
    // From the keyboard, the first entry is chosen at once, and so a screen reader says it.
    if (fromKeyboard)
        QTimer::singleShot(0, &menu, [&menu, this] { menu.setActiveAction(openAction_); });
    menu.exec(position);
}

void ListOpening::chooseAndOpen()
{
    // Dialogs run nested event loops, so a drop or shortcut can arrive while one opening is under
    // way; this guard refuses it.
    if (opening_)
        return;
    // Resets opening_ on every way out, including an exception.
    const QScopedValueRollback opening(opening_, true);
    QStringList filters;
    for (const std::string &filter : fileDialogFilters([](const std::string &name) {
             return QCoreApplication::translate("quorinth::FormatTable", name.c_str())
                 .toStdString();
         }))
        filters << QString::fromStdString(filter);
    // A content folder is chosen by its first file.
    filters << tr("Content folder (%1)").arg(QString::fromLatin1(kFirstNamesFile));
    // The filters are joined with ";;", the separator Qt's file dialog expects.
    const QString chosen = QFileDialog::getOpenFileName(
        &form_, tr("Open a list"), QFile::decodeName(lastFolder_.c_str()), filters.join(";;"));
    // An empty name means she cancelled, and the game is left as it was.
    if (!chosen.isEmpty())
        openPath(pathOf(chosen));
}

void ListOpening::changeHowListIsRead()
{
    // A copy, so the path stays valid whatever the game's content becomes during the preview.
    const std::optional<std::filesystem::path> list = game_.content().list;
    if (opening_ || !list)
        return;
    const QScopedValueRollback opening(opening_, true);
    // The preview starts from the choices the list in play was read with.
    play(importPreviewed(*list, game_.content().choices, &form_), *list);
}

void ListOpening::open(const std::filesystem::path &path)
{
    if (opening_)
        return;
    const QScopedValueRollback opening(opening_, true);
    openPath(path);
}

// The order matters: "lesson/data1.txt" in a folder that holds its first names file plays "lesson"
// as content, while "notes.csv" is read as a list.
void ListOpening::openPath(const std::filesystem::path &path)
{
    std::error_code notAFolder;
    // An error while checking counts as not a folder, and the path is then tried as a file.
    if (std::filesystem::is_directory(path, notAFolder))
        openFolder(path);
    else if (isContentFileName(path) && holdsContent(path.parent_path()))
        replaceGame({path.parent_path(), std::nullopt, {}});
    else
        openList(path);
}

void ListOpening::openFolder(const std::filesystem::path &directory)
{
    const std::vector<std::filesystem::path> lists = listsToOpen(directory);
    if (lists.empty())
        return replaceGame({directory, std::nullopt, {}});
    if (lists.size() == 1)
        return openList(lists.front());
    if (const auto chosen = chooseList(directory, lists, &form_))
        openList(*chosen);
}

void ListOpening::openList(const std::filesystem::path &file)
{
    play(importList(file, std::nullopt, &form_), file);
}

void ListOpening::play(const ListImport &list, const std::filesystem::path &file)
{
    // No refusal and no folder means she cancelled, and nothing changes.
    if (!list.refusal.empty())
        reportError(&form_, list.refusal);
    else if (list.directory)
        replaceGame({*list.directory, file, list.choices});
}

void ListOpening::replaceGame(const PlayedContent &content)
{
    // A replacement the game refuses leaves lastFolder_ and the action as they were.
    if (!game_.replace(content))
        return;
    // "/home/t/lists/words.csv" sets "/home/t/lists"; a content folder "/home/t/lesson" sets
    // "/home/t", so the dialog shows that folder among its neighbours.
    lastFolder_ = content.list ? content.list->parent_path() : content.directory.parent_path();
    changeAction_->setEnabled(content.list.has_value());
}

} // namespace quorinth
