// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/TextBox.h"

#include "window/AccessibleTextBox.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTextLayout>

#include <array>
#include <climits>
#include <cmath>

namespace quorinth
{
namespace
{

// Room between the frame and the text, in pixels: two lines of the clue box's font need all but
// two of its pixels, and the focus rectangle runs between frame and text.
constexpr int kSidePadding = 3;
// The same padding is applied below the text as above it.
constexpr int kTopPadding = 2;

// The cursor moves that TextBox knows, each independent of which platform key triggers it.
enum class Move {
    PreviousChar,
    NextChar,
    PreviousWord,
    NextWord,
    StartOfLine,
    EndOfLine,
    PreviousLine,
    NextLine,
    StartOfText,
    EndOfText
};

// Pairs the platform's key for a move with its Shift-style selecting form; both lead to the same
// Move.
struct NavigationKey {
    QKeySequence::StandardKey move;
    QKeySequence::StandardKey select;
    Move to;
};

// The platform's keys for moving the cursor, and for selecting as it moves.
constexpr std::array kNavigationKeys{
    NavigationKey{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
                  Move::PreviousChar},
    NavigationKey{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Move::NextChar},
    NavigationKey{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
                  Move::PreviousWord},
    NavigationKey{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, Move::NextWord},
    NavigationKey{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
                  Move::StartOfLine},
    NavigationKey{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, Move::EndOfLine},
    NavigationKey{QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine,
                  Move::PreviousLine},
    NavigationKey{QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Move::NextLine},
    NavigationKey{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
                  Move::StartOfText},
    NavigationKey{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument,
                  Move::EndOfText},
};

// The cursor position at the end of a laid-out line. For "ab cd" wrapped after "ab ", the first
// line starts at 0 with length 3; position 2 is a blank, so this returns 2 and End stops before
// the blank. The last line always returns its full end.
int lineEnd(const QTextLayout &layout, const QTextLine &line)
{
    const int end = line.textStart() + line.textLength();
    // A line wrapped at a blank holds that blank; past it is the next line's start.
    const bool wrapped = line.lineNumber() + 1 < layout.lineCount();
    return wrapped && layout.text().at(end - 1).isSpace() ? end - 1 : end;
}

// Where a navigation key takes the cursor in text that is laid out.
int cursorAfter(const QTextLayout &layout, int cursor, Move move)
{
    // With an empty layout there is no valid line, so StartOfLine and EndOfLine give 0 and the
    // line moves leave the cursor where it is.
    const QTextLine line = layout.lineForTextPosition(cursor);
    switch (move) {
    case Move::PreviousChar:
        return layout.previousCursorPosition(cursor);
    case Move::NextChar:
        return layout.nextCursorPosition(cursor);
    case Move::PreviousWord:
        return layout.previousCursorPosition(cursor, QTextLayout::SkipWords);
    case Move::NextWord:
        return layout.nextCursorPosition(cursor, QTextLayout::SkipWords);
    case Move::StartOfLine:
        return line.isValid() ? line.textStart() : 0;
    case Move::EndOfLine:
        return line.isValid() ? lineEnd(layout, line) : 0;
    case Move::PreviousLine:
    case Move::NextLine: {
        if (!line.isValid())
            return cursor;
        // Up and Down keep the cursor's x: it is measured on this line, then the nearest position
        // at that x on the other line is taken. Up on the first line and Down on the last line
        // stay put.
        const int other = line.lineNumber() + (move == Move::NextLine ? 1 : -1);
        if (other < 0 || other >= layout.lineCount())
            return cursor;
        return layout.lineAt(other).xToCursor(line.cursorToX(cursor));
    }
    case Move::StartOfText:
        return 0;
    case Move::EndOfText:
        return static_cast<int>(layout.text().size());
    }
    return cursor;
}

} // namespace

TextBox::TextBox(const QString &accessibleName, Qt::Alignment alignment, bool wordWrap,
                 QWidget *parent)
    : QFrame(parent)
    , alignment_(alignment)
    , wordWrap_(wordWrap)
{
    // Registers AccessibleTextBox::create with Qt's accessibility once per process, when the first
    // box is made.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AccessibleTextBox::create);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // The sunken panel frame takes up the border; contentsRect, inside it, is what textRect pads
    // further.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    // Background and text use the Base and Text roles, so colours set on those roles in the
    // palette take effect here.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAccessibleName(accessibleName);
}

void TextBox::setText(const QString &text)
{
    // The old text is kept for the accessibility update. The cursor and selection go back to 0,
    // since old positions may lie past the end of the new text.
    const QString old = text_;
    text_ = text;
    anchor_ = cursor_ = 0;
    update();
    // The event is only built while an assistive technology is listening.
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, old, text_);
        QAccessible::updateAccessibility(&event);
    }
}

QString TextBox::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextBox::setSelection(int anchor, int cursor)
{
    // Both ends are clamped into 0..length; if neither changes, there is no repaint and no event.
    anchor = std::clamp(anchor, 0, static_cast<int>(text_.size()));
    cursor = std::clamp(cursor, 0, static_cast<int>(text_.size()));
    if (anchor == anchor_ && cursor == cursor_)
        return;
    anchor_ = anchor;
    cursor_ = cursor;
    update();
    if (QAccessible::isActive()) {
        QAccessibleTextCursorEvent moved(this, cursor_);
        QAccessible::updateAccessibility(&moved);
        // The cursor event goes first, then the selection's start and end.
        QAccessibleTextSelectionEvent selected(this, selectionStart(), selectionEnd());
        QAccessible::updateAccessibility(&selected);
    }
}

int TextBox::textFlags() const
{
    // The same flags serve drawing, measuring and fitting, so all three agree on alignment and
    // wrapping.
    return static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
}

QRect TextBox::textRect(const QRect &contents) const
{
    return contents.adjusted(kSidePadding, kTopPadding, -kSidePadding, -kTopPadding);
}

QPointF TextBox::layOut(QTextLayout &layout) const
{
    // Lays out the text as drawText would place it and returns the top left of the text. Lines are
    // left-aligned in the layout and shifted here by hand for right or centre alignment.
    const QRectF bounds = textRect(contentsRect());
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    const qreal leading = QFontMetricsF(font(), this).leading();
    // Without wrapping, the line is given a width of 0x01000000 pixels, so it never breaks.
    const qreal lineWidth = wordWrap_ ? bounds.width() : qreal(0x01000000);
    // Starting at -leading puts the first line at 0. Each later line starts one leading below the
    // previous one, rounded up to a whole pixel.
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        height = std::ceil(height + leading);
        qreal x = 0;
        if (alignment_ & Qt::AlignRight)
            x = bounds.width() - line.horizontalAdvance();
        else if (alignment_ & Qt::AlignHCenter)
            x = (bounds.width() - line.horizontalAdvance()) / 2;
        line.setPosition(QPointF(x, height));
        height += line.height();
    }
    layout.endLayout();
    // Vertical alignment shifts the whole block; for example, a 40-pixel box holding 20 pixels of
    // text with AlignVCenter gives y = 10.
    qreal y = 0;
    if (alignment_ & Qt::AlignBottom)
        y = bounds.height() - height;
    else if (alignment_ & Qt::AlignVCenter)
        y = (bounds.height() - height) / 2;
    return bounds.topLeft() + QPointF(0, y);
}

// The character's rectangle in widget coordinates; its width reaches the next position, capped at
// the line's end. A position on no line gives an empty rectangle.
QRect TextBox::characterRect(int position) const
{
    QTextLayout layout(text_, font(), this);
    const QPointF origin = layOut(layout);
    const QTextLine line = layout.lineForTextPosition(position);
    if (!line.isValid())
        return {};
    const qreal left = line.cursorToX(position);
    const qreal right =
        line.cursorToX(std::min(position + 1, line.textStart() + line.textLength()));
    return QRectF(origin + QPointF(left, line.y()), QSizeF(right - left, line.height()))
        .toAlignedRect();
}

// Picks the first line whose bottom lies below the point; a point below all lines falls on the
// last line, and an empty layout gives position 0.
int TextBox::positionAt(QPoint point) const
{
    QTextLayout layout(text_, font(), this);
    const QPointF local = point - layOut(layout);
    if (layout.lineCount() == 0)
        return 0;
    QTextLine line = layout.lineAt(layout.lineCount() - 1);
    for (int i = 0; i < layout.lineCount(); ++i) {
        if (local.y() < layout.lineAt(i).rect().bottom()) {
            line = layout.lineAt(i);
            break;
        }
    }
    return line.xToCursor(local.x());
}

int TextBox::heightForWidth(int width) const
{
    // The frame counts on both sides. The height is unbounded (INT_MAX / 2 leaves room for the
    // padding arithmetic), so only the width limits the wrapping; the paddings above and below are
    // added back.
    const int frame = 2 * frameWidth();
    const QRect available = textRect(QRect(0, 0, width - frame, INT_MAX / 2));
    return fontMetrics().boundingRect(available, textFlags(), text_).height() + frame +
           2 * kTopPadding;
}

// True only when the text's bounding box, measured with the painting flags, fits the padded area
// in both height and width.
bool TextBox::showsWhole(const QString &text) const
{
    const QRect available = textRect(contentsRect());
    const QRect needed = fontMetrics().boundingRect(available, textFlags(), text);
    return needed.height() <= available.height() && needed.width() <= available.width();
}

void TextBox::paintEvent(QPaintEvent *event)
{
    // The frame is painted first, then the text, then any selection over it, and the focus
    // rectangle last, on top.
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect(contentsRect()), textFlags(), text_);
    // As in the platform's own text boxes, a selection shows only while the box has the focus.
    if (hasFocus() && selectionStart() != selectionEnd())
        paintSelection(painter);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus rectangle is inset one pixel inside the frame, in the padding around the text.
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// Paints the selected characters again over the platform's selection colour. The text itself is
// drawn by the same call as the unselected text, so nothing moves when a selection begins.
void TextBox::paintSelection(QPainter &painter) const
{
    QTextLayout layout(text_, font(), this);
    const QPointF origin = layOut(layout);
    // The region gathers one rectangle per line that the selection crosses. min and abs keep the
    // width positive on right-to-left lines, where the end's x is left of the start's.
    QRegion selected;
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const int start = std::max(selectionStart(), line.textStart());
        const int end = std::min(selectionEnd(), line.textStart() + line.textLength());
        if (start >= end)
            continue;
        const qreal left = line.cursorToX(start);
        const qreal right = line.cursorToX(end);
        selected += QRectF(origin + QPointF(std::min(left, right), line.y()),
                           QSizeF(std::abs(right - left), line.height()))
                        .toAlignedRect();
    }
    // Clipping to the text area keeps the highlight out of the padding and the frame.
    selected &= textRect(contentsRect());
    painter.save();
    // The whole text is drawn again in the highlight text colour, clipped, so only the selected
    // glyphs change colour, at the same positions.
    painter.setClipRegion(selected);
    for (const QRect &rect : selected)
        painter.fillRect(rect, palette().color(QPalette::Highlight));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(textRect(contentsRect()), textFlags(), text_);
    painter.restore();
}

void TextBox::keyPressEvent(QKeyEvent *event)
{
    // Copy with nothing selected leaves the clipboard alone, but the key is still taken.
    if (event->matches(QKeySequence::Copy)) {
        if (selectionStart() != selectionEnd())
            QGuiApplication::clipboard()->setText(selectedText());
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        setSelection(0, static_cast<int>(text_.size()));
        return;
    }
    // The selecting form keeps the anchor and moves only the cursor; the plain form moves both,
    // collapsing the selection. For example, with the cursor at 3, Shift+Right selects from the
    // old anchor to 4.
    for (const NavigationKey &navigation : kNavigationKeys) {
        const bool select = event->matches(navigation.select);
        if (select || event->matches(navigation.move)) {
            QTextLayout layout(text_, font(), this);
            // A fresh layout is needed so that line moves see the lines as wrapped at the box's
            // width.
            layOut(layout);
            const int cursor = cursorAfter(layout, cursor_, navigation.to);
            setSelection(select ? anchor_ : cursor, cursor);
            return;
        }
    }
    // Typing, pasting and deleting change nothing.
    QFrame::keyPressEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QFrame::mousePressEvent(event);
    // A click places the cursor; Shift+click extends the selection from the existing anchor.
    const int position = positionAt(event->position().toPoint());
    setSelection(event->modifiers() & Qt::ShiftModifier ? anchor_ : position, position);
}

void TextBox::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging with the left button held extends the selection from the anchor set by the press.
    if (event->buttons() & Qt::LeftButton)
        setSelection(anchor_, positionAt(event->position().toPoint()));
}

void TextBox::mouseReleaseEvent(QMouseEvent *event)
{
    // Releasing the left button after selecting fills the platform's selection clipboard, where
    // there is one; the regular clipboard is left alone.
    QClipboard *clipboard = QGuiApplication::clipboard();
    // On X11 a mouse selection is also offered for pasting with the middle button.
    if (event->button() == Qt::LeftButton && selectionStart() != selectionEnd() &&
        clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

} // namespace quorinth
