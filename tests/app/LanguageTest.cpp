// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ContentDirectory.h"
#include "support/WorkbookFiles.h"

#include <QProcess>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace quorinth
{
namespace
{

using test::ContentDirectory;

// The exit code and standard output of one run.
struct Said {
    int exitCode;
    std::string out;
};

// The program as a desktop in language starts it, with no display: LANGUAGE alone decides, as
// it does before LC_ALL, LC_MESSAGES and LANG.
Said runIn(const QString &language, const QStringList &arguments, const ContentDirectory &runtime,
           const QString &program = QStringLiteral(QUORINTH_PROGRAM))
{
    // LANGUAGE picks the translation; offscreen lets the program start without a display;
    // XDG_RUNTIME_DIR goes to a test folder. A run that has not ended after ten seconds gives -1.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"),
                       QString::fromStdString(runtime.path().string()));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(10000))
        return {-1, "did not end"};
    return {process.exitCode(), process.readAllStandardOutput().toStdString()};
}

// name is the file written into the folder; each of lines must follow the file's path in the
// output, in the order given.
struct CheckedList {
    const char *name;
    std::string bytes;
    std::vector<std::string> lines; // after the folder, in order
};

void PrintTo(const CheckedList &list, std::ostream *out)
{
    *out << list.name;
}

class FrenchCheck : public testing::TestWithParam<CheckedList>
{
};

// Her file, its line or its cell, and the sentence in French; the summary counts in French.
TEST_P(FrenchCheck, NamesTheFileLineAndCellInFrench)
{
    const ContentDirectory folder;
    const CheckedList &list = GetParam();
    const std::string file = folder.write(list.name, list.bytes).string();
    const Said check = runIn(QStringLiteral("fr"),
                             {QStringLiteral("--check"), QString::fromStdString(file)}, folder);
    EXPECT_EQ(check.exitCode, 1) << check.out;
    std::size_t from = 0;
    for (const std::string &line : list.lines) {
        SCOPED_TRACE(line);
        // Each search starts where the previous line was found, which checks the order; after a
        // miss, from stays put so the lines after it are still checked.
        const std::size_t at = check.out.find(file + line, from);
        EXPECT_NE(at, std::string::npos) << check.out;
        from = at == std::string::npos ? from : at;
    }
}

// A sheet whose row 2 has a third cell (C2) and whose row 3 has only A3, giving the warning at C2
// and the error at B3 that the second case expects.
const std::string kThreeColumns =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Pays</t></is></c>"
    "<c r=\"B1\" t=\"inlineStr\"><is><t>Capitale</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>France</t></is></c>"
    "<c r=\"B2\" t=\"inlineStr\"><is><t>Paris</t></is></c>"
    "<c r=\"C2\" t=\"inlineStr\"><is><t>x</t></is></c></row>"
    "<row r=\"3\"><c r=\"A3\" t=\"inlineStr\"><is><t>Italie</t></is>"
    "</c></row>";

INSTANTIATE_TEST_SUITE_P(
    Language, FrenchCheck,
    testing::Values(
        CheckedList{"capitales.csv",
                    "Pays;Capitale;Note\nFrance;Paris;x\nItalie;\nEspagne;Madrid\n",
                    {":2 : avertissement : cette ligne a plus de deux colonnes ; seules celles de "
                     "l'indice et de la réponse sont lues",
                     ":3 : erreur : cette ligne n'a pas de réponse (l'indice va dans la première "
                     "colonne et la réponse dans la deuxième)",
                     " : 1 erreur, 1 avertissement : le jeu ne peut pas le jouer"}},
        CheckedList{"capitales.xlsx",
                    xlsxWith(kThreeColumns),
                    {" : lu comme un classeur Excel (.xlsx), feuille « Sheet1 »",
                     " : avertissement : Sheet1!C2: cette ligne a plus de deux colonnes",
                     " : erreur : Sheet1!B3: cette ligne n'a pas de réponse",
                     " : 1 erreur, 1 avertissement : le jeu ne peut pas le jouer"}},
        // A quiz template: the options' columns and the correct answers' findings, nested.
        CheckedList{"quiz.csv",
                    "Question,Answer 1,Answer 2,Answer 3,Correct answer\n"
                    "Capitale de la France ?,Lyon,Paris,Nice,2\n"
                    "Capitale de la Suisse ?,Berne,Zurich,Genève,\"1,2\"\n"
                    "Capitale de l'Italie ?,Rome,Milan,,4\n",
                    {" : lu comme du texte en UTF-8, séparé par ','; indices tirés de la colonne A "
                     "« Question », réponses de la colonne E « Correct answer » (par le numéro, "
                     "la lettre ou le texte d'une option des colonnes B « Answer 1 » à D "
                     "« Answer 3 »)",
                     ":3 : avertissement : cette question a plus d'une option correcte",
                     ":4 : erreur : la bonne réponse désigne l'option 4, que cette "
                     "ligne ne remplit pas"}}),
    [](const testing::TestParamInfo<CheckedList> &info) {
        // Test names may hold only letters, digits and underscores, so "capitales.csv" becomes
        // capitales_csv.
        std::string name = info.param.name;
        for (char &c : name)
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

// A translated sentence still shows a folder's name byte for byte, escaped where it is not UTF-8.
TEST(Language, FrenchSummaryKeepsTheFoldersBytes)
{
    const ContentDirectory home;
    const ContentDirectory content;
    content.write("data1.txt", "Paris\n");
    content.write("data3.txt", "Capitale de la France,Paris\n");
    // The link's name ends in a byte that is not valid UTF-8 on its own, and the content is
    // reached through it.
    std::filesystem::create_directory_symlink(content.path(), home.path() / "caf\xe9");
    // QProcess passes arguments as text: the shell makes the byte.
    const Said check =
        runIn(QStringLiteral("fr"),
              {QStringLiteral("-c"), QStringLiteral("exec %1 --check \"$(printf '%2/caf\\351')\"")
                                         .arg(QStringLiteral(QUORINTH_PROGRAM),
                                              QString::fromStdString(home.path().string()))},
              home, QStringLiteral("/bin/sh"));
    // The French summary keeps the path, showing the byte as the text \xe9, with the folder's
    // counts after it.
    EXPECT_NE(check.out.find(home.path().string() + "/caf\\xe9 : 0 erreur, 1 avertissement : "),
              std::string::npos)
        << check.out;
}

// The first of the desktop's languages that has a translation wins, and English, the texts as
// written, ends the search.
TEST(Language, HelpIsInTheFirstLanguageWithATranslation)
{
    const ContentDirectory runtime;
    // LANGUAGE value and how --help must begin: pt:fr falls through to French, en:fr stops at
    // English.
    const struct {
        const char *language;
        const char *usage;
    } rows[] = {
        {"fr", "Utilisation :"}, {"pt:fr", "Utilisation :"},
        {"en:fr", "Usage:"},     {"de_AT", "Aufruf:"},
        {"es", "Uso:"},          {"nl_BE", "Gebruik:"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        const Said help =
            runIn(QString::fromLatin1(row.language), {QStringLiteral("--help")}, runtime);
        EXPECT_EQ(help.exitCode, 0);
        // rfind with position 0 matches only at the start, so the help begins with the usage word.
        EXPECT_EQ(help.out.rfind(row.usage, 0), 0u) << help.out;
        // Every translation of the help still names the LANGUAGE variable.
        EXPECT_NE(help.out.find("LANGUAGE="), std::string::npos) << help.out;
    }
}

} // namespace
} // namespace quorinth
