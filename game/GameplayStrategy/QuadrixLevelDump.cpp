/*
 * Takes a snapshot of the level in play as ordered JSON, whose members keep the order written
 * here. Cells and words are cross-referenced by number instead of being repeated, so the selection
 * and the offered words can be looked up in the full lists. Without a progress record the result
 * is null.
 */
#include "game/GameplayStrategy/QuadrixLevelDump.h"

#include "game/GameplayStrategy/QuadrixGameplay.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quadrix {
namespace {

using Json = nlohmann::ordered_json;

// Compares pointers, not contents, so two words with the same text stay distinct. A null item, or
// one that is not in the list, gives null.
template <typename T>
Json IndexIn(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (!item || it == list.end()) return nullptr;
    return static_cast<int>(it - list.begin());
}

} // namespace

Json QuadrixLevelDump(const QuadrixGameplay& gameplay, int levelIndex) {
    const auto& info = gameplay.LevelInfo();
    const auto& progress = gameplay.ProgressData();
    if (!progress) return nullptr;
    Json cells = Json::array(), highlighted = Json::array(), words = Json::array(), offered = Json::array();
    for (const auto& cell : progress->Letters)
        cells.push_back(std::string(ToString(cell->State())));
    for (const auto& cell : progress->HighlightedLetters)
        highlighted.push_back(cell->Index);
    for (const auto& word : progress->Words)
        words.push_back({{"word", word->Word},
                         {"state", std::string(ToString(word->State()))},
                         {"cells", word->Indices}});
    // Positions in the full word list, in offered order: offering its second and fourth words
    // gives [1, 3].
    for (const auto& word : progress->CurrentWordsData)
        offered.push_back(IndexIn(progress->Words, word));
    // The field text comes from the level description, while the cell states come from the running
    // attempt. With nothing selected, both current members are null.
    return Json{
        {"index", levelIndex},
        {"key", info.Key()},
        {"size", info.FieldSize},
        {"hearts", progress->Hearts},
        {"attempts", progress->AttemptsCount},
        {"mistakes", progress->Mistakes},
        {"used_hints", progress->UsedHints},
        {"finished", progress->Finished},
        {"field", info.Field},
        {"cells", cells},
        {"highlighted", highlighted},
        {"words", words},
        {"current_letter", progress->CurrentLetterData ? Json(progress->CurrentLetterData->Index) : Json()},
        {"current_word", IndexIn(progress->Words, progress->CurrentWordData)},
        {"offered", offered}};
}

} // namespace Quadrix
