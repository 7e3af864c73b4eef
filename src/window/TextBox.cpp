// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>

#include <climits>

namespace quorinth
{
namespace
{

// Room between the frame and the text, in pixels: two lines of the clue box's font need all but
// two of its pixels, and the focus rectangle runs between frame and text.
constexpr int kSidePadding = 3;
constexpr int kTopPadding = 2;

// Screen readers treat a text box as text to read, not as an empty pane.
QAccessibleInterface *accessibleTextBox(const QString &className, QObject *object)
{
    if (className == QLatin1String("quorinth::TextBox") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StaticText);
    return nullptr;
}

} // namespace

TextBox::TextBox(const QString &accessibleName, Qt::Alignment alignment, bool wordWrap,
                 QWidget *parent)
    : QFrame(parent)
    , alignment_(alignment)
    , wordWrap_(wordWrap)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(accessibleTextBox);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAccessibleName(accessibleName);
}

void TextBox::setText(const QString &text)
{
    text_ = text;
    setAccessibleDescription(text);
    update();
}

int TextBox::textFlags() const
{
    return static_cast<int>(alignment_) | (wordWrap_ ? Qt::TextWordWrap : 0);
}

QRect TextBox::textRect(const QRect &contents) const
{
    return contents.adjusted(kSidePadding, kTopPadding, -kSidePadding, -kTopPadding);
}

int TextBox::heightForWidth(int width) const
{
    const int frame = 2 * frameWidth();
    const QRect available = textRect(QRect(0, 0, width - frame, INT_MAX / 2));
    return fontMetrics().boundingRect(available, textFlags(), text_).height() + frame +
           2 * kTopPadding;
}

bool TextBox::showsWhole(const QString &text) const
{
    const QRect available = textRect(contentsRect());
    const QRect needed = fontMetrics().boundingRect(available, textFlags(), text);
    return needed.height() <= available.height() && needed.width() <= available.width();
}

void TextBox::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(textRect(contentsRect()), textFlags(), text_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = contentsRect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace quorinth
