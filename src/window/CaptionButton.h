// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace quorinth
{

// A push button whose caption reads back exactly as it was written. QPushButton takes "&" as a
// shortcut marker and would hide it ("Tom & Jerry" would show "Tom  Jerry"); the answer check
// compares captions byte for byte, so the caption is kept as given and shown with "&" escaped.
class CaptionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit CaptionButton(const QString &caption, QWidget *parent = nullptr);

    void setCaption(const QString &caption);
    QString caption() const { return caption_; }

private:
    QString caption_;
};

} // namespace quorinth
