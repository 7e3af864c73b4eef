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
    // Cuts off the cue still playing; stopped, the same cue starts over from its beginning.
    if (playing_)
        playing_->stop();
    playing_ = effect(fileName);
    if (playing_)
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
        effect(name);
}

QSoundEffect *CuePlayer::effect(const std::string &fileName)
{
    const auto known = effects_.find(fileName);
    if (known != effects_.end())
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
    return effects_.emplace(fileName, std::move(loaded)).first->second.get();
}

} // namespace quorinth
