// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/CueBank.h"

#include "sound/CueFileLookup.h"
#include "sound/CueFileName.h"
#include "sound/QtAudioWarningFilter.h"
#include "sound/SoundLog.h"
#include "sound/WaveFileCheck.h"

#include <QAudioDevice>
#include <QDir>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <system_error>

namespace quorinth
{

std::unique_ptr<CueBank> CueBank::bind(const std::vector<std::filesystem::path> &cueDirectories)
{
    // Asked first, so that the server answers while Qt looks for the output and the cue files
    // are read.
    std::unique_ptr<MutedOutputWatch> outputWatch = MutedOutputWatch::start();
    bool hasOutput = false;
    QString serverWarning;
    {
        const QtAudioWarningFilter filter;
        hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
        serverWarning = filter.firstHeldBack();
    }
    if (!hasOutput) {
        const QString reason =
            serverWarning.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(serverWarning);
        qCWarning(lcSound, "No sound cues: found no audio output%s", qUtf8Printable(reason));
        return nullptr;
    }
    std::unique_ptr<CueBank> bank(new CueBank(cueDirectories));
    if (outputWatch && outputWatch->reached())
        bank->outputWatch_ = std::move(outputWatch);
    return bank;
}

CueBank::CueBank(const std::vector<std::filesystem::path> &cueDirectories)
    // A warning held back already belongs to a bank made before, which has said it or will.
    : toldServerWarning_(!serverWarnings_.firstHeldBack().isEmpty())
{
    QStringList directories;
    for (const std::filesystem::path &directory : cueDirectories) {
        const QString name = QFile::decodeName(directory.c_str());
        if (QFile::encodeName(name) == directory.c_str())
            directories.append(name);
    }
    for (const SoundCue cue : kAllSoundCues) {
        const QString name = QString::fromLatin1(cueFileName(cue));
        QString path = findCueFile(name, directories);
        // No file of that name: whatever else bears it (a folder, a pipe) is named in the message.
        if (path.isEmpty())
            path = findCueFile(name, directories, CueEntries::Anything);
        if (path.isEmpty()) {
            qCWarning(lcSound, "No sound for %s: no such file in %s", qUtf8Printable(name),
                      qUtf8Printable(QDir::toNativeSeparators(directories.join(u", "))));
            continue;
        }
        const CheckedWave checked = checkedWaveFile(path);
        if (!checked.problem.isEmpty()) {
            qCWarning(lcSound, "No sound for %s: %s %s", qUtf8Printable(name),
                      qUtf8Printable(QDir::toNativeSeparators(path)),
                      qUtf8Printable(checked.problem));
            continue;
        }
        try {
            copies_[static_cast<std::size_t>(cue)] = std::make_unique<SealedCopy>(checked.bytes);
        } catch (const std::system_error &error) {
            qCWarning(lcSound, "No sound for %s: cannot hold %s in memory (%s)",
                      qUtf8Printable(name), qUtf8Printable(QDir::toNativeSeparators(path)),
                      error.what());
        }
    }
}

CueBank::~CueBank() = default;

void CueBank::load()
{
    loaded_ = true;
    for (std::size_t cue = 0; cue < copies_.size(); ++cue) {
        if (!copies_[cue])
            continue;
        auto &effect = effects_[cue];
        effect = std::make_unique<QSoundEffect>();
        effect->setSource(copies_[cue]->url());
    }
}

bool CueBank::audible(SoundCue cue) const
{
    return copies_[static_cast<std::size_t>(cue)] && serverWarnings_.firstHeldBack().isEmpty() &&
           !(outputWatch_ && outputWatch_->muted());
}

void CueBank::PlaySoundCue(SoundCue cue)
{
    if (!loaded_)
        load();
    if (!toldServerWarning_ && !serverWarnings_.firstHeldBack().isEmpty()) {
        toldServerWarning_ = true;
        qCWarning(lcSound, "Cues are silent: lost the sound server (%s)",
                  qUtf8Printable(serverWarnings_.firstHeldBack()));
    }
    // Cuts off the cue still playing. Its sink is destroyed later, from the event loop: Qt's
    // destructor runs the thread's pending events, which could start a cue in the middle of this.
    if (playing_) {
        playing_->stop();
        playing_.release()->deleteLater();
    }
    const QSoundEffect *loaded = effects_[static_cast<std::size_t>(cue)].get();
    if (!loaded)
        return;
    // Qt 6.4 shrinks a QSoundEffect's audio buffer each time it plays it, until about the fifth
    // play stalls; a fresh one on the samples already in memory plays like the first, from the
    // start.
    playing_ = std::make_unique<QSoundEffect>();
    playing_->setSource(loaded->source());
    playing_->play();
}

} // namespace quorinth
