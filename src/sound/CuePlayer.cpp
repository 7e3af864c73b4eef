// SPDX-License-Identifier: GPL-3.0-or-later
#include "CuePlayer.h"

#include "SoundLog.h"
#include "SoundModule.h"

namespace quorinth
{

CuePlayer::CuePlayer(std::filesystem::path contentDirectory,
                     std::vector<std::filesystem::path> moduleDirectories)
    : contentDirectory_(std::move(contentDirectory))
    , moduleDirectories_(std::move(moduleDirectories))
{
}

// The cues go before the module that holds their code; the module itself stays loaded, as Qt's
// libraries cannot be unloaded safely while the application runs.
CuePlayer::~CuePlayer() = default;

void CuePlayer::PlaySoundCue(SoundCue cue)
{
    if (!bound_)
        bind();
    if (cues_)
        cues_->PlaySoundCue(cue);
}

void CuePlayer::bind()
{
    bound_ = true;
    QString errors;
    for (const std::filesystem::path &directory : moduleDirectories_) {
        module_.setFileName(QString::fromStdString((directory / kSoundModuleName).string()));
        const auto bindCues = reinterpret_cast<decltype(&QUORINTH_SOUND_MODULE_ENTRY)>(
            module_.resolve(QT_STRINGIFY(QUORINTH_SOUND_MODULE_ENTRY)));
        if (bindCues) {
            cues_.reset(bindCues(contentDirectory_.c_str()));
            return;
        }
        errors += QStringLiteral("; ") + module_.errorString();
    }
    qCWarning(lcSound, "No sound cues: cannot load the sound module%s", qUtf8Printable(errors));
}

} // namespace quorinth
