/*
 * Places words by set arithmetic: each bit of a Bits256 is a start cell, and shifting the board's
 * letter sets tests all starts of a direction at once. Generate sorts the words, then runs Attempt
 * up to the set number of times; Attempt clears the board and calls PlaceOne for each word, which
 * picks among the sets from FindCandidates. The board, _order and _placements are shared by these
 * steps, so _order must be filled before Attempt runs. FindFits answers a looser question and uses
 * none of that state.
 */
#include "tools/levelgen/PlacementEngine.h"

#include <stdexcept>

namespace LevelGen {

// At least one attempt is forced, so Generate always has a result to fall back on.
PlacementEngine::PlacementEngine(int side, int attempts)
    : _board(side), _attempts(attempts < 1 ? 1 : attempts) {}

void PlacementEngine::FindCandidates(const Board& board, std::string_view word, Candidates& out) {
    const int length = static_cast<int>(word.size());
    const Bits256& empty = board.Empty();
    for (int d = 0; d < Board::Directions; ++d) {
        const int step = Board::Offset(d);
        Bits256 fit = board.Fits(d, length);
        Bits256 fresh, cross1, cross2;
        for (int i = 0; i < length && fit.Any(); ++i) {
            // The shift brings cell s + i * step onto bit s, its start cell. With an A on cell 5,
            // direction 0 and the word CAT, i = 1 sets bit 4: starting at 4 crosses that A.
            const Bits256 same = board.Letter(word[i]).Shifted(i * step);
            const Bits256 free = empty.Shifted(i * step);
            fit &= same | free;
            fresh |= free;
            // Must come before cross1 takes in this letter, or a single crossing would count as
            // two.
            cross2 |= cross1 & same;
            cross1 |= same;
        }
        // Drops starts where no letter lands on an empty cell.
        fit &= fresh;
        out.any[d] = fit;
        out.crossing[d] = fit & cross1;
        out.crossing2[d] = fit & cross2;
    }
}

namespace {

// Runs backwards through the word: after letter i, bit s is set when letters i.. of the
// word can lie from cell s on, so each letter costs one constant shift. The four words
// are spelled out so they stay in registers.
template <int Step> Bits256 FitsAlong(const Board& board, std::string_view word, const Bits256& fits) {
    const Bits256& empty = board.Empty();
    // Begins with the last letter, so the word must not be empty.
    Bits256 run = board.Letter(word.back()) | empty;
    for (int i = static_cast<int>(word.size()) - 2; i >= 0; --i) {
        const Bits256 shifted = run.template ShiftedBy<Step>();
        const Bits256& letter = board.Letter(word[static_cast<std::size_t>(i)]);
        const std::uint64_t w0 = (letter.w[0] | empty.w[0]) & shifted.w[0],
                            w1 = (letter.w[1] | empty.w[1]) & shifted.w[1],
                            w2 = (letter.w[2] | empty.w[2]) & shifted.w[2],
                            w3 = (letter.w[3] | empty.w[3]) & shifted.w[3];
        run.w[0] = w0, run.w[1] = w1, run.w[2] = w2, run.w[3] = w3;
        // An empty set stays empty under further shifts and intersections, so the remaining
        // letters cannot change the result.
        if ((w0 | w1 | w2 | w3) == 0) return run;
    }
    return run & fits;
}

} // namespace

void PlacementEngine::FindFits(const Board& board, std::string_view word, Bits256 (&out)[Board::Directions]) {
    const int n = static_cast<int>(word.size());
    // The steps are template arguments and so written out; each must equal Board::Offset of the
    // same direction. Cells are row * 16 + column, so 17 is one row down and one column right.
    out[0] = FitsAlong<1>(board, word, board.Fits(0, n));
    out[1] = FitsAlong<17>(board, word, board.Fits(1, n));
    out[2] = FitsAlong<16>(board, word, board.Fits(2, n));
    out[3] = FitsAlong<15>(board, word, board.Fits(3, n));
    out[4] = FitsAlong<-1>(board, word, board.Fits(4, n));
    out[5] = FitsAlong<-17>(board, word, board.Fits(5, n));
    out[6] = FitsAlong<-16>(board, word, board.Fits(6, n));
    out[7] = FitsAlong<-15>(board, word, board.Fits(7, n));
}

namespace {

int CountAll(const Bits256 (&sets)[Board::Directions]) {
    int n = 0;
    for (const auto& s : sets)
        n += s.Count();
    return n;
}

// The n-th candidate over all directions, n below CountAll(sets).
Placement Pick(const Bits256 (&sets)[Board::Directions], int n, int length) {
    // With counts 3 and 4 in the first two directions, n = 5 skips the first and takes bit number
    // 5 - 3 = 2, counted from 0, of the second.
    for (int d = 0; d < Board::Directions; ++d) {
        const int c = sets[d].Count();
        if (n < c)
            return {static_cast<std::int16_t>(sets[d].NthSet(n)), static_cast<std::uint8_t>(d),
                    static_cast<std::uint8_t>(length)};
        n -= c;
    }
    return {};
}

} // namespace

bool PlacementEngine::PlaceOne(std::string_view word, Rng& rng, Placement& placement) {
    Candidates c;
    FindCandidates(_board, word, c);
    const int length = static_cast<int>(word.size());
    // Tries the strictest set first and falls back only when it has no start in any direction. The
    // draw is uniform over all starts of the chosen set, and a word without room draws nothing
    // from rng.
    for (const auto* tier : {&c.crossing2, &c.crossing, &c.any}) {
        const int n = CountAll(*tier);
        if (n == 0) continue;
        placement = Pick(*tier, static_cast<int>(rng.Below(static_cast<std::uint32_t>(n))), length);
        _board.Place(word, placement.start, placement.dir);
        return true;
    }
    // Length 0 marks the word as left out and wipes its placement from an earlier attempt.
    placement = {};
    return false;
}

int PlacementEngine::Attempt(std::span<const std::string_view> words, Rng& rng) {
    _board.Clear();
    int placed = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
        // Words are taken in sorted order, but placements are stored under the caller's index.
        const int i = _order[k];
        if (PlaceOne(words[i], rng, _placements[i])) ++placed;
    }
    return placed;
}

int PlacementEngine::Generate(std::span<const std::string_view> words, Rng& rng) {
    if (words.size() > MaxWords) throw std::invalid_argument("too many words for one puzzle");
    _count = words.size();
    // Longest first: long words need the open board; short ones fit into gaps later.
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (words[i].empty() || words[i].size() > Board::MaxWordLength)
            throw std::invalid_argument("word length must be 1-16");
        std::size_t j = i;
        // Insertion sort on indices; the strict comparison keeps words of equal length in the
        // caller's order. Lengths 3, 5, 5 give the order 1, 2, 0.
        for (; j > 0 && words[_order[j - 1]].size() < words[i].size(); --j)
            _order[j] = _order[j - 1];
        _order[j] = static_cast<std::uint8_t>(i);
    }
    // Below any real count, so the first incomplete attempt is recorded even if it placed nothing,
    // and _best never keeps data from an earlier call.
    int best = -1;
    for (int a = 0; a < _attempts; ++a) {
        const int placed = Attempt(words, rng);
        if (placed == static_cast<int>(words.size())) return placed;
        if (placed > best) {
            best = placed;
            _best = _placements;
        }
    }
    // The board still shows the last attempt, so it is rebuilt from the best one. The caller's
    // order will do here, because overlapping words agree on their shared letters.
    _placements = _best;
    _board.Clear();
    for (std::size_t i = 0; i < words.size(); ++i)
        if (_placements[i].length) _board.Place(words[i], _placements[i].start, _placements[i].dir);
    return best;
}

} // namespace LevelGen
