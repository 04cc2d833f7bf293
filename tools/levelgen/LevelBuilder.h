#pragma once
#include "tools/levelgen/Board.h"
#include "tools/levelgen/GeneratedLevel.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/WordPool.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LevelGen {

// Builds the levels of one language in play order from a word pool. Each level
// gets its own random stream from the seed and its index, so the same seed gives
// the same levels. Words used in the last few levels are left for later ones.
class LevelBuilder {
public:
    static constexpr int RecentLevels = 30;

    LevelBuilder(const WordPool& pool, std::uint64_t seed);

    // Raises LevelGenError when the pool cannot serve the plans of levels [0, count).
    void RequireWords(int count) const;
    // The next level (index = number built so far), checked; raises LevelGenError
    // when no attempt gives a level that passes the checks.
    GeneratedLevel Next(const std::string& key);

private:
    struct Layout;

    std::optional<Layout> Attempt(const LevelPlan& plan, const std::vector<std::string_view>& words,
                                  Rng& rng) const;
    bool PlaceBest(Board& board, std::string_view word, const LevelPlan& plan,
                   const std::vector<int>& perStart, Rng& rng, int& start, int& dir) const;
    static bool MeetsPlan(const GeneratedLevel& level, const LevelPlan& plan);
    // Higher is better: covered cells, crossings, and first-letter cells shared as the plan wants.
    static double Quality(const GeneratedLevel& level, const LevelPlan& plan);
    // The level record of a layout, free cells still blank.
    static GeneratedLevel Lay(const Layout& layout, const std::string& key, const LevelPlan& plan);
    // Fills the free cells with frequent letters until the level passes its checks.
    static bool FillFree(GeneratedLevel& level, const Board& board, Rng& rng);

    const WordPool& _pool;
    std::uint64_t _seed;
    int _index = 0;
    std::map<std::string, int, std::less<>> _lastUsed;
};

} // namespace LevelGen
