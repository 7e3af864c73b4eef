// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtAudioWarningFilter.h"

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

bool isQtAudioServerWarning(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    const bool defaultCategory = !context.category || std::strcmp(context.category, "default") == 0;
    return type == QtWarningMsg && defaultCategory && text.startsWith(u"PulseAudioService:");
}

void filterMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (isQtAudioServerWarning(type, context, text)) {
        const QMutexLocker locker(&heldBackLock);
        if (heldBack.isEmpty())
            heldBack = text;
        return;
    }
    if (previousHandler)
        previousHandler(type, context, text);
}

} // namespace

QtAudioWarningFilter::QtAudioWarningFilter()
{
    heldBack.clear();
    previousHandler = qInstallMessageHandler(filterMessage);
}

QtAudioWarningFilter::~QtAudioWarningFilter()
{
    qInstallMessageHandler(previousHandler);
}

QString QtAudioWarningFilter::firstHeldBack() const
{
    const QMutexLocker locker(&heldBackLock);
    return heldBack;
}

} // namespace quorinth
