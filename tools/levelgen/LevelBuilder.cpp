/*
 * Builds each level by random search. Next runs a series of Attempts in which PlaceBest finds
 * words their places, and MeetsPlan, Quality, HasWordInsideAnother and FillFree decide whether a
 * result replaces the best so far. Lay turns the winner into a record, and CheckLevel tests it
 * before the level counts as built. Layouts number cells with the board's fixed stride of 16,
 * while fields and records count by the level's own side, so RecordIndex has to convert between
 * them. Between levels the builder keeps its index, the last use of each word and the cached word
 * selections.
 */
#include "tools/levelgen/LevelBuilder.h"

#include "tools/levelgen/Board.h"
#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/Placement.h"
#include "tools/levelgen/PlacementEngine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <span>

namespace LevelGen {
namespace {

constexpr int Attempts = 150;
// Once a level has a layout, it stops trying after this many attempts in a row found nothing better.
constexpr int Patience = 60;
constexpr int FillTries = 20;
// The first half of these tries accepts words of exactly the slot's length, the second half
// shorter ones too.
constexpr int WordTriesPerSlot = 8;
// Half the minimum, so that _index - NeverUsed stays within int; subtracting the minimum itself
// would overflow.
constexpr int NeverUsed = std::numeric_limits<int>::min() / 2;

// Unsigned arithmetic wraps modulo 2^64. The index multiplier is odd, so under one seed no two
// indices share a stream.
std::uint64_t LevelSeed(std::uint64_t seed, int index) {
    return seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(index) * 0xd1b54a32d192ed03ULL;
}

} // namespace

// One try at a level: the board and the words laid on it, in the order laid.
struct LevelBuilder::Layout {
    explicit Layout(int side) : board(side) {}
    // Placements and words past count keep their old values, so readers must stop at count.
    void Clear() {
        board.Clear();
        count = 0;
        perStart.fill(0);
    }

    Board board;
    int count = 0;
    std::array<Placement, MaxWordsPerLevel> placements{};
    std::array<const WordPool::Word*, MaxWordsPerLevel> words{};
    std::array<std::uint8_t, Board::Stride * Board::Stride> perStart{}; // words beginning on each cell
};

// The pool is kept by reference and must outlive the builder. _lastUsed is sized here and indexed
// by word id, so all word files must be in the pool beforehand.
LevelBuilder::LevelBuilder(const WordPool& pool, std::uint64_t seed, int firstIndex)
    : _pool(pool), _seed(seed), _index(firstIndex),
      _lastUsed(static_cast<std::size_t>(pool.Size()), NeverUsed) {}

const LevelBuilder::Words& LevelBuilder::WordsFor(const LevelPlan& plan) const {
    // The length is capped at the side, since a longer word can't fit. On side 10, plans with
    // maximum lengths 12 and 14 therefore share one selection.
    const auto key = std::make_tuple(plan.tiers, plan.minLength, std::min(plan.maxLength, plan.side));
    auto it = _selections.find(key);
    if (it == _selections.end())
        it = _selections.emplace(key, _pool.Select(plan.tiers, plan.minLength, std::get<2>(key))).first;
    // Inserting into a std::map moves no other entry, so a returned reference stays valid while
    // later plans add selections.
    return it->second;
}

void LevelBuilder::RequireWords(int count) const {
    for (int i = _index; i < _index + count; ++i) {
        const LevelPlan plan = LevelPlan::For(i);
        // A level needs its own words plus room to leave the recent levels' words alone.
        const auto need = static_cast<std::size_t>(plan.maxWords * 4);
        const auto have = WordsFor(plan).size();
        if (have < need)
            throw LevelGenError("word file " + _pool.Describe(plan.tiers) + ": " + std::to_string(have) +
                                " usable words of " + std::to_string(plan.minLength) + "-" +
                                std::to_string(std::min(plan.maxLength, plan.side)) + " letters, level " +
                                std::to_string(i) + " needs at least " + std::to_string(need));
    }
}

// Scores every start and direction the word fits and picks one of the top scorers at random.
// Returns false, leaving start and dir untouched, when no place qualifies.
bool LevelBuilder::PlaceBest(const Layout& layout, std::string_view word, const LevelPlan& plan, Rng& rng,
                             int& start, int& dir) {
    const Board& board = layout.board;
    const int length = static_cast<int>(word.size());
    Bits256 fits[Board::Directions];
    const bool bare = board.Covered() == 0;
    if (bare) {
        // An empty board: every place on it scores its direction's lean alone.
        for (int d = 0; d < Board::Directions; ++d)
            fits[d] = board.Fits(d, length);
    } else {
        PlacementEngine::FindFits(board, word, fits);
    }
    // The best-scoring places, one of which is taken at random, so no direction is favoured.
    std::array<std::uint16_t, Board::Directions * Board::Stride * Board::Stride> best;
    int bestScore = -1, ties = 0;
    for (int d = 0; d < Board::Directions; ++d) {
        const int step = Board::Offset(d);
        const int lean = d % 2 ? plan.diagonalBonus : 0; // odd directions are the diagonals
        for (int k = 0; k < 4; ++k) {
            // Each of the four 64-bit words covers 64 cells, and bits &= bits - 1 drops the lowest
            // set bit, so the loop visits set bits alone. Bit 5 of word 2 is cell 133.
            for (std::uint64_t bits = fits[d].w[k]; bits; bits &= bits - 1) {
                const int s = k * 64 + std::countr_zero(bits);
                if (layout.perStart[s] >= plan.maxPerStart) continue;
                int crossings = 0;
                for (int i = 0; i < length && !bare; ++i)
                    crossings += board.At(s + i * step) != 0;
                // A word lying wholly on others' letters would hide inside them.
                if (crossings == length) continue;
                // With 2 crossings, a shareWeight of 2 on an existing first-letter cell and a
                // diagonal bonus of 1, the score is 3 * 2 + 2 + 1 = 9.
                const int score = 3 * crossings + (board.Starts().Test(s) ? plan.shareWeight : 0) + lean;
                // A better score restarts the list of ties, and the next line then adds this place
                // as its first entry.
                if (score > bestScore) bestScore = score, ties = 0;
                if (score == bestScore)
                    best[static_cast<std::size_t>(ties++)] = static_cast<std::uint16_t>(d << 8 | s);
            }
        }
    }
    if (ties == 0) return false;
    const std::uint16_t pick = best[rng.Below(static_cast<std::uint32_t>(ties))];
    // Cells stay below 256, so the low byte holds the start and the bits above it the direction:
    // 0x325 is direction 3 from cell 37.
    start = pick & 0xFF;
    dir = pick >> 8;
    return true;
}

bool LevelBuilder::Attempt(const LevelPlan& plan, const Words& words, int maxLength, double toBeat, Rng& rng,
                           Layout& layout) const {
    layout.Clear();
    std::array<int, MaxWordsPerLevel> lengths{};
    const int slots = std::min(plan.maxWords, MaxWordsPerLevel);
    int toCome = 0;
    // At least 1, because Next starts maxLength at plan.minLength and only raises it.
    const auto span = static_cast<std::uint32_t>(maxLength - plan.minLength + 1);
    // The longer of two draws: long words fill the board, short ones fill its gaps.
    for (int i = 0; i < slots; ++i)
        toCome += lengths[i] = plan.minLength + static_cast<int>(std::max(rng.Below(span), rng.Below(span)));
    // Longest first, while the board still has open lines for them; shorter words then fit
    // between.
    std::sort(lengths.begin(), lengths.begin() + slots, std::greater<>());
    const auto laid = [&layout] { return layout.words.begin() + layout.count; };
    int letters = 0;
    for (int slot = 0; slot < slots; ++slot) {
        // Words are never longer than their slot, so an attempt that can no longer beat the
        // best one so far stops here: most of them, once a good level is found.
        if (Bound(layout.board.Covered(), letters, toCome, plan) <= toBeat) return false;
        // The slot's length leaves toCome whether or not a word gets laid, since a slot left empty
        // is not tried again.
        toCome -= lengths[slot];
        for (int t = 0; t < WordTriesPerSlot; ++t) {
            const WordPool::Word* w = words[rng.Below(static_cast<std::uint32_t>(words.size()))];
            const int length = static_cast<int>(w->letters.size());
            // For a slot of 8, tries 0-3 take only 8-letter words and tries 4-7 take any of up to
            // 8. A longer word would break the bound above, which counts on at most the slot's
            // length.
            if (length > lengths[slot] || (length != lengths[slot] && t < WordTriesPerSlot / 2)) continue;
            // With RecentLevels at 30, a word used in level 10 is passed over up to level 39 and
            // is free again in level 40.
            if (_index - _lastUsed[w->id] < RecentLevels) continue;
            // The search ends at laid(), because pointers beyond it are left from an earlier
            // attempt.
            if (std::find(layout.words.begin(), laid(), w) != laid()) continue;
            int start = 0, dir = 0;
            if (!PlaceBest(layout, w->letters, plan, rng, start, dir)) continue;
            layout.board.Place(w->letters, start, dir);
            ++layout.perStart[start];
            layout.placements[layout.count] = {static_cast<std::int16_t>(start),
                                               static_cast<std::uint8_t>(dir),
                                               static_cast<std::uint8_t>(length)};
            layout.words[layout.count++] = w;
            letters += length;
            break;
        }
    }
    return layout.count >= plan.minWords;
}

// Takes the smaller of two limits. With side 10, crossWeight 0.5, 40 covered cells, 44 letters and
// 20 to come, the first is 42 + 20 = 62 and the second 50 + 32 = 82, so the bound is 62. Quality's
// penalty for missing shared starts is left out; it can only lower the result, so the bound still
// holds.
double LevelBuilder::Bound(int covered, int letters, int toCome, const LevelPlan& plan) {
    // Each letter to come adds at most 1 (on a free cell) and the board holds side² cells;
    // the crossing weight is at most 1 in every plan.
    const double cw = plan.crossWeight;
    const double now = covered + cw * (letters - covered);
    return std::min(now + toCome, (1 - cw) * plan.side * plan.side + cw * (letters + toCome));
}

bool LevelBuilder::MeetsPlan(const Layout& layout, const LevelPlan& plan) {
    const auto starts = std::span(layout.placements.data(), static_cast<std::size_t>(layout.count));
    // Every level has a first-letter cell that begins two words or more.
    if (std::none_of(starts.begin(), starts.end(), [&](auto& p) { return layout.perStart[p.start] >= 2; }))
        return false;
    if (!plan.sharedTopStart) return true;
    const Board& board = layout.board;
    // An empty layout has already failed the test above, so there is a first placement to point
    // to. The topmost, leftmost start must lie in row 0 and begin two words or more.
    const auto first = std::min_element(starts.begin(), starts.end(), [&](auto& a, auto& b) {
        return board.RecordIndex(a.start) < board.RecordIndex(b.start);
    });
    return Board::Row(first->start) == 0 && layout.perStart[first->start] >= 2;
}

// Letters minus covered cells gives the crossings. With 60 cells covered by 70 letters,
// crossWeight 0.5, and 1 shared start where the plan wants 3, the result is 60 + 5 - 8 = 57.
// Shared starts beyond the plan's number earn nothing.
double LevelBuilder::Quality(const Layout& layout, const LevelPlan& plan) {
    const int covered = layout.board.Covered();
    int letters = 0, sharedStarts = 0;
    for (int i = 0; i < layout.count; ++i)
        letters += layout.placements[i].length;
    for (const auto n : layout.perStart)
        sharedStarts += n >= 2;
    const double missingShared = std::max(0, plan.sharedStarts - sharedStarts);
    return covered + plan.crossWeight * (letters - covered) - 4 * missingShared;
}

// PlaceBest refuses a word lying wholly on letters already there, but a later word can still run
// over an earlier, shorter one: a slot of 8 may have taken a 5-letter word that a 7-letter word
// then covers. Hence this test on the finished layout.
bool LevelBuilder::HasWordInsideAnother(const Layout& layout) {
    std::array<Bits256, MaxWordsPerLevel> cells;
    for (int i = 0; i < layout.count; ++i) {
        const Placement& p = layout.placements[i];
        for (int k = 0; k < p.length; ++k)
            cells[i].Set(p.start + k * Board::Offset(p.dir));
    }
    // Word a lies inside b when no cell of a is outside b. Allowing equal lengths also catches two
    // words on the same cells.
    for (int a = 0; a < layout.count; ++a)
        for (int b = 0; b < layout.count; ++b)
            if (a != b && layout.placements[a].length <= layout.placements[b].length &&
                !(cells[a] & ~cells[b]).Any())
                return true;
    return false;
}

// Random letters can spell a word a second time: with "cat" laid eastward, an "a" and a "t" may
// land below its "c". Each try redraws all the free cells, and after FillTries failures the layout
// is given up.
bool LevelBuilder::FillFree(const Layout& layout, Rng& rng, std::string& field) const {
    const Board& board = layout.board;
    const int side = board.Side();
    field.resize(static_cast<std::size_t>(side * side));
    for (int f = 0; f < FillTries; ++f) {
        for (int r = 0; r < side; ++r)
            for (int c = 0; c < side; ++c) {
                const char code = board.At(r * Board::Stride + c);
                field[static_cast<std::size_t>(r * side + c)] =
                    code ? code : static_cast<char>(_pool.GetAlphabet().FrequentLetter(rng));
            }
        bool oneLine = true;
        // The laid line itself is one match, so any count above 1 means a second reading.
        for (int i = 0; i < layout.count && oneLine; ++i)
            oneLine = LinesSpelling(field, side, board.RecordIndex(layout.placements[i].start),
                                    layout.words[i]->letters) == 1;
        if (oneLine) return true;
    }
    return false;
}

GeneratedLevel LevelBuilder::Lay(const Layout& layout, const std::string& field, const std::string& key,
                                 const LevelPlan& plan) const {
    const Board& board = layout.board;
    GeneratedLevel level{key, plan.complexity, _pool.GetAlphabet().Decode(field), plan.side, {}, {}};
    std::vector<int> order(static_cast<std::size_t>(layout.count));
    std::iota(order.begin(), order.end(), 0);
    // Play order: by first-letter cell, words of one cell in the order they were laid.
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) {
        return board.RecordIndex(layout.placements[x].start) < board.RecordIndex(layout.placements[y].start);
    });
    for (const int i : order) {
        const Placement& p = layout.placements[i];
        // Cells are renumbered for the record: on side 10, board cell 35 is row 2, column 3 and
        // becomes 23. The words and texts grow together, so one index serves both.
        auto& cells = level.words.emplace_back();
        for (int k = 0; k < p.length; ++k)
            cells.push_back(board.RecordIndex(p.start + k * Board::Offset(p.dir)));
        level.texts.push_back(layout.words[i]->text);
    }
    return level;
}

// The result depends on the seed and index, and through _lastUsed also on the levels this builder
// made before.
GeneratedLevel LevelBuilder::Next(const std::string& key) {
    const LevelPlan plan = LevelPlan::For(_index);
    const Words& words = WordsFor(plan);
    if (words.empty()) throw LevelGenError("level " + key + ": no words of the lengths it needs");
    // Slot lengths are drawn up to the longest word on hand, not the plan's limit, so no slot asks
    // for a length beyond any word.
    int maxLength = plan.minLength;
    for (const auto* w : words)
        maxLength = std::max(maxLength, static_cast<int>(w->letters.size()));
    Rng rng(LevelSeed(_seed, _index));
    Layout layout(plan.side), best(plan.side);
    std::string field, bestField;
    double bestQuality = -std::numeric_limits<double>::infinity();
    // Until a layout passes, all 150 attempts may run. After that, a best found at attempt 20 ends
    // the search before attempt 80 unless something better turns up.
    for (int a = 0, lastBetter = 0; a < Attempts && (bestField.empty() || a - lastBetter < Patience); ++a) {
        if (!Attempt(plan, words, maxLength, bestQuality, rng, layout) || !MeetsPlan(layout, plan)) continue;
        const double quality = Quality(layout, plan);
        if (quality <= bestQuality) continue;
        // FillFree comes last because it costs the most and draws from rng; moving it would change
        // the levels a seed gives.
        if (HasWordInsideAnother(layout) || !FillFree(layout, rng, field)) continue;
        best = layout;
        bestField = field;
        bestQuality = quality;
        lastBetter = a;
    }
    if (bestField.empty()) throw LevelGenError("level " + key + ": no layout passed the checks");
    GeneratedLevel level = Lay(best, bestField, key, plan);
    // The words are marked as used and the index moves on only after this check, so a failure
    // leaves the builder at the same level.
    if (auto fault = CheckLevel(level)) throw LevelGenError(*fault);
    for (int i = 0; i < best.count; ++i)
        _lastUsed[best.words[i]->id] = _index;
    ++_index;
    return level;
}

} // namespace LevelGen
