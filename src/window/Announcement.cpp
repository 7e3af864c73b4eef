// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/Announcement.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace quorinth
{

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void announce(QWidget *window, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleAnnouncementEvent event(window, text);
    QAccessible::updateAccessibility(&event);
}

#else

namespace
{

// An object that only assistive technology sees, with no place on the screen: a child, in their
// tree, of the object's QObject parent.
class AccessibleOnly : public QAccessibleObject
{
public:
    AccessibleOnly(QObject *object, QAccessible::Role role, const QString &name)
        : QAccessibleObject(object)
        , role_(role)
        , name_(name)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? name_ : QString();
    }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override { return {}; }

private:
    QAccessible::Role role_;
    QString name_;
};

QObject *accessibleOnly(QObject *parent, QAccessible::Role role, const QString &name = {})
{
    auto *object = new QObject(parent);
    QAccessible::registerAccessibleInterface(new AccessibleOnly(object, role, name));
    return object;
}

} // namespace

void announce(QWidget *, const QString &text)
{
    if (!QAccessible::isActive())
        return;
    // Screen readers say "notification" before a notification's text, but not in a status bar.
    // The bar belongs to the application, not to the window: a screen reader speaks the
    // notification's ancestors first, and a dialog's are its title and every label in it.
    static QPointer<QObject> statusBar;
    if (!statusBar)
        statusBar = accessibleOnly(qApp, QAccessible::StatusBar);
    // A new notification for every announcement: a screen reader asks for the text some time
    // after the notification appeared, and by then one reused for the next announcement would
    // give the next text, spoken twice. The one before goes; if it has not been spoken yet, it
    // is out of date anyway.
    static QPointer<QObject> current;
    delete current;
    current = accessibleOnly(statusBar, QAccessible::Notification, text);
    QAccessibleEvent shown(current, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif

} // namespace quorinth
