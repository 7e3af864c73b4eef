// SPDX-License-Identifier: GPL-3.0-or-later
#include "LazyCuePlayer.h"

#include "SoundModule.h"

#include <QLoggingCategory>

namespace quorinth
{
namespace
{

Q_LOGGING_CATEGORY(lcSoundModule, "quorinth.sound")

} // namespace

LazyCuePlayer::LazyCuePlayer(std::filesystem::path contentDirectory,
                             std::vector<std::filesystem::path> moduleDirectories)
    : contentDirectory_(std::move(contentDirectory))
    , moduleDirectories_(std::move(moduleDirectories))
{
}

// The player goes before the module that holds its code; the module itself stays loaded, as
// Qt's libraries cannot be unloaded safely while the application runs.
LazyCuePlayer::~LazyCuePlayer() = default;

void LazyCuePlayer::PlaySoundCue(const std::string &fileName)
{
    if (!bound_)
        bind();
    if (player_)
        player_->PlaySoundCue(fileName);
}

void LazyCuePlayer::bind()
{
    bound_ = true;
    QString errors;
    for (const std::filesystem::path &directory : moduleDirectories_) {
        module_.setFileName(QString::fromStdString((directory / kSoundModuleName).string()));
        const auto make = reinterpret_cast<MakeCuePlayer>(module_.resolve(kSoundModuleEntry));
        if (make) {
            player_.reset(make(contentDirectory_.c_str()));
            return;
        }
        errors += QStringLiteral("; ") + module_.errorString();
    }
    qCWarning(lcSoundModule, "No sound cues: cannot load the sound module%s",
              qUtf8Printable(errors));
}

} // namespace quorinth
