// SPDX-License-Identifier: GPL-3.0-or-later
#include "BrokenContent.h"

#include "ContentText.h"

#include <random>

#include <sys/stat.h>
#include <unistd.h>

namespace quorinth::test
{

namespace
{

// 10 << 20 is 10 × 1,048,576 = 10,485,760 bytes.
constexpr std::size_t kTenMegabytes = 10 << 20;

// Random bytes, as a picture or a program saved under a content file's name would give. With this
// seed the tenth byte, 0x90, is the first that no encoding reads and no line end comes before it.
std::string binaryGarbage()
{
    // A fixed seed gives the same 4096 bytes on every run, and the expected messages rely on that.
    std::mt19937 bits(1);
    std::string bytes(4096, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(bits() & 0xFF);
    return bytes;
}

// The names the good pairs ask for, then one line of ten megabytes: four names, the last one huge.
std::string tenMegabyteLineOfNames()
{
    return "Name 1,Name 2,Name 3," + std::string(kTenMegabytes, 'x');
}

std::string tenMegabyteClue()
{
    // One pair with a ten-megabyte clue and no line end; the table expects it to be played as one
    // pair.
    return std::string(kTenMegabytes, 'x') + ",Name 1";
}

std::string nulInAName()
{
    // The count is needed because the literal holds a NUL; without it the string would stop at
    // "Nul".
    return namesText(3) + std::string("Nul\0name\r\n", 10);
}

std::string nulInAClue()
{
    // Sixteen bytes keep the line going past the NUL inside the clue, so the comma and the answer
    // are included.
    return std::string("Clue\0 1,Name 1\r\n", 16);
}

std::string thirtySevenNames()
{
    return namesText(37);
}

std::string fiveHundredAndOnePairs()
{
    return pairsText(501);
}

} // namespace

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a row shows as
// its name, not its fields.
void PrintTo(const BrokenContent &broken, std::ostream *out)
{
    *out << broken.name;
}

const std::vector<BrokenContent> &brokenContent()
{
    using enum ContentKind;
    using enum Placement;
    // Built once, on the first call, and kept to the end of the program. Each row gives a name, a
    // file kind, a placement and a byte maker. It then gives either a message with ~ for the path,
    // or nullptr and the number of pairs the game plays.
    static const std::vector<BrokenContent> table{
        {"GarbageAsNames", Names, Bytes, binaryGarbage,
         "~:1: byte 0x90 is neither UTF-8 nor Windows-1252 text; save the file as UTF-8"},
        {"GarbageAsPairs", Pairs, Bytes, binaryGarbage,
         "~:1: byte 0x90 is neither UTF-8 nor Windows-1252 text; save the file as UTF-8"},
        {"LoneQuoteAsNames", Names, Bytes, [] { return std::string("\""); },
         "~:1: a double quote opens a field here but is never closed"},
        {"LoneQuoteAfterAPair", Pairs, Bytes, [] { return std::string("Clue 1,Name 1\r\n\""); },
         "~:2: a double quote opens a field here but is never closed"},
        {"TenMegabyteLineOfNames", Names, Bytes, tenMegabyteLineOfNames, nullptr, 3},
        {"TenMegabyteClue", Pairs, Bytes, tenMegabyteClue, nullptr, 1},
        {"NulByteInAName", Names, Bytes, nulInAName, nullptr, 3},
        {"NulByteInAClue", Pairs, Bytes, nulInAClue, nullptr, 1},
        // 0x81 has no character in Windows-1252.
        {"NeitherUtf8NorWindows1252", Names, Bytes, [] { return namesText(2) + "Zo\x81\r\n"; },
         "~:3: byte 0x81 is neither UTF-8 nor Windows-1252 text; save the file as UTF-8"},
        {"BrokenUtf8AfterAByteOrderMark", Pairs, Bytes,
         [] {
             // Split after the byte order mark because \xBF followed by C would be read as one
             // longer hex escape.
             return std::string("\xEF\xBB\xBF"
                                "Clue 1,Name 1\r\nZo\xEB,Name 2\r\n");
         },
         "~:2: byte 0xEB is not valid UTF-8; save the file as UTF-8"},
        {"Utf16CutInTheMiddleOfACharacter", Pairs, Bytes,
         [] {
             // Split for the same reason. The count 23 keeps the embedded NULs and drops the
             // closing one: 2 mark bytes, then 14 for "C,Name ", then 1, CR, LF and a lone C,
             // which is half a UTF-16 unit.
             return std::string("\xFF\xFE"
                                "C\0,\0N\0a\0m\0e\0 \0"
                                "1\0\r\0\n\0C",
                                23);
         },
         "~:2: byte 0x43 is not valid UTF-16; save the file as UTF-8"},
        {"ThirtySevenNames", Names, Bytes, thirtySevenNames,
         "~:37: a 37th name; a names file holds at most 36 names, one for each button (an empty "
         "line counts as an empty name)"},
        {"FiveHundredAndOnePairs", Pairs, Bytes, fiveHundredAndOnePairs,
         "~:501: a 501st pair; a pairs file holds at most 500 pairs"},
        {"ClueWithoutAnswer", Pairs, Bytes,
         [] { return std::string("Clue 1,Name 1\r\nClue 2\r\n"); },
         "~:2: the last clue has no answer: the file ends after it (write the clue, a comma, then "
         "the answer)"},
        // Name 36 is on a button whichever set was loaded before.
        {"AnswerOnNoButton", Pairs, Bytes,
         [] { return std::string("Clue 1,Name 36\r\nClue 2,name 36\r\n"); },
         "~:2: the answer \"name 36\" is none of the names (did you mean \"Name 36\"?)"},
        {"NamesFileIsADirectory", Names, Directory, nullptr, "cannot read ~: Is a directory"},
        {"PairsFileIsADirectory", Pairs, Directory, nullptr, "cannot read ~: Is a directory"},
        {"UnreadableNames", Names, Unreadable, nullptr, "cannot open ~: Permission denied"},
        {"MissingNames", Names, Missing, nullptr, "cannot open ~: No such file or directory"},
        {"MissingPairs", Pairs, Missing, nullptr, "cannot open ~: No such file or directory"},
    };
    return table;
}

std::vector<BrokenContent> refusedContent()
{
    // Rows with a null error are files the game plays, so they are left out.
    std::vector<BrokenContent> refused;
    for (const BrokenContent &broken : brokenContent()) {
        if (broken.error)
            refused.push_back(broken);
    }
    return refused;
}

bool place(const BrokenContent &broken, const ContentDirectory &directory,
           std::string_view fileName)
{
    const std::filesystem::path path = directory.path() / fileName;
    // Clears what an earlier placement left, whether a file or a directory; for Missing this
    // removal is the whole placement.
    std::filesystem::remove_all(path);
    switch (broken.placement) {
    case Placement::Bytes:
        directory.write(fileName, broken.bytes());
        return true;
    case Placement::Missing:
        return true;
    case Placement::Directory:
        std::filesystem::create_directory(path);
        return true;
    case Placement::Unreadable:
        directory.write(fileName, "Name 1\r\n");
        // Mode 0 removes every permission bit. access then reports whether the process can still
        // read the file, as one with root privileges can, and false makes the caller skip.
        chmod(path.c_str(), 0);
        return access(path.c_str(), R_OK) != 0;
    }
    return false;
}

std::string expectedError(const BrokenContent &broken, const std::filesystem::path &path)
{
    std::string message = broken.error;
    // Call only with a row whose error holds a ~. For example, "cannot open ~: …" with path /d/f
    // becomes "cannot open /d/f: …".
    message.replace(message.find('~'), 1, path.string());
    return message;
}

} // namespace quorinth::test
