#pragma once
#include "tools/levelgen/GeneratedLevel.h"
#include "tools/levelgen/LevelPlan.h"
#include "tools/levelgen/Rng.h"
#include "tools/levelgen/WordPool.h"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace LevelGen {

// Builds the levels of one language in play order from a word pool, starting
// at any level index. Each level gets its own random stream from the seed and
// its index, so the same seed gives the same levels. Words used in the last few
// levels built are left for later ones.
class LevelBuilder {
public:
    static constexpr int RecentLevels = 30;
    static constexpr int MaxWordsPerLevel = 32;

    LevelBuilder(const WordPool& pool, std::uint64_t seed, int firstIndex = 0);

    // Raises LevelGenError when the pool cannot serve the plans of the next `count` levels.
    void RequireWords(int count) const;
    // The next level, checked; raises LevelGenError when no attempt gives a level
    // that passes the checks.
    GeneratedLevel Next(const std::string& key);

private:
    struct Layout;
    using Words = std::vector<const WordPool::Word*>;

    const Words& WordsFor(const LevelPlan& plan) const;
    // Lays words for one try at the level; false when too few fit or the try can't reach
    // a quality above toBeat.
    bool Attempt(const LevelPlan& plan, const Words& words, int maxLength, double toBeat, Rng& rng,
                 Layout& layout) const;
    // The highest quality a layout with these counts can still reach with toCome more letters.
    static double Bound(int covered, int letters, int toCome, const LevelPlan& plan);
    static bool PlaceBest(const Layout& layout, std::string_view word, const LevelPlan& plan, Rng& rng,
                          int& start, int& dir);
    static bool MeetsPlan(const Layout& layout, const LevelPlan& plan);
    // Higher is better: covered cells, crossings, and first-letter cells shared as the plan wants.
    static double Quality(const Layout& layout, const LevelPlan& plan);
    static bool HasWordInsideAnother(const Layout& layout);
    // Fills the free cells with frequent letters until every word reads along one
    // line only from its first cell; `field` gets the letter codes, row by row.
    bool FillFree(const Layout& layout, Rng& rng, std::string& field) const;
    GeneratedLevel Lay(const Layout& layout, const std::string& field, const std::string& key,
                       const LevelPlan& plan) const;

    const WordPool& _pool;
    std::uint64_t _seed;
    int _index;
    std::vector<int> _lastUsed; // by word id: the index of the last level that used it
    mutable std::map<std::tuple<int, int, int>, Words> _selections;
};

} // namespace LevelGen
