// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CuePlayer.h"

#include "sound/PendingCue.h"
#include "sound/SoundLog.h"
#include "sound/SoundModule.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QThread>

#include <atomic>
#include <chrono>
#include <system_error>
#include <utility>

namespace quorinth
{

// What belongs to a cue thread: the cues handed to it, and the newest cue asked for. Posted calls
// on it run there.
class SoundThreadCues : public QObject
{
public:
    PendingCue pending;
    // Set once the binding is done; the cues stay null when there is no sound.
    bool bound = false;
    std::unique_ptr<AudibleCues> cues;
    // The same, for the GUI thread, which only asks whether a cue is heard: published once the
    // binding is done.
    std::atomic<bool> boundForVerdicts = false;
    std::atomic<const AudibleCues *> cuesForVerdicts = nullptr;
};

namespace
{

// Qt waits for a stream until the server has made it, and for good once PulseAudio has given up
// on it after 30 s without an answer: a cue thread that has not answered for longer is lost.
constexpr std::chrono::seconds kLostAfter{35};

// Loads the module from the first of moduleDirectories that has it and binds the cues of
// cueDirectories; null when there is no sound, which one line says.
std::unique_ptr<AudibleCues> bindCues(const std::vector<std::filesystem::path> &cueDirectories,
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
            return std::unique_ptr<AudibleCues>(bind(directories.data()));
        errors += QStringLiteral("; ") + module.errorString();
    }
    qCWarning(lcSound, "No sound cues: cannot load the sound module%s", qUtf8Printable(errors));
    return nullptr;
}

// On the cue thread: plays the newest cue until none is left, once the cues are there.
void playNewest(SoundThreadCues &side)
{
    if (!side.bound)
        return;
    while (const auto newest = side.pending.take(PendingCue::Clock::now(), kLongestCueWait)) {
        if (side.cues)
            side.cues->PlaySoundCue(*newest);
    }
}

// Ends the thread's event loop and waits at most kLongestCueWait for it; false when it goes on.
bool stopped(QThread &thread)
{
    thread.quit();
    return thread.wait(QDeadlineTimer(kLongestCueWait));
}

// Keeps object for the rest of the process: it lives on a thread that waits in Qt for good, which
// can be neither stopped nor destroyed, and whatever it still runs may reach it.
void keepForGood(QObject *object)
{
    static auto *const kept = new std::vector<QObject *>;
    kept->push_back(object);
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
    answerWatch_.setInterval(kLongestCueWait);
    QObject::connect(&answerWatch_, &QTimer::timeout, [this] { checkAnswer(); });
    // The binding takes some tens of milliseconds: a verdict within a frame or two of it.
    verdictWatch_.setInterval(10);
    QObject::connect(&verdictWatch_, &QTimer::timeout, [this] { settleWaitingVerdict(); });
}

CuePlayer::~CuePlayer()
{
    finish();
}

bool CuePlayer::finish()
{
    verdictWatch_.stop();
    awaitingVerdict_.reset();
    if (!serverThread_)
        return !threadsLeft_;
    SoundThreadCues *const side = std::exchange(soundSide_, nullptr);
    if (stopped(*serverThread_)) {
        serverThread_.reset();
        delete serverSide_;
        // Deleted on the cue thread, which then ends. A sound effect's destructor leaves its audio
        // sink to be deleted later, and the end of a thread deletes only what was asked before.
        QMetaObject::invokeMethod(
            side,
            [side] {
                delete side;
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QThread::currentThread()->quit();
            },
            Qt::QueuedConnection);
    } else {
        // It may still hand cues over to the cue thread's side, which must stay too.
        leaveBehind(serverThread_.release(), serverSide_);
        keepForGood(side);
        soundThread_->quit();
    }
    serverSide_ = nullptr;
    if (soundThread_->wait(QDeadlineTimer(kLongestCueWait)))
        soundThread_.reset();
    else
        leaveBehind(soundThread_.release(), side);
    return !threadsLeft_;
}

void CuePlayer::leaveBehind(QThread *thread, QObject *side)
{
    thread->quit();
    keepForGood(thread);
    keepForGood(side);
    threadsLeft_ = true;
}

void CuePlayer::PlaySoundCue(SoundCue cue)
{
    if (!serverThread_)
        startServerThread();
    // Left with its cues, which may be in the middle of a call that never returns. While one
    // left before still waits, a server that stays stopped would catch its successor too: one
    // thread more every kLostAfter for as long as the clicks go on.
    const bool earlierStillWaits = soundThreadLeft_ && !soundThreadLeft_->isFinished();
    if (!earlierStillWaits &&
        soundSide_->pending.unanswered(PendingCue::Clock::now(), kLostAfter)) {
        soundThreadLeft_ = soundThread_.get();
        leaveBehind(soundThread_.release(), soundSide_);
        startSoundThread();
    }
    const bool wake = soundSide_->pending.ask(cue, PendingCue::Clock::now());
    tellIfUnheard(cue);
    if (!wake)
        return;
    // Runs once the cue thread is free and the cues are bound: at once, or after a stalled server
    // lets it go; by then newer cues may have replaced this one.
    QMetaObject::invokeMethod(
        soundSide_, [side = soundSide_] { playNewest(*side); }, Qt::QueuedConnection);
    answerWatch_.start();
}

void CuePlayer::setUnheardCueHandler(std::function<void(SoundCue)> handler)
{
    unheardCueHandler_ = std::move(handler);
}

void CuePlayer::tellIfUnheard(SoundCue cue)
{
    if (!unheardCueHandler_)
        return;
    if (!soundSide_->boundForVerdicts.load(std::memory_order_acquire)) {
        // A newer cue takes the place of one still waiting, as it does for the sound.
        awaitingVerdict_ = cue;
        verdictWatch_.start();
        return;
    }
    if (!heard(cue))
        unheardCueHandler_(cue);
}

void CuePlayer::settleWaitingVerdict()
{
    const bool bound = soundSide_ && soundSide_->boundForVerdicts.load(std::memory_order_acquire);
    const bool givenUp =
        soundSide_ && soundSide_->pending.unanswered(PendingCue::Clock::now(), kLongestCueWait);
    if (awaitingVerdict_ && !bound && !givenUp)
        return;
    verdictWatch_.stop();
    const std::optional<SoundCue> cue = std::exchange(awaitingVerdict_, std::nullopt);
    if (cue && (givenUp || !heard(*cue)))
        unheardCueHandler_(*cue);
}

bool CuePlayer::heard(SoundCue cue) const
{
    const AudibleCues *cues = soundSide_->cuesForVerdicts.load(std::memory_order_acquire);
    return cues && cues->audible(cue) &&
           !soundSide_->pending.unanswered(PendingCue::Clock::now(), kLongestCueWait);
}

void CuePlayer::startServerThread()
{
    cueDirectories_ = {contentDirectory_};
    std::error_code noCurrentDirectory;
    std::filesystem::path currentDirectory = std::filesystem::current_path(noCurrentDirectory);
    if (!noCurrentDirectory)
        cueDirectories_.push_back(std::move(currentDirectory));
    cueDirectories_.insert(cueDirectories_.end(), installedCueDirectories_.begin(),
                           installedCueDirectories_.end());
    serverThread_ = std::make_unique<QThread>();
    serverThread_->setObjectName(QStringLiteral("quorinth sound server"));
    serverSide_ = new QObject;
    serverSide_->moveToThread(serverThread_.get());
    serverThread_->start();
    startSoundThread();
}

void CuePlayer::startSoundThread()
{
    soundThread_ = std::make_unique<QThread>();
    soundThread_->setObjectName(QStringLiteral("quorinth cues"));
    auto *side = new SoundThreadCues;
    side->moveToThread(soundThread_.get());
    soundSide_ = side;
    soundThread_->start();
    // The threads share only the pending cue, under its lock, and the posted calls, which carry
    // copies of the paths and hand the cues over. Qt's connection to the sound server is made on
    // the server thread, whose event loop only ever keeps it served (Qt reconnects through a
    // timer of its own), so it never waits for a cue.
    QMetaObject::invokeMethod(
        serverSide_,
        [side, directories = cueDirectories_, modules = moduleDirectories_] {
            AudibleCues *cues = bindCues(directories, modules).release();
            QMetaObject::invokeMethod(
                side,
                [side, cues] {
                    side->cues.reset(cues);
                    side->bound = true;
                    side->cuesForVerdicts.store(cues, std::memory_order_release);
                    side->boundForVerdicts.store(true, std::memory_order_release);
                    playNewest(*side);
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

void CuePlayer::checkAnswer()
{
    if (!soundSide_ || !soundSide_->pending.unanswered(PendingCue::Clock::now(), kLongestCueWait))
        return;
    if (!std::exchange(toldNoAnswer_, true))
        qCWarning(lcSound,
                  "No sound yet: the sound system has not answered within %d ms, so cues "
                  "are silent until it does",
                  static_cast<int>(kLongestCueWait.count()));
}

} // namespace quorinth
