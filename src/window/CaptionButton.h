// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace quorinth
{

// A push button whose caption reads back exactly as it was written. QPushButton takes "&" as a
// shortcut marker and would hide it ("Tom & Jerry" would show "Tom  Jerry"); the answer check
// compares captions byte for byte, so the caption is kept as given and shown with "&" escaped.
// Enter and Return press it as Space does, as players of Windows programs and screen reader users
// expect.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CaptionButton(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString caption_;
};

} // namespace quorinth
