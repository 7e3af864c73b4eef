// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentCheckCommand.h"

#include "Form1.h"

#include <cstdio>
#include <string>

namespace quorinth
{

std::string counted(int count, const char *noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

ContentCheckResult checkInGameFonts(const std::filesystem::path &directory)
{
    // The window the game would show measures whether a name fits its button and a clue its box.
    const Form1 form;
    return checkContent(
        directory,
        [&form](const std::string &name) {
            return form.nameFitsButton(QString::fromStdString(name));
        },
        [&form](const std::string &clue) {
            return form.clueFitsBox(QString::fromStdString(clue));
        });
}

int runContentCheck(const std::filesystem::path &directory)
{
    const ContentCheckResult result = checkInGameFonts(directory);
    for (const Finding &finding : result.findings)
        std::printf("%s\n", formatFinding(finding).c_str());

    const int errors = result.count(Severity::Error);
    const int warnings = result.count(Severity::Warning);
    const std::string verdict = errors > 0                ? "the game cannot play this content"
                                : result.secondSetMissing ? "the game can play the first set"
                                                          : "the game can play both sets";
    std::printf("%s: %s, %s: %s\n", directory.c_str(), counted(errors, "error").c_str(),
                counted(warnings, "warning").c_str(), verdict.c_str());
    if (result.fileUnreadable)
        return 2;
    return errors == 0 ? 0 : 1;
}

} // namespace quorinth
