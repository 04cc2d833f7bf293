/*
 * Builds the levels of one pack in index order with a single builder, writes them as text and
 * hands them out only once that text has passed verification. Any failure leaves as an exception,
 * so no partial pack is returned.
 */
#include "tools/levelgen/PackMaker.h"

#include "tools/levelgen/LevelBuilder.h"
#include "tools/levelgen/LevelGenError.h"
#include "tools/levelgen/PackFormat.h"

namespace LevelGen {

PackMaker::Pack PackMaker::Make(const WordPool& pool, std::string_view lang, std::uint64_t seed, int pack) {
    if (pack < 1) throw LevelGenError("pack " + std::to_string(pack) + ": packs are numbered from 1");
    // Pack numbers start at 1 but level indices at 0: pack 2 covers levels 100 to 199.
    const int first = (pack - 1) * PackFormat::LevelsPerPack;
    LevelBuilder builder(pool, seed, first);
    builder.RequireWords(PackFormat::LevelsPerPack);
    Pack made;
    made.levels.reserve(PackFormat::LevelsPerPack);
    for (int i = first; i < first + PackFormat::LevelsPerPack; ++i)
        made.levels.push_back(builder.Next(PackFormat::LevelKey(lang, i)));
    made.text = PackFormat::Write(made.levels);
    if (auto fault = PackFormat::Verify(made.text, made.levels))
        throw LevelGenError("refusing to write pack " + std::to_string(pack) + ": " + *fault);
    return made;
}

} // namespace LevelGen
