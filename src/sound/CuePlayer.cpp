// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuePlayer.h"

#include "PendingCue.h"
#include "SoundLog.h"
#include "SoundModule.h"

#include <QEventLoop>
#include <QLibrary>
#include <QThread>

#include <chrono>
#include <system_error>
#include <utility>

namespace quorinth
{

// What belongs to the sound thread: the cues bound there, and the newest cue asked for. Posted
// calls on it run there.
class SoundThreadCues : public QObject
{
public:
    PendingCue pending;
    // Null until bound, and for good when there is no sound.
    std::unique_ptr<SoundCues> cues;
};

namespace
{

constexpr std::chrono::milliseconds kLongestWaitTime{CuePlayer::kLongestWait};

// Loads the module from the first of moduleDirectories that has it and binds the cues of
// cueDirectories; null when there is no sound, which one line says.
std::unique_ptr<SoundCues> bindCues(const std::vector<std::filesystem::path> &cueDirectories,
                                    const std::vector<std::filesystem::path> &moduleDirectories)
{
    std::vector<const char *> directories;
    for (const std::filesystem::path &directory : cueDirectories)
        directories.push_back(directory.c_str());
    directories.push_back(nullptr);
    QString errors;
    // The module stays loaded, as Qt's libraries cannot be unloaded safely while the application
    // runs: QLibrary unloads only when asked.
    QLibrary module;
    for (const std::filesystem::path &directory : moduleDirectories) {
        module.setFileName(QString::fromStdString((directory / kSoundModuleName).string()));
        const auto bind = reinterpret_cast<decltype(&QUORINTH_SOUND_MODULE_ENTRY)>(
            module.resolve(QT_STRINGIFY(QUORINTH_SOUND_MODULE_ENTRY)));
        if (bind)
            return std::unique_ptr<SoundCues>(bind(directories.data()));
        errors += QStringLiteral("; ") + module.errorString();
    }
    qCWarning(lcSound, "No sound cues: cannot load the sound module%s", qUtf8Printable(errors));
    return nullptr;
}

} // namespace

CuePlayer::CuePlayer(std::filesystem::path contentDirectory,
                     std::vector<std::filesystem::path> moduleDirectories,
                     std::vector<std::filesystem::path> installedCueDirectories)
    : contentDirectory_(std::move(contentDirectory))
    , moduleDirectories_(std::move(moduleDirectories))
    , installedCueDirectories_(std::move(installedCueDirectories))
{
    answerWatch_.setSingleShot(true);
    answerWatch_.setTimerType(Qt::PreciseTimer);
    answerWatch_.setInterval(kLongestWait);
    QObject::connect(&answerWatch_, &QTimer::timeout, [this] { checkAnswer(); });
}

CuePlayer::~CuePlayer()
{
    if (!soundThread_)
        return;
    soundThread_->quit();
    // A thread still waiting for the sound server cannot be stopped, and destroying a running
    // QThread aborts: it goes when it ends, or with the process.
    if (!soundThread_->wait(kLongestWait)) {
        QThread *stillWaiting = soundThread_.release();
        QObject::connect(stillWaiting, &QThread::finished, stillWaiting, &QObject::deleteLater);
    }
}

void CuePlayer::PlaySoundCue(SoundCue cue)
{
    if (!soundThread_)
        startSoundThread();
    if (!soundSide_->pending.ask(cue, PendingCue::Clock::now()))
        return;
    // Runs once the sound thread is free: at once, after the binding, or after a stalled server
    // lets it go; by then newer cues may have replaced this one.
    QMetaObject::invokeMethod(
        soundSide_,
        [side = soundSide_] {
            const auto newest = side->pending.take(PendingCue::Clock::now(), kLongestWaitTime);
            if (newest && side->cues)
                side->cues->PlaySoundCue(*newest);
        },
        Qt::QueuedConnection);
    answerWatch_.start();
}

void CuePlayer::startSoundThread()
{
    std::vector<std::filesystem::path> cueDirectories{contentDirectory_};
    std::error_code noCurrentDirectory;
    std::filesystem::path currentDirectory = std::filesystem::current_path(noCurrentDirectory);
    if (!noCurrentDirectory)
        cueDirectories.push_back(std::move(currentDirectory));
    cueDirectories.insert(cueDirectories.end(), installedCueDirectories_.begin(),
                          installedCueDirectories_.end());

    // The two threads share only the pending cue, under its lock, and the posted calls: the sound
    // thread gets copies of the paths, and every Qt Multimedia object, Qt's connection to the sound
    // server included, is made and used there. Its event loop plays the cues and keeps that
    // connection served (Qt reconnects through a timer of its own).
    auto *side = new SoundThreadCues;
    soundThread_.reset(QThread::create(
        [side, cueDirectories = std::move(cueDirectories), modules = moduleDirectories_] {
            side->cues = bindCues(cueDirectories, modules);
            QEventLoop playsCues;
            playsCues.exec();
            // Made on this thread, so let go here.
            delete side;
        }));
    side->moveToThread(soundThread_.get());
    soundSide_ = side;
    soundThread_->setObjectName(QStringLiteral("quorinth sound"));
    soundThread_->start();
}

void CuePlayer::checkAnswer()
{
    if (!soundSide_->pending.unanswered(PendingCue::Clock::now(), kLongestWaitTime))
        return;
    if (!std::exchange(toldNoAnswer_, true))
        qCWarning(lcSound,
                  "No sound yet: the sound system has not answered within %d ms, so cues "
                  "are silent until it does",
                  kLongestWait);
}

} // namespace quorinth
