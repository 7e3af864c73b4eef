// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/SoundCues.h"
#include "engine/WindowOps.h"
#include "window/ClickAnnouncer.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class QStyle;

namespace quorinth
{

class CaptionButton;
class CueMark;
class FocusMark;
class TextBox;

// The game's one window: the clue box Text1, the score box Text2, the set toggle Command3,
// "Reset" (Command2) and the 36 name buttons Command1(1..36), laid out as designed and fixed in
// size. It implements the engine's window operations and reports clicks as signals; it holds no
// game logic.
class Form1 : public QWidget, public WindowOps
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Window operations. An index outside 1 to 36 throws RuntimeError.
    void setNameCaption(std::int16_t index, const std::string &caption) override;
    std::string nameCaption(std::int16_t index) const override;
    void setNameEnabled(std::int16_t index, bool enabled) override;
    std::string toggleCaption() const override;
    void setToggleCaption(const std::string &caption) override;
    void setClueText(const std::string &text) override;
    void setScoreText(const std::string &text) override;

    // Shows what cue stands for, for a moment, where the player looks: on the name button last
    // clicked for an answer, on the clue box for Reset and the set toggle (see CueMark). For a
    // player who cannot hear the cues; it changes nothing else.
    void showVisualCue(SoundCue cue);

    // Runs handlers that another window started as it closed (the summary's "Play the missed
    // clues") as a click of this window's: a screen reader hears what they wrote once this window
    // has the keyboard back. A new round from the keyboard starts on the board, as after Reset.
    void runAsClick(const std::function<void()> &handlers)
    {
        announcer_.clickFromElsewhere([this, handlers] {
            handlers();
            focusFirstNameAfterKeys();
        });
    }

    // Sends the focus to the first name button when the keyboard is in use (FocusMark), so that a
    // player on the keyboard who starts a new round lands on the board; after a mouse click the
    // focus stays where it is. Reset and the set toggle call it once their click is handled.
    void focusFirstNameAfterKeys();

    // Greys the set toggle out, for content with no other set to switch to, and gives why as its
    // accessible description, for a player who cannot see it greyed.
    void disableToggle(const QString &why);

    // Whether caption fits on a name button without being cut off.
    bool nameFitsButton(const QString &caption) const;
    // Whether text shows whole in the clue box Text1, wrapped at its width into the lines its
    // height holds.
    bool clueFitsBox(const QString &text) const;

    TextBox *Text1() const { return text1_; }
    TextBox *Text2() const { return text2_; }
    CaptionButton *Command1(int index) const;
    CaptionButton *Command2() const { return command2_; }
    CaptionButton *Command3() const { return command3_; }

    void setVisible(bool visible) override;

protected:
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

signals:
    void nameClicked(std::int16_t index);
    void resetClicked();
    void toggleClicked();

private:
    void createTextBoxes();
    void createButtons();
    void setTabOrder();
    void createShortcuts();
    // The controls in their rows from top to bottom, for the arrow keys.
    std::vector<std::vector<QWidget *>> controlRows() const;
    void centreOnScreen();

    // The controls keep the designed look whatever style the player's desktop has.
    QStyle *controlStyle_;
    TextBox *text1_ = nullptr;
    TextBox *text2_ = nullptr;
    CaptionButton *command3_ = nullptr;
    CaptionButton *command2_ = nullptr;
    std::array<CaptionButton *, kNameCount> command1_{};
    ClickAnnouncer announcer_{*this};
    CueMark *cueMark_ = nullptr;
    FocusMark *focusMark_ = nullptr;
    // The answer's button, for a cue whose sound turns out to be missing after the click.
    CaptionButton *lastClickedName_ = nullptr;
    bool centred_ = false;
    // The window manager's frame is known only once the window is shown; then the window is
    // centred again with it, once, so that a player's later move stays.
    bool centredWithFrame_ = false;
};

} // namespace quorinth
