// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuePlayer.h"

#include "CueFileLookup.h"
#include "QtAudioWarningFilter.h"
#include "WaveFileCheck.h"

#include <QAudioDevice>
#include <QDir>
#include <QLoggingCategory>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace quorinth
{
namespace
{

Q_LOGGING_CATEGORY(lcSound, "quorinth.sound")

} // namespace

CuePlayer::CuePlayer(std::filesystem::path contentDirectory)
    : contentDirectory_(std::move(contentDirectory))
{
}

CuePlayer::~CuePlayer() = default;

void CuePlayer::PlaySoundCue(const std::string &fileName)
{
    if (!bound_)
        bind();
    if (!hasOutput_)
        return;
    // Cuts off the cue still playing.
    playing_.reset();
    const QSoundEffect *cue = loadedCue(fileName);
    if (!cue)
        return;
    // Qt 6.4 shrinks a QSoundEffect's audio buffer each time it plays it, until about the fifth
    // play stalls; a fresh one on the samples already in memory plays like the first, from the
    // start.
    playing_ = std::make_unique<QSoundEffect>();
    playing_->setSource(cue->source());
    playing_->play();
}

void CuePlayer::bind()
{
    bound_ = true;
    QString serverWarning;
    {
        const QtAudioWarningFilter filter;
        hasOutput_ = !QMediaDevices::defaultAudioOutput().isNull();
        serverWarning = filter.firstHeldBack();
    }
    if (!hasOutput_) {
        const QString reason =
            serverWarning.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(serverWarning);
        qCWarning(lcSound, "No sound cues: found no audio output%s", qUtf8Printable(reason));
        return;
    }
    for (const char *name : {kRightCue, kWrongCue, kResetCue, kToggleCue})
        loadedCue(name);
}

const QSoundEffect *CuePlayer::loadedCue(const std::string &fileName)
{
    const auto known = loaded_.find(fileName);
    if (known != loaded_.end())
        return known->second.get();

    const QString name = QString::fromStdString(fileName);
    const QString contentDirectory = QString::fromStdString(contentDirectory_.string());
    const QString path = findCueFile(name, {contentDirectory, QDir::currentPath()});
    std::unique_ptr<QSoundEffect> loaded;
    if (path.isEmpty()) {
        qCWarning(lcSound, "No sound for %s: no such file in %s or %s", qUtf8Printable(name),
                  qUtf8Printable(QDir::toNativeSeparators(contentDirectory)),
                  qUtf8Printable(QDir::toNativeSeparators(QDir::currentPath())));
    } else if (!isPlayableWave(path)) {
        qCWarning(lcSound, "No sound for %s: %s is not a whole WAV file that Qt can play",
                  qUtf8Printable(name), qUtf8Printable(QDir::toNativeSeparators(path)));
    } else {
        loaded = std::make_unique<QSoundEffect>();
        loaded->setSource(QUrl::fromLocalFile(path));
    }
    return loaded_.emplace(fileName, std::move(loaded)).first->second.get();
}

} // namespace quorinth
