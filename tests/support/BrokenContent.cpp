// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/BrokenContent.h"

#include "support/ContentText.h"

#include <random>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace quorinth::test
{

namespace
{

// 3 << 20 = 3,145,728 bytes, under the 4 MiB limit that the GigabytePairsFile message states.
constexpr std::size_t kThreeMegabytes = 3 << 20;

// Random bytes, as a picture or a program saved under a content file's name would give. With this
// seed the tenth byte, 0x90, is the first that no encoding reads and no line end comes before it.
std::string binaryGarbage()
{
    std::mt19937 bits(1);
    std::string bytes(4096, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(bits() & 0xFF);
    return bytes;
}

// The names the good pairs ask for, then one line of three megabytes, within the size limit: four
// names, the last one huge.
std::string threeMegabyteLineOfNames()
{
    return "Name 1,Name 2,Name 3," + std::string(kThreeMegabytes, 'x');
}

std::string threeMegabyteClue()
{
    // A single pair whose clue is 3 MiB long, so its table row expects a deck of 1 playable pair.
    return std::string(kThreeMegabytes, 'x') + ",Name 1";
}

// What an editor saving "Unicode big endian" without its mark writes: a NUL before every letter.
std::string utf16WithoutByteOrderMark()
{
    std::string bytes;
    // Every byte, newlines included, gets a NUL in front of it: N becomes NUL N. The result is
    // twice as long, with a NUL at every even offset.
    for (char c : namesText(36))
        bytes += {'\0', c};
    return bytes;
}

std::string nulInAName()
{
    return namesText(3) + std::string("Nul\0name\r\n", 10);
}

std::string nulInAClue()
{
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

// Leaves the socket's file behind, as a crashed server would.
bool bindSocket(const std::filesystem::path &path)
{
    // The address starts zeroed, and at most sizeof sun_path - 1 characters are copied, so the
    // path stays NUL-terminated.
    sockaddr_un address{AF_UNIX, {}};
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The socket is closed right after the bind, so its file is left behind with nothing
    // listening.
    const bool bound = bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(socket);
    // A path that was cut short was bound under the shortened name, so it counts as a failure even
    // when bind succeeded.
    return bound && path.native().size() < sizeof address.sun_path;
}

} // namespace

// Lets GoogleTest show a row by its name instead of dumping its fields.
void PrintTo(const BrokenContent &broken, std::ostream *out)
{
    *out << broken.name;
}

const std::vector<BrokenContent> &brokenContent()
{
    using enum ContentKind;
    using enum Placement;
    // Built once, on the first call. Rows call their bytes function only when placed, so the 3 MiB
    // strings are not made here. In a row whose error is nullptr, the last field gives the number
    // of playable pairs.
    static const std::vector<BrokenContent> table{
        {"GarbageAsNames", Names, Bytes, binaryGarbage,
         "~:1: byte 0x90 is neither UTF-8 nor Windows-1252 text; save the file as UTF-8"},
        {"GarbageAsPairs", Pairs, Bytes, binaryGarbage,
         "~:1: byte 0x90 is neither UTF-8 nor Windows-1252 text; save the file as UTF-8"},
        {"LoneQuoteAsNames", Names, Bytes, [] { return std::string("\""); },
         "~:1: a double quote opens a field here but is never closed"},
        {"LoneQuoteAfterAPair", Pairs, Bytes, [] { return std::string("Clue 1,Name 1\r\n\""); },
         "~:2: a double quote opens a field here but is never closed"},
        {"ThreeMegabyteLineOfNames", Names, Bytes, threeMegabyteLineOfNames, nullptr, 3},
        {"ThreeMegabyteClue", Pairs, Bytes, threeMegabyteClue, nullptr, 1},
        {"NulByteInAName", Names, Bytes, nulInAName,
         "~:4: a NUL byte, which no text holds; save the file as UTF-8"},
        {"NulByteInAClue", Pairs, Bytes, nulInAClue,
         "~:1: a NUL byte, which no text holds; save the file as UTF-8"},
        {"Utf16WithoutByteOrderMark", Names, Bytes, utf16WithoutByteOrderMark,
         "~: looks like UTF-16 without a byte-order mark (a NUL byte at every other position); "
         "save it as UTF-8, or as \"Unicode\" with its byte-order mark"},
        // 0x81 has no character in Windows-1252.
        {"NeitherUtf8NorWindows1252", Names, Bytes, [] { return namesText(2) + "Zo\x81\r\n"; },
         "~:3: byte 0x81 is neither UTF-8 nor Windows-1252 text; save the file as UTF-8"},
        {"BrokenUtf8AfterAByteOrderMark", Pairs, Bytes,
         [] {
             // The literal is split because C, a hex digit, would otherwise extend the preceding
             // hex escape.
             return std::string("\xEF\xBB\xBF"
                                "Clue 1,Name 1\r\nZo\xEB,Name 2\r\n");
         },
         "~:2: byte 0xEB is not valid UTF-8; save the file as UTF-8"},
        {"Utf16CutInTheMiddleOfACharacter", Pairs, Bytes,
         [] {
             // The splits end the hex escape before C and keep 1 out of the \0 escape, since 1 is
             // an octal digit. The explicit length of 23 keeps the embedded NULs and ends on a
             // lone byte.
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
        {"NamesFileIsADirectory", Names, Directory, nullptr, "~: not a regular file (a folder)"},
        {"PairsFileIsADirectory", Pairs, Directory, nullptr, "~: not a regular file (a folder)"},
        {"PairsFileIsANamedPipe", Pairs, NamedPipe, nullptr,
         "~: not a regular file (a named pipe)"},
        {"NamesFileIsDevZero", Names, DevZero, nullptr, "~: not a regular file (a device)"},
        {"NamesFileIsASocket", Names, Socket, nullptr, "~: not a regular file (a socket)"},
        {"GigabytePairsFile", Pairs, Gigabyte, nullptr,
         "~: 1024 MiB is too large for a content file (at most 4 MiB)"},
        {"UnreadableNames", Names, Unreadable, nullptr, "cannot open ~: Permission denied"},
        {"MissingNames", Names, Missing, nullptr, "cannot open ~: No such file or directory"},
        {"MissingPairs", Pairs, Missing, nullptr, "cannot open ~: No such file or directory"},
    };
    return table;
}

std::vector<BrokenContent> refusedContent()
{
    std::vector<BrokenContent> refused;
    for (const BrokenContent &broken : brokenContent()) {
        // Keeps, in table order, only the rows that carry an error message.
        if (broken.error)
            refused.push_back(broken);
    }
    return refused;
}

bool place(const BrokenContent &broken, const ContentDirectory &directory,
           std::string_view fileName)
{
    const std::filesystem::path path = directory.path() / fileName;
    // Clears whatever an earlier placement left under this name (a directory, a pipe, a socket),
    // so Missing really means no file.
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
        // With mode 0 the owner can normally no longer read the file. If access still allows
        // reading (as it does for root), false tells the caller that the placement failed.
        chmod(path.c_str(), 0);
        return access(path.c_str(), R_OK) != 0;
    case Placement::NamedPipe:
        return mkfifo(path.c_str(), 0600) == 0;
    case Placement::DevZero:
        std::filesystem::create_symlink("/dev/zero", path);
        return true;
    case Placement::Socket:
        return bindSocket(path);
    case Placement::Gigabyte:
        directory.write(fileName, "");
        // The empty file is grown to 2^30 bytes, the 1024 MiB the message reports.
        std::filesystem::resize_file(path, std::uintmax_t{1} << 30);
        return true;
    }
    // Reached only for a value outside the enumerators.
    return false;
}

std::string expectedError(const BrokenContent &broken, const std::filesystem::path &path)
{
    std::string message = broken.error;
    // Replaces the first tilde, and each message in the table holds exactly one. For example, with
    // the path /tmp/d/n.txt, "~:1: ..." becomes "/tmp/d/n.txt:1: ...".
    message.replace(message.find('~'), 1, path.string());
    return message;
}

} // namespace quorinth::test
