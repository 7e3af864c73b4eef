// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuePlayer.h"

#include "SoundLog.h"
#include "SoundModule.h"

#include <QEventLoop>
#include <QLibrary>
#include <QThread>

#include <chrono>
#include <utility>

namespace quorinth
{
namespace
{

// Loads the module from the first of moduleDirectories that has it and binds its cues; null when
// there is no sound, which one line says.
std::unique_ptr<AudibleCues> bindCues(const std::filesystem::path &contentDirectory,
                                      const std::vector<std::filesystem::path> &moduleDirectories)
{
    QString errors;
    // The module stays loaded, as Qt's libraries cannot be unloaded safely while the application
    // runs: QLibrary unloads only when asked.
    QLibrary module;
    for (const std::filesystem::path &directory : moduleDirectories) {
        module.setFileName(QString::fromStdString((directory / kSoundModuleName).string()));
        const auto bind = reinterpret_cast<decltype(&QUORINTH_SOUND_MODULE_ENTRY)>(
            module.resolve(QT_STRINGIFY(QUORINTH_SOUND_MODULE_ENTRY)));
        if (bind)
            return std::unique_ptr<AudibleCues>(bind(contentDirectory.c_str()));
        errors += QStringLiteral("; ") + module.errorString();
    }
    qCWarning(lcSound, "No sound cues: cannot load the sound module%s", qUtf8Printable(errors));
    return nullptr;
}

} // namespace

CuePlayer::CuePlayer(std::filesystem::path contentDirectory,
                     std::vector<std::filesystem::path> moduleDirectories)
    : contentDirectory_(std::move(contentDirectory))
    , moduleDirectories_(std::move(moduleDirectories))
{
    bindingWatch_.setInterval(2);
    QObject::connect(&bindingWatch_, &QTimer::timeout, [this] { takeBoundCues(); });
}

CuePlayer::~CuePlayer()
{
    // The cues go on this thread, where they were made.
    cues_.reset();
    if (!soundThread_)
        return;
    soundThread_->quit();
    // A thread still waiting for a silent sound server cannot be stopped, and destroying a running
    // QThread aborts: it goes when it ends, or with the process.
    if (!soundThread_->wait(kLongestWait)) {
        QThread *stillWaiting = soundThread_.release();
        QObject::connect(stillWaiting, &QThread::finished, stillWaiting, &QObject::deleteLater);
    }
}

void CuePlayer::PlaySoundCue(SoundCue cue)
{
    if (!soundThread_)
        startBinding();
    if (binding_.valid()) {
        // A sound system that has kept silent so far will not sound this cue in time either.
        if (toldNoAnswer_)
            tellUnheard(cue);
        waitingCue_ = cue;
        waitingSince_.start();
        takeBoundCues();
        return;
    }
    if (cues_)
        cues_->PlaySoundCue(cue);
    if (!cues_ || !cues_->audible(cue))
        tellUnheard(cue);
}

void CuePlayer::setUnheardCueHandler(std::function<void(SoundCue)> handler)
{
    unheardCueHandler_ = std::move(handler);
}

void CuePlayer::tellUnheard(SoundCue cue)
{
    if (unheardCueHandler_)
        unheardCueHandler_(cue);
}

void CuePlayer::startBinding()
{
    std::promise<std::unique_ptr<AudibleCues>> bound;
    binding_ = bound.get_future();
    // The split is safe because the threads share nothing but the future: the sound thread gets
    // copies of the paths and makes no Qt object that this thread uses but the player it hands
    // over, which holds file names only until its first cue makes its QSoundEffects here, on the
    // GUI thread as Qt requires. Qt's connection to the sound server, made there, then lives on
    // that thread, whose event loop keeps serving it (Qt reconnects through a timer of its own).
    soundThread_.reset(QThread::create([bound = std::move(bound), content = contentDirectory_,
                                        directories = moduleDirectories_]() mutable {
        bound.set_value(bindCues(content, directories));
        QEventLoop servesQtSoundServerConnection;
        servesQtSoundServerConnection.exec();
    }));
    soundThread_->setObjectName(QStringLiteral("quorinth sound"));
    soundThread_->start();
}

void CuePlayer::takeBoundCues()
{
    if (binding_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        bindingWatch_.stop();
        cues_ = binding_.get();
        if (cues_ && waitingCue_)
            cues_->PlaySoundCue(*waitingCue_);
        if (waitingCue_ && !toldNoAnswer_ && (!cues_ || !cues_->audible(*waitingCue_)))
            tellUnheard(*waitingCue_);
        waitingCue_.reset();
        return;
    }
    if (!waitingCue_)
        return;
    if (waitingSince_.elapsed() < kLongestWait) {
        bindingWatch_.start();
        return;
    }
    bindingWatch_.stop();
    if (!toldNoAnswer_)
        tellUnheard(*waitingCue_);
    waitingCue_.reset();
    if (!std::exchange(toldNoAnswer_, true))
        qCWarning(lcSound,
                  "No sound yet: the sound system has not answered within %d ms, so cues "
                  "are silent until it does",
                  kLongestWait);
}

} // namespace quorinth
