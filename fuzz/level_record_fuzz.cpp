// Level packs and saved level states from outside: reading never crashes; a record that passes
// validation builds a sound board; a saved state either restores or is refused, and what is
// saved reads back the same.
#include "engine/Core/Log.h"
#include "game/GameplayStrategy/QuadrixGameplayProgressData.h"
#include "game/GameplayStrategy/QuadrixLevelData.h"
#include "game/GameplayStrategy/QuadrixLevelFault.h"
#include "game/GameplayStrategy/QuadrixLevelInfo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// Aborts in every build, unlike assert, which NDEBUG removes.
void Check(bool condition) {
    if (!condition) std::abort();
}

void ExerciseRecord(const Quadrix::QuadrixLevelInfo& info, const Quadrix::QuadrixLevelData* saved) {
    // The product is taken in 64 bits, so a huge size cannot overflow: 64 gives 4096 and runs, 65
    // gives 4225 and is skipped.
    if (static_cast<std::int64_t>(info.FieldSize) * info.FieldSize > 4096) return; // keep runs quick
    // An invalid record still goes through generation and saving below, which must not crash; only
    // the size checks depend on validity.
    const bool valid = !Quadrix::ValidateLevelInfo(info).has_value();
    Quadrix::QuadrixGameplayProgressData progress(3);
    progress.GenerateByLevelInfo(info, -1);
    if (valid) {
        Check(progress.Words.size() == info.Words.size());
        Check(progress.Letters.size() == static_cast<std::size_t>(info.FieldSize) * info.FieldSize);
    }
    // The saved state comes from the same input and need not fit this level, so it is applied only
    // if CanRestore agrees.
    if (saved && progress.CanRestore(*saved)) progress.SetProgress(saved);
    const std::string text = progress.Serialize().ToJson();
    Quadrix::QuadrixLevelData back;
    Check(back.Parse(text));
    // Comparing the texts shows that nothing is lost between writing and reading.
    Check(back.ToJson() == text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The same text is tried both as a saved state and as a level pack.
    Quadrix::QuadrixLevelData saved;
    const bool hasSaved = saved.Parse(text);
    if (hasSaved) {
        Quadrix::QuadrixLevelData again;
        Check(again.Parse(saved.ToJson()));
        Check(again.ToJson() == saved.ToJson());
    }

    if (const auto pack = Quadrix::QuadrixLevelInfo::ReadPack(text)) {
        for (const auto& info : *pack)
            ExerciseRecord(info, hasSaved ? &saved : nullptr);
        const auto written = Quadrix::QuadrixLevelInfo::ReadPack(Quadrix::QuadrixLevelInfo::WritePack(*pack));
        // A pack written back must be readable; it may lose records but never gain any.
        Check(written && written->size() <= pack->size());
    }
    return 0;
}
