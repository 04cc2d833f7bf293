#include "tools/levelgen/PlacementEngine.h"

#include <stdexcept>

namespace LevelGen {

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
            const Bits256 same = board.Letter(word[i]).Shifted(i * step);
            const Bits256 free = empty.Shifted(i * step);
            fit &= same | free;
            fresh |= free;
            cross2 |= cross1 & same;
            cross1 |= same;
        }
        fit &= fresh;
        out.any[d] = fit;
        out.crossing[d] = fit & cross1;
        out.crossing2[d] = fit & cross2;
    }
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
    for (const auto* tier : {&c.crossing2, &c.crossing, &c.any}) {
        const int n = CountAll(*tier);
        if (n == 0) continue;
        placement = Pick(*tier, static_cast<int>(rng.Below(static_cast<std::uint32_t>(n))), length);
        _board.Place(word, placement.start, placement.dir);
        return true;
    }
    placement = {};
    return false;
}

int PlacementEngine::Attempt(std::span<const std::string_view> words, Rng& rng) {
    _board.Clear();
    int placed = 0;
    for (std::size_t k = 0; k < words.size(); ++k) {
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
        for (; j > 0 && words[_order[j - 1]].size() < words[i].size(); --j)
            _order[j] = _order[j - 1];
        _order[j] = static_cast<std::uint8_t>(i);
    }
    int best = -1;
    for (int a = 0; a < _attempts; ++a) {
        const int placed = Attempt(words, rng);
        if (placed == static_cast<int>(words.size())) return placed;
        if (placed > best) {
            best = placed;
            _best = _placements;
        }
    }
    _placements = _best;
    _board.Clear();
    for (std::size_t i = 0; i < words.size(); ++i)
        if (_placements[i].length) _board.Place(words[i], _placements[i].start, _placements[i].dir);
    return best;
}

} // namespace LevelGen
