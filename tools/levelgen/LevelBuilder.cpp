#include "tools/levelgen/LevelBuilder.h"

#include "tools/levelgen/LevelCheck.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/LevelStats.h"
#include "tools/levelgen/PlacementEngine.h"

#include <algorithm>
#include <numeric>

namespace LevelGen {
namespace {

constexpr int Attempts = 200;
constexpr int FillTries = 20;
constexpr int WordTriesPerSlot = 8;

// English letter frequencies (per 10,000 letters of running text), a-z.
constexpr int LetterWeights[26] = {817, 149, 278, 425, 1270, 223, 202, 609, 697, 15,  77, 403, 241,
                                   675, 751, 193, 10,  599,  633, 906, 276, 98,  236, 15, 197, 7};

char FrequentLetter(Rng& rng) {
    static const int total = std::accumulate(std::begin(LetterWeights), std::end(LetterWeights), 0);
    int r = static_cast<int>(rng.Below(static_cast<std::uint32_t>(total)));
    for (int i = 0; i < 26; ++i) {
        if (r < LetterWeights[i]) return static_cast<char>('a' + i);
        r -= LetterWeights[i];
    }
    return 'e';
}

std::uint64_t LevelSeed(std::uint64_t seed, int index) {
    return seed * 0x9e3779b97f4a7c15ULL + static_cast<std::uint64_t>(index) * 0xd1b54a32d192ed03ULL;
}

} // namespace

struct LevelBuilder::Layout {
    Board board;
    std::vector<Placement> placements;
    std::vector<std::string_view> words;
};

LevelBuilder::LevelBuilder(const WordPool& pool, std::uint64_t seed) : _pool(pool), _seed(seed) {}

void LevelBuilder::RequireWords(int count) const {
    for (int i = 0; i < count; ++i) {
        const LevelPlan plan = LevelPlan::For(i);
        // A level needs its own words plus room to leave the recent levels' words alone.
        const auto need = static_cast<std::size_t>(plan.maxWords * 4);
        const auto have =
            _pool.Select(plan.tiers, plan.minLength, std::min(plan.maxLength, plan.side)).size();
        if (have < need)
            throw LevelGenError("word file " + _pool.Describe(plan.tiers) + ": " + std::to_string(have) +
                                " usable words of " + std::to_string(plan.minLength) + "-" +
                                std::to_string(std::min(plan.maxLength, plan.side)) + " letters, level " +
                                std::to_string(i) + " needs at least " + std::to_string(need));
    }
}

bool LevelBuilder::PlaceBest(Board& board, std::string_view word, const LevelPlan& plan,
                             const std::vector<int>& perStart, Rng& rng, int& start, int& dir) const {
    PlacementEngine::Candidates c;
    PlacementEngine::FindCandidates(board, word, c);
    int bestScore = -1, ties = 0;
    for (int d = 0; d < Board::Directions; ++d) {
        const int step = Board::Offset(d);
        const int lean = d % 2 ? plan.diagonalBonus : 0; // odd directions are the diagonals
        Bits256 bits = c.any[d];
        for (int s = bits.NthSet(0); s >= 0 && bits.Any(); bits.Clear(s), s = bits.NthSet(0)) {
            if (perStart[s] >= plan.maxPerStart) continue;
            int crossings = 0;
            for (std::size_t i = 0; i < word.size(); ++i)
                crossings += board.At(s + static_cast<int>(i) * step) != 0;
            const int score = 3 * crossings + (board.Starts().Test(s) ? plan.shareWeight : 0) + lean +
                              static_cast<int>(rng.Below(3));
            // Equal scores: each candidate kept with even chance, so no direction is favoured.
            if (score > bestScore) bestScore = score, ties = 0;
            if (score == bestScore && rng.Below(static_cast<std::uint32_t>(++ties)) == 0) {
                start = s;
                dir = d;
            }
        }
    }
    return bestScore >= 0;
}

std::optional<LevelBuilder::Layout>
LevelBuilder::Attempt(const LevelPlan& plan, const std::vector<std::string_view>& words, Rng& rng) const {
    Layout layout{Board(plan.side), {}, {}};
    const int maxLength = std::min(plan.maxLength, plan.side);
    std::vector<int> lengths(static_cast<std::size_t>(plan.maxWords));
    for (auto& l : lengths)
        l = plan.minLength + static_cast<int>(rng.Below(maxLength - plan.minLength + 1));
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    std::vector<int> perStart(Board::Stride * Board::Stride, 0);
    for (const int length : lengths) {
        for (int t = 0; t < WordTriesPerSlot; ++t) {
            const std::string_view w = words[rng.Below(static_cast<std::uint32_t>(words.size()))];
            if (static_cast<int>(w.size()) != length && t < WordTriesPerSlot / 2) continue;
            const auto recent = _lastUsed.find(w);
            if (recent != _lastUsed.end() && _index - recent->second < RecentLevels) continue;
            if (std::find(layout.words.begin(), layout.words.end(), w) != layout.words.end()) continue;
            int start = 0, dir = 0;
            if (!PlaceBest(layout.board, w, plan, perStart, rng, start, dir)) continue;
            layout.board.Place(w, start, dir);
            ++perStart[start];
            layout.placements.push_back({static_cast<std::int16_t>(start), static_cast<std::uint8_t>(dir),
                                         static_cast<std::uint8_t>(w.size())});
            layout.words.push_back(w);
            break;
        }
    }
    if (static_cast<int>(layout.words.size()) < plan.minWords) return std::nullopt;
    return layout;
}

bool LevelBuilder::MeetsPlan(const GeneratedLevel& level, const LevelPlan& plan) {
    if (!plan.sharedTopStart) return true;
    int first = level.size * level.size;
    for (const auto& w : level.words)
        first = std::min(first, w[0]);
    const auto sharing =
        std::count_if(level.words.begin(), level.words.end(), [&](auto& w) { return w[0] == first; });
    return first < level.size && sharing >= 2;
}

double LevelBuilder::Quality(const GeneratedLevel& level, const LevelPlan& plan) {
    const LevelStats s = LevelStats::Measure(std::span(&level, 1));
    const double cells = level.size * level.size;
    const double missingShared = std::max(0.0, plan.sharedStarts - s.sharedStarts);
    return s.fill * cells + plan.crossWeight * s.sharedLetters - 4 * missingShared;
}

GeneratedLevel LevelBuilder::Lay(const Layout& layout, const std::string& key, const LevelPlan& plan) {
    const Board& board = layout.board;
    GeneratedLevel level{key,
                         plan.complexity,
                         std::string(static_cast<std::size_t>(plan.side * plan.side), ' '),
                         plan.side,
                         {},
                         {}};
    std::vector<std::size_t> order(layout.words.size());
    std::iota(order.begin(), order.end(), 0);
    // Play order: by first-letter cell, words of one cell in the order they were laid.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return board.RecordIndex(layout.placements[x].start) < board.RecordIndex(layout.placements[y].start);
    });
    for (const auto i : order) {
        const Placement& p = layout.placements[i];
        auto& cells = level.words.emplace_back();
        for (int k = 0; k < p.length; ++k)
            cells.push_back(board.RecordIndex(p.start + k * Board::Offset(p.dir)));
        level.texts.emplace_back(layout.words[i]);
    }
    return level;
}

bool LevelBuilder::FillFree(GeneratedLevel& level, const Board& board, Rng& rng) {
    for (int f = 0; f < FillTries; ++f) {
        for (int r = 0; r < level.size; ++r)
            for (int c = 0; c < level.size; ++c) {
                const char ch = board.At(r * Board::Stride + c);
                level.field[static_cast<std::size_t>(r * level.size + c)] = ch ? ch : FrequentLetter(rng);
            }
        if (!CheckLevel(level)) return true;
    }
    return false;
}

GeneratedLevel LevelBuilder::Next(const std::string& key) {
    const LevelPlan plan = LevelPlan::For(_index);
    const auto words = _pool.Select(plan.tiers, plan.minLength, std::min(plan.maxLength, plan.side));
    if (words.empty()) throw LevelGenError("level " + key + ": no words of the lengths it needs");
    Rng rng(LevelSeed(_seed, _index));
    std::optional<GeneratedLevel> best;
    double bestQuality = 0;
    for (int a = 0; a < Attempts; ++a) {
        const auto layout = Attempt(plan, words, rng);
        if (!layout) continue;
        GeneratedLevel level = Lay(*layout, key, plan);
        if (!MeetsPlan(level, plan)) continue;
        const double quality = Quality(level, plan);
        if (best && quality <= bestQuality) continue;
        if (!FillFree(level, layout->board, rng)) continue;
        best = std::move(level);
        bestQuality = quality;
    }
    if (!best) throw LevelGenError("level " + key + ": no layout passed the checks");
    for (const auto& t : best->texts)
        _lastUsed[t] = _index;
    ++_index;
    return *best;
}

} // namespace LevelGen
