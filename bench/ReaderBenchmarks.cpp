// SPDX-FileCopyrightText: 2026 The Quorinth developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The content reader and the deck shuffle on their own, on a file of 500 pairs.
#include "GeneratedContent.h"
#include "content/ContentSet.h"
#include "engine/ClockRandomSource.h"
#include "engine/DeckShuffle.h"
#include "text/RuntimeError.h"

#include <benchmark/benchmark.h>

namespace quorinth::bench
{
namespace
{

// From the file on disk to the loaded pairs: read, decode, split into fields, pair up. A
// Windows-1252 file is first tried as UTF-8, so it costs a second decoding pass.
void ReadPairsFile(benchmark::State &state, Charset charset)
{
    const test::ContentDirectory directory;
    const std::string bytes = pairsFile(kMaxPairs, "Name ", charset);
    const auto path = directory.write("data3.txt", bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(pairsOf(readContentFile(path)));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK_CAPTURE(ReadPairsFile, utf8, Charset::Utf8);
BENCHMARK_CAPTURE(ReadPairsFile, windows1252, Charset::Windows1252);

// The same bytes already in memory: the reader without the file system.
void ParsePairsText(benchmark::State &state)
{
    const std::string bytes = pairsFile(kMaxPairs, "Name ", Charset::Utf8);
    for (auto _ : state)
        benchmark::DoNotOptimize(pairsOf(parseContentFile(bytes, "data3.txt")));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(ParsePairsText);

// A file far past the limits but within the size the reader accepts (4 MiB of empty lines, as a
// log or a spreadsheet picked by mistake might be): the time and memory it takes to refuse it as a
// names file. A larger file is refused by its size alone, before it is read.
void RefuseOversizedNamesFile(benchmark::State &state)
{
    const test::ContentDirectory directory;
    const auto path = directory.write("data1.txt", std::string(kMaxContentFileBytes, '\n'));
    for (auto _ : state) {
        try {
            namesOf(readContentFile(path));
            state.SkipWithError("a names file of 4 MiB of empty lines was loaded");
        } catch (const RuntimeError &) {
        }
    }
}
BENCHMARK(RefuseOversizedNamesFile)->Unit(benchmark::kMillisecond);

// The test that every answer is on a button, which each game start now makes: 500 answers against
// a full board, each found among the 36 captions.
void RequireAnswerable(benchmark::State &state)
{
    const auto pairs = pairsOf(parseContentFile(pairsFile(kMaxPairs, "Name ", Charset::Utf8), "x"));
    Board board;
    for (int i = 1; i <= kNameCount; ++i)
        board[static_cast<std::size_t>(i - 1)] = "Name " + std::to_string(i);
    for (auto _ : state)
        requireAnswerable(pairs, board, "data3.txt");
}
BENCHMARK(RequireAnswerable);

// The game's generator, clock reseed before every draw included. Each call reorders the order the
// last one left, as repeated Resets do.
void ShuffleDeck500(benchmark::State &state)
{
    QuizState quiz;
    const auto pairs = pairsOf(parseContentFile(pairsFile(kMaxPairs, "Name ", Charset::Utf8), "x"));
    for (int i = 1; i <= kMaxPairs; ++i) {
        quiz.ClueList(i) = pairs[static_cast<std::size_t>(i - 1)].clue.text;
        quiz.AnswerList(i) = pairs[static_cast<std::size_t>(i - 1)].answer.text;
    }
    quiz.ItemCount = kMaxPairs;
    ClockRandomSource random;
    for (auto _ : state)
        ShuffleDeck(quiz, random);
}
BENCHMARK(ShuffleDeck500)->Name("ShuffleDeck");

} // namespace
} // namespace quorinth::bench
