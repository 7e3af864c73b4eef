// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace quorinth
{

// A read-only text box: plain text in a sunken box on the palette's Base colour, drawn in its Text
// colour, optionally wrapped at word boundaries. The player cannot change it but reaches it with
// Tab, and a screen reader finds it by its name and reads its text as the description. It draws
// its text itself: Qt's text widgets (and QLabel once it takes the focus) lay text out while they
// are being built, which would load every font before the window first appears.
class TextBox : public QFrame
{
    Q_OBJECT

public:
    TextBox(const QString &accessibleName, Qt::Alignment alignment, bool wordWrap,
            QWidget *parent = nullptr);

    // Replaces the whole text, exactly as given: no markup, no mnemonics.
    void setText(const QString &text);
    QString text() const { return text_; }
    Qt::Alignment alignment() const { return alignment_; }

    bool hasHeightForWidth() const override { return wordWrap_; }
    // The height the whole text needs at this width, frame included.
    int heightForWidth(int width) const override;
    // Whether text, set in this box at its present size, would show whole: no line cut off at the
    // bottom, no word past the sides.
    bool showsWhole(const QString &text) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int textFlags() const;
    QRect textRect(const QRect &contents) const;

    QString text_;
    Qt::Alignment alignment_;
    bool wordWrap_;
};

} // namespace quorinth
