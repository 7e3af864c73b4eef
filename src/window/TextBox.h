// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

#include <algorithm>

class QTextLayout;

namespace quorinth
{

// A read-only text box: plain text in a sunken box on the palette's Base colour, drawn in its Text
// colour, optionally wrapped at word boundaries. The player cannot change it but reaches it with
// Tab, selects with the mouse or Shift and the arrow keys, and copies with Ctrl+C. Screen readers
// find it by its name and read it as read-only text (AccessibleTextBox). It draws its text itself:
// Qt's text widgets (and QLabel once it takes the focus) lay text out while they are being built,
// which would load every font before the window first appears.
class TextBox : public QFrame
{
    Q_OBJECT

public:
    TextBox(const QString &accessibleName, Qt::Alignment alignment, bool wordWrap,
            QWidget *parent = nullptr);

    // Replaces the whole text, exactly as given (no markup, no mnemonics), and clears the
    // selection.
    void setText(const QString &text);
    QString text() const { return text_; }
    Qt::Alignment alignment() const { return alignment_; }
    bool wordWrap() const { return wordWrap_; }

    // Positions count UTF-16 code units from the start of the text. The selection runs from the
    // anchor to the cursor; the cursor is never drawn, so that the box looks as it always did.
    int cursorPosition() const { return cursor_; }
    int selectionStart() const { return std::min(anchor_, cursor_); }
    int selectionEnd() const { return std::max(anchor_, cursor_); }
    QString selectedText() const;
    // Positions outside the text are clamped to it.
    void setSelection(int anchor, int cursor);

    // Where the character at position is drawn, in the box's coordinates; and the position nearest
    // to point. Both lay the text out as paintEvent() draws it.
    QRect characterRect(int position) const;
    int positionAt(QPoint point) const;

    bool hasHeightForWidth() const override { return wordWrap_; }
    // The height the whole text needs at this width, frame included.
    int heightForWidth(int width) const override;
    // Whether text, set in this box at its present size, would show whole: no line cut off at the
    // bottom, no word past the sides.
    bool showsWhole(const QString &text) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int textFlags() const;
    QRect textRect(const QRect &contents) const;
    // Lays the text out line by line exactly as QPainter::drawText() does with textFlags(), and
    // returns where the layout's origin goes in the box.
    QPointF layOut(QTextLayout &layout) const;
    void paintSelection(QPainter &painter) const;

    QString text_;
    Qt::Alignment alignment_;
    bool wordWrap_;
    int anchor_ = 0;
    int cursor_ = 0;
};

} // namespace quorinth
