// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/QtAudioWarningFilter.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <cstring>

namespace quorinth
{
namespace
{

// Qt's handler is a plain function, so what it needs lives here. Other threads may log while the
// filter is installed, hence the lock.
QMutex heldBackLock;
QString heldBack;
QtMessageHandler previousHandler = nullptr;
// Filters alive: installed by the first, which clears what was held back, and removed by the last.
// Were a second installed over the first, it would hand every message back to itself.
int filtersAlive = 0;

// The warning's text, without the quotes that some of them come in ("\"PulseAudioService:
// Connection failure: Timeout\""), or an empty string when it is not one of Qt's audio warnings.
// A failed connection comes as a critical message, the others as warnings.
QString qtAudioServerWarning(QtMsgType type, const QMessageLogContext &context, QString text)
{
    const bool defaultCategory = !context.category || std::strcmp(context.category, "default") == 0;
    if (text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1, text.size() - 2);
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    const bool fromQtAudio =
        text.startsWith(u"PulseAudioService:") || text.startsWith(u"Stream error:");
    if (!warning || !defaultCategory || !fromQtAudio)
        return {};
    return text;
}

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const QString warning = qtAudioServerWarning(type, context, text);
    if (!warning.isEmpty()) {
        const QMutexLocker locker(&heldBackLock);
        if (heldBack.isEmpty())
            heldBack = warning;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

QtAudioWarningFilter::QtAudioWarningFilter()
{
    const QMutexLocker locker(&heldBackLock);
    if (filtersAlive++ > 0)
        return;
    heldBack.clear();
    previousHandler = qInstallMessageHandler(filterMessage);
}

QtAudioWarningFilter::~QtAudioWarningFilter()
{
    const QMutexLocker locker(&heldBackLock);
    if (--filtersAlive == 0)
        qInstallMessageHandler(previousHandler);
}

QString QtAudioWarningFilter::firstHeldBack() const
{
    const QMutexLocker locker(&heldBackLock);
    return heldBack;
}

} // namespace quorinth
