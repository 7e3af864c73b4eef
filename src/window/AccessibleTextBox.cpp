// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/AccessibleTextBox.h"

#include "window/TextBox.h"

namespace quorinth
{

// The role given to the base is EditableText, even though state() marks the box read-only.
AccessibleTextBox::AccessibleTextBox(TextBox *box)
    : QAccessibleWidget(box, QAccessible::EditableText)
{
}

QAccessibleInterface *AccessibleTextBox::create(const QString &className, QObject *object)
{
    // The static_cast rests on the class-name check. Returning nullptr leaves every other class to
    // the other installed factories.
    if (className == QLatin1String("quorinth::TextBox") && object)
        return new AccessibleTextBox(static_cast<TextBox *>(object));
    return nullptr;
}

TextBox *AccessibleTextBox::box() const
{
    return static_cast<TextBox *>(widget());
}

QAccessible::State AccessibleTextBox::state() const
{
    // The widget's own state (focus, visibility) is kept. Only the text flags are overridden, so
    // the box reads as read-only text that can still be selected.
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    state.multiLine = box()->wordWrap();
    return state;
}

void *AccessibleTextBox::interface_cast(QAccessible::InterfaceType type)
{
    // Served by this object itself; the cast adjusts the pointer to the QAccessibleTextInterface
    // base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

void AccessibleTextBox::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    // The box holds at most one selection. An empty one (start equal to end) counts as none, so
    // index 0 then reports 0 and 0.
    if (selectionIndex == 0 && selectionCount() == 1) {
        *startOffset = box()->selectionStart();
        *endOffset = box()->selectionEnd();
    }
}

int AccessibleTextBox::selectionCount() const
{
    return box()->selectionStart() == box()->selectionEnd() ? 0 : 1;
}

void AccessibleTextBox::addSelection(int startOffset, int endOffset)
{
    // Replaces any existing selection, since there is only one.
    box()->setSelection(startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex)
{
    // Collapses the selection at the cursor, so selectionCount() becomes 0.
    if (selectionIndex == 0)
        box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
}

void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset);
}

int AccessibleTextBox::cursorPosition() const
{
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position)
{
    // The cursor moves by way of an empty selection at position.
    box()->setSelection(position, position);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const
{
    // Offsets, like characterCount(), are in QString UTF-16 units.
    return box()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const
{
    return static_cast<int>(box()->text().size());
}

QRect AccessibleTextBox::characterRect(int offset) const
{
    const QRect local = box()->characterRect(offset);
    // The rect is given in box coordinates and moved to the screen. A null rect, for an offset
    // with no character, is passed on as it is, so it stays null.
    return local.isNull() ? local : local.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleTextBox::offsetAtPoint(const QPoint &point) const
{
    const QPoint local = box()->mapFromGlobal(point);
    // Points outside the box give -1.
    return box()->rect().contains(local) ? box()->positionAt(local) : -1;
}

QString AccessibleTextBox::attributes(int offset, int *startOffset, int *endOffset) const
{
    // One font and colour throughout: a single run with no attributes of its own.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace quorinth
