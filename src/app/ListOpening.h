// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <filesystem>

class QAction;
class QMimeData;

namespace quorinth
{

class Form1;
class GameInPlay;
struct ListImport;
struct PlayedContent;

// The teacher's ways from the game to another list, none of them a control on the window: Ctrl+O
// and "Open a list…" in the window's context menu open the desktop's file dialog; a file or
// folder dropped on the window opens as if chosen there; Ctrl+Shift+O and "Change how this list
// is read…" bring back the preview of the list in play, greyed out while the game plays a
// content folder. What she opens plays in place of the game only once it is read and accepted
// (see GameInPlay::replace); cancelling at any step leaves the game as it was. Each request runs
// from the event loop, once the menu or the drag that made it has ended.
class ListOpening : public QObject
{
    Q_OBJECT

public:
    // Both must outlive it.
    ListOpening(Form1 &form, GameInPlay &game);

    // Opens path as the file dialog's choice: a folder as content, or, when it holds lists and no
    // content, the one list or the one she picks of them; a content file ("data1.txt" to
    // "data4.txt") of a folder with content as that folder; any other file as a list, as the
    // command line opens it. Does nothing while another opening is under way.
    void open(const std::filesystem::path &path);

    QAction *openAction() const { return openAction_; }
    QAction *changeAction() const { return changeAction_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void chooseAndOpen();
    void changeHowListIsRead();
    void showContextMenu(const QPoint &position, bool fromKeyboard);
    void openPath(const std::filesystem::path &path);
    void openFolder(const std::filesystem::path &directory);
    void openList(const std::filesystem::path &file);
    void play(const ListImport &list, const std::filesystem::path &file);
    void replaceGame(const PlayedContent &content);

    Form1 &form_;
    GameInPlay &game_;
    QAction *openAction_;
    QAction *changeAction_;
    // The file dialog starts where the list in play, or the last one opened, was.
    std::filesystem::path lastFolder_;
    bool opening_ = false;
};

} // namespace quorinth
