// SPDX-License-Identifier: GPL-3.0-or-later
#include "ErrorReport.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace quorinth
{

void reportError(QWidget *parent, const QString &message)
{
    // The line goes to stderr and is flushed first, so it is out even while the modal box waits or
    // if the program ends.
    std::fprintf(stderr, "quorinth: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    const QString platform = QGuiApplication::platformName();
    // On these platforms no window can be seen, so exec would wait for a click that can never
    // come.
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorinth"), message, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace quorinth
