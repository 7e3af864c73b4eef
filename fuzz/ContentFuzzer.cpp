// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a content file: through the reader, and through the handlers as the names
// file and as the pairs file, at start-up and on the set toggle; through the escaping that makes
// text printable; and as a teacher's file through the import (see ImportChecks.h). The run ends
// (and libFuzzer keeps the input) on a crash, a sanitizer report, a hang, an exception other than
// RuntimeError, an error that does not name the file, a handler that disagrees with the reader, a
// game that is not as the player would see it, a field that is not well-formed UTF-8, or a control
// byte left in printable text.
#include "GameChecks.h"
#include "ImportChecks.h"
#include "content/ContentSet.h"
#include "support/ContentDirectory.h"
#include "support/ContentText.h"
#include "text/PrintableText.h"
#include "text/RuntimeError.h"
#include "text/Utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorinth::fuzz
{
namespace
{

enum class Kind { Names, Pairs };

// A well-formed set of each kind, for the file the input does not replace.
const std::string kFirstNames = test::namesText(kNameCount, "Name ");
const std::string kSecondNames = test::namesText(kNameCount, "Other ");
const std::string kFirstPairs = "Clue 1,Name 1\r\nClue 2,Name 2\r\n\"Clue 3, last\",Name 3\r\n";
const std::string kSecondPairs = "Other clue,Other 1\r\n";

const test::ContentDirectory &directory()
{
    static const test::ContentDirectory contentDirectory;
    return contentDirectory;
}

// What the reader makes of the bytes as a file of one kind at one path: its error, or what loads.
struct Reading {
    std::optional<std::string> error;
    std::vector<Field> names;
    std::vector<Pair> pairs;
};

void checkNamesItsFile(const RuntimeError &error, const std::filesystem::path &file)
{
    const std::string what = error.what();
    check(error.file() == file, "an error about another file: " + what);
    check(!error.sentence().empty(), "an error without a sentence");
    if (error.line() > 0)
        check(what.starts_with(file.string() + ':' + std::to_string(error.line()) + ": "),
              "an error that does not start with its file and line: " + what);
    else
        check(what.find(file.string()) != std::string::npos,
              "an error that does not name its file: " + what);
}

// What the game makes of the bytes as a file of one kind at one path, with the other file of its
// set (good, at otherPath) and a board that showed boardBefore: the reader's error, the error for
// an answer on no button, or what loads.
Reading read(std::string_view bytes, const std::filesystem::path &file, Kind kind,
             std::string_view other, const std::filesystem::path &otherPath,
             const Board &boardBefore)
{
    Reading reading;
    try {
        const ContentFile content = parseContentFile(bytes, file);
        int previousLine = 1;
        for (const Field &field : content.fields) {
            check(field.line >= previousLine, "fields out of line order");
            check(!firstInvalidUtf8(field.text), "a field that is not well-formed UTF-8");
            previousLine = field.line;
        }
        if (kind == Kind::Names) {
            reading.names = namesOf(content);
            check(reading.names.size() <= kNameCount, "more than 36 names loaded");
            reading.pairs = pairsOf(parseContentFile(other, otherPath));
        } else {
            reading.pairs = pairsOf(content);
            check(reading.pairs.size() <= kMaxPairs, "more than 500 pairs loaded");
            check(reading.pairs.size() * 2 == content.fields.size(), "a field left out of a pair");
            reading.names = namesOf(parseContentFile(other, otherPath));
        }
    } catch (const RuntimeError &error) {
        checkNamesItsFile(error, file);
        reading.error = error.what();
        return reading;
    }
    const auto &pairsPath = kind == Kind::Pairs ? file : otherPath;
    try {
        requireAnswerable(reading.pairs, boardWith(reading.names, boardBefore), pairsPath);
    } catch (const RuntimeError &error) {
        checkNamesItsFile(error, pairsPath);
        reading.error = error.what();
    }
    return reading;
}

// The loaded content on show is the reader's: its names on the first buttons, its pairs as the
// deck.
void checkLoaded(const FuzzedGame &game, const Reading &reading, Kind kind)
{
    const QuizState &state = game.engine.state();
    if (kind == Kind::Names) {
        for (std::size_t i = 0; i < reading.names.size(); ++i)
            check(game.window.captions[i + 1] == reading.names[i].text,
                  "button " + std::to_string(i + 1) + " does not carry the name read");
        return;
    }
    check(state.ItemCount == static_cast<int>(reading.pairs.size()), "ItemCount is not the count");
    std::vector<std::pair<std::string, std::string>> expected, loaded;
    for (const Pair &pair : reading.pairs)
        expected.emplace_back(pair.clue.text, pair.answer.text);
    for (int i = 1; i <= state.ItemCount; ++i)
        loaded.emplace_back(state.ClueList(i), state.AnswerList(i));
    std::sort(expected.begin(), expected.end());
    std::sort(loaded.begin(), loaded.end());
    check(loaded == expected, "the deck is not the pairs read");
}

// Start-up with the input as the first set's names file or pairs file.
void startUpOn(std::string_view bytes, Kind kind)
{
    const auto file =
        directory().write(kind == Kind::Names ? kFirstNamesFile : kFirstPairsFile, bytes);
    const std::string &other = kind == Kind::Names ? kFirstPairs : kFirstNames;
    const auto otherPath =
        directory().write(kind == Kind::Names ? kFirstPairsFile : kFirstNamesFile, other);
    // The buttons are blank before start-up.
    const Reading reading = read(bytes, file, kind, other, otherPath, Board{});

    FuzzedGame game(directory().path());
    try {
        game.engine.Form_Load();
    } catch (const RuntimeError &error) {
        check(reading.error == error.what(),
              std::string("start-up refused a file the reader ") +
                  (reading.error ? "refused otherwise: " : "loads: ") + error.what());
        return;
    }
    check(!reading.error,
          "start-up loaded a file the reader refuses: " + reading.error.value_or(""));
    check(game.sound.cues.empty(), "start-up made a sound");
    checkBetweenEvents(game);
    checkLoaded(game, reading, kind);
    playThrough(game);
    checkReset(game);
}

// The set toggle from a game in play onto a second set with the input as its names or pairs file.
// A file it refuses leaves everything as it was but the cue; a file it loads can be played, and
// the next click brings the first set back.
void toggleOnto(std::string_view bytes, Kind kind)
{
    directory().write(kFirstNamesFile, kFirstNames);
    directory().write(kFirstPairsFile, kFirstPairs);
    const auto file =
        directory().write(kind == Kind::Names ? kSecondNamesFile : kSecondPairsFile, bytes);
    const std::string &other = kind == Kind::Names ? kSecondPairs : kSecondNames;
    const auto otherPath =
        directory().write(kind == Kind::Names ? kSecondPairsFile : kSecondNamesFile, other);
    const Board firstSetBoard =
        boardWith(namesOf(parseContentFile(kFirstNames, kFirstNamesFile)), Board{});
    const Reading reading = read(bytes, file, kind, other, otherPath, firstSetBoard);

    FuzzedGame game(directory().path());
    game.engine.Form_Load();
    game.engine.Command1_Click(1);
    const Snapshot before = snapshotOf(game);
    game.log.clear();
    try {
        game.engine.Command3_Click();
    } catch (const RuntimeError &error) {
        check(reading.error == error.what(),
              std::string("the toggle refused a file the reader ") +
                  (reading.error ? "refused otherwise: " : "loads: ") + error.what());
        check(game.log == test::CallLog{"cue Toggle"}, "a refused set did more than sound the cue");
        check(snapshotOf(game) == before, "a refused set changed the game");
        return;
    }
    check(!reading.error,
          "the toggle loaded a file the reader refuses: " + reading.error.value_or(""));
    check(game.window.toggle == kSecondSetCaption, "the toggle does not read Old");
    checkBetweenEvents(game);
    checkLoaded(game, reading, kind);
    playThrough(game);
    game.engine.Command3_Click();
    check(game.window.toggle == kFirstSetCaption && game.window.captions[1] == "Name 1",
          "the second click did not bring the first set back");
    checkBetweenEvents(game);
}

// Whatever the bytes, their printable form holds no control byte and is valid UTF-8.
void checkPrintable(std::string_view bytes)
{
    const std::string printable = printableText(bytes);
    check(std::none_of(printable.begin(), printable.end(),
                       [](char c) { return (c >= 0 && c < 0x20) || c == 0x7F; }),
          "a control byte in printable text");
    check(!firstInvalidUtf8(printable), "printable text that is not UTF-8");
}

} // namespace
} // namespace quorinth::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quorinth::fuzz;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    startUpOn(bytes, Kind::Names);
    startUpOn(bytes, Kind::Pairs);
    toggleOnto(bytes, Kind::Names);
    toggleOnto(bytes, Kind::Pairs);
    checkPrintable(bytes);
    importThrough(bytes);
    return 0;
}
