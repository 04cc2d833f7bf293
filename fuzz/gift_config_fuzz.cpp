// Gift configurations and stored gift stages: parsing never crashes, a refused configuration
// leaves none, and the next stage is computed quickly for any counter, always lying above it.
#include "engine/Core/Log.h"
#include "engine/Io/Prefs.h"
#include "framework/AppData/AppData.h"
#include "framework/Gifts/GiftManager.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// Creates the preferences once per process, under a path with the process id so that parallel runs
// do not share a file, and silences the log.
Engine::Prefs& Store() {
    static Engine::Prefs prefs = [] {
        Engine::Log::SetSink([](Engine::Log::Level, const std::string&) {});
        return Engine::Prefs(std::filesystem::temp_directory_path() /
                             ("quadrix-gift-fuzz-" + std::to_string(::getpid())) / "prefs.db");
    }();
    Engine::Prefs::SetCurrent(&prefs);
    return prefs;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Store();
    std::int32_t total = 0;
    // The first four bytes become the level counter and the rest the text: 10 bytes give 4 and 6.
    // A shorter input keeps the counter at 0 and is all text.
    if (size >= sizeof total) {
        std::memcpy(&total, data, sizeof total);
        data += sizeof total;
        size -= sizeof total;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);

    const auto stage = VxCore::GiftStageData::Parse(text);
    // Whatever the parser made of the text must survive being written and read again.
    if (VxCore::GiftStageData::Parse(stage.ToString()) != stage) std::abort();

    VxCore::Gifts::GiftManager gifts;
    gifts.Init(true);
    gifts.SetConfig(text);
    std::string error;
    // The manager must hold a configuration exactly when the parser accepts the same text.
    if (gifts.HasConfig() != VxCore::Gifts::GiftConfig::Parse(text, error).has_value()) std::abort();

    VxCore::AppData::SetTotalLevelIndex(total);
    const auto next = gifts.InitializeNextGiftStageData();
    // A stage must contain the counter: with total 7, levels 5 to 10 pass, while 5 to 7 and 8 to
    // 12 abort.
    if (!next.IsEmpty() && (next.FinishLevel <= total || next.StartLevel > total)) std::abort();
    const auto [done, length] = gifts.GetGiftProgress();
    if (done < 0 || length < 0) std::abort();
    return 0;
}
