// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/EscapedLogMessages.h"

#include "text/PrintableText.h"

#include <QString>
#include <QtGlobal>

namespace quorinth
{
namespace
{

// Qt's handler is a plain function, so the one it passes messages on to lives here.
QtMessageHandler previousHandler = nullptr;

void escapeMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    previousHandler(type, context, QString::fromStdString(printableText(text.toStdString())));
}

} // namespace

void escapeLogMessages()
{
    // Qt returns its default handler when none was installed, never null.
    previousHandler = qInstallMessageHandler(escapeMessage);
}

} // namespace quorinth
