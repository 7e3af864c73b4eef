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

// The warning's text, without the quotes that some of them come in ("\"PulseAudioService:
// Connection failure: Timeout\""), or an empty string when it is not one of Qt's audio warnings.
// A failed connection comes as a critical message, the others as warnings.
QString qtAudioServerWarning(QtMsgType type, const QMessageLogContext &context, QString text)
{
    const bool defaultCategory = !context.category || std::strcmp(context.category, "default") == 0;
    if (text.size() > 1 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.sliced(1, text.size() - 2);
    const bool warning = type == QtWarningMsg || type == QtCriticalMsg;
    if (!warning || !defaultCategory || !text.startsWith(u"PulseAudioService:"))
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
