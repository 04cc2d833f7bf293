#pragma once
#include "tools/levelgen/Board.h"
#include "tools/levelgen/Placement.h"
#include "tools/levelgen/Rng.h"

#include <array>
#include <span>
#include <string_view>

namespace LevelGen {

// Lays a list of words onto a square board along the eight directions, letting
// words cross on equal letters. Works on bitboards with fixed storage, so
// generating a puzzle allocates nothing.
class PlacementEngine {
public:
    static constexpr int MaxWords = 64;

    // Start cells per direction from which a word fits, sorted by crossings made.
    struct Candidates {
        Bits256 any[Board::Directions];
        Bits256 crossing[Board::Directions];  // at least one shared letter
        Bits256 crossing2[Board::Directions]; // at least two
    };

    // attempts: fresh tries of a puzzle when a word finds no room; the best is kept.
    explicit PlacementEngine(int side, int attempts = 8);

    // Clears the board and places as many words as it can, longest first, each where
    // it crosses the most letters already there (ties broken at random). Returns the
    // number placed.
    int Generate(std::span<const std::string_view> words, Rng& rng);

    const Board& GetBoard() const { return _board; }
    // One entry per word given to Generate, in its order; length 0 = left out.
    std::span<const Placement> Placements() const { return {_placements.data(), _count}; }

    // Candidates of `word` on `board`: every letter on an empty cell or an equal
    // letter, and at least one empty cell, so no word hides wholly inside others.
    static void FindCandidates(const Board& board, std::string_view word, Candidates& out);
    // Start cells per direction from which every letter of `word` lands on an empty
    // cell or an equal letter, with one shift a letter; unlike FindCandidates a run
    // lying wholly on letters already there is not left out.
    static void FindFits(const Board& board, std::string_view word, Bits256 (&out)[Board::Directions]);

private:
    int Attempt(std::span<const std::string_view> words, Rng& rng);
    bool PlaceOne(std::string_view word, Rng& rng, Placement& placement);

    Board _board;
    int _attempts;
    std::size_t _count = 0;
    std::array<Placement, MaxWords> _placements{};
    std::array<Placement, MaxWords> _best{};
    std::array<std::uint8_t, MaxWords> _order{};
};

} // namespace LevelGen
