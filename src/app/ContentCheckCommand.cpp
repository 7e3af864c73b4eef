// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContentCheckCommand.h"

#include "ContentCheck.h"
#include "ErrorReport.h"
#include "Form1.h"
#include "PrintableText.h"
#include "RuntimeError.h"

#include <cstdio>
#include <string>

namespace quorinth
{

namespace
{

// Joins the count and the noun, adding "s" unless the count is 1: counted(0, "error") gives "0
// errors" and counted(1, "warning") gives "1 warning".
std::string counted(int count, const char *noun)
{
    return std::to_string(count) + ' ' + noun + (count == 1 ? "" : "s");
}

void printLine(const std::string &line)
{
    std::printf("%s\n", printableText(line).c_str());
}

} // namespace

// The exit status is 2 when the check throws or a file was unreadable, 1 when errors were found,
// otherwise 0; warnings alone never change it.
int runContentCheck(const std::filesystem::path &directory)
{
    // The window the game would show measures whether a name fits its button.
    const Form1 form;
    ContentCheckResult result;
    try {
        // checkContent gets the fit test as a callback, and each name is converted to a QString
        // before the form measures it.
        result = checkContent(directory, [&form](const std::string &name) {
            return form.nameFitsButton(QString::fromStdString(name));
        });
    } catch (const std::exception &failure) {
        reportError(nullptr, RuntimeError::from(failure).what());
        return 2;
    }
    for (const Finding &finding : result.findings)
        printLine(formatFinding(finding));

    const int errors = result.count(Severity::Error);
    const int warnings = result.count(Severity::Warning);
    const std::string verdict =
        errors == 0 ? "the game can play both sets" : "the game cannot play this content";
    printLine(directory.string() + ": " + counted(errors, "error") + ", " +
              counted(warnings, "warning") + ": " + verdict);
    // An unreadable file outranks the error count, but the summary line is still printed first.
    if (result.fileUnreadable)
        return 2;
    return errors == 0 ? 0 : 1;
}

} // namespace quorinth
