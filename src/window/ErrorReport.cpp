// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/ErrorReport.h"

#include "text/PrintableText.h"

#include <QGuiApplication>
#include <QMessageBox>

#include <cstdio>

namespace quorinth
{

void reportError(QWidget *parent, const std::string &message)
{
    const std::string printable = printableText(message);
    std::fprintf(stderr, "quorinth: %s\n", printable.c_str());
    std::fflush(stderr);
    if (!windowsCanBeSeen())
        return;
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quorinth"),
                    QString::fromStdString(printable), QMessageBox::Ok, parent);
    // A name like "<img src=...>" is text to show, not markup to follow.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool windowsCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace quorinth
