#pragma once
#include "engine/Core/Math.h"
#include "framework/AppData/GiftStageData.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace VxCore {

// The game's player values, one typed property per short key of the preference store
// (Engine::Prefs::Current()). Nothing is cached: every read and write goes to the store.
// Writing a string property with no value removes its key.
class AppData {
public:
    struct AppDataKeys {
        static inline const std::string SessionIndex = "si";
        static inline const std::string InstallDateTime = "idt";
        static inline const std::string InstallDateTimeUtc = "idtu";
        static inline const std::string UserId = "uid";
        static inline const std::string TutorFinished = "tuf";
        static inline const std::string TotalLevelIndex = "tli";
        static inline const std::string LangLevelIndices = "lli";
        static inline const std::string CurrentLevelId = "clid";
        static inline const std::string CurrentLevelProgress = "clp";
        static inline const std::string Hints = "hs";
        static inline const std::string Vibration = "vib";
        static inline const std::string ContentLanguage = "clg";
        static inline const std::string GiftStageData = "gpr";
        static inline const std::string MaxLevelSentDayX = "mlsdx";
        static inline const std::string AppLanguage = "dal";
    };

    using OptionalText = std::optional<std::string>;

    static int SessionIndex();
    static void SetSessionIndex(int value);

    // Created (and flushed) on the first read; unparsable stored text gives the current time.
    static std::chrono::local_seconds InstallDateTime();
    // The same moment in UTC (yyyy-MM-ddTHH:mm:ssZ under its own key), so day windows do not move
    // with the device's zone. Created (and flushed) on the first read, from the local install time
    // when an older store has one.
    static std::chrono::sys_seconds InstallDateTimeUtc();

    static std::string UserId();
    static void SetUserId(const OptionalText& value);

    static bool TutorFinished();
    static void SetTutorFinished(bool value);

    static int TotalLevelIndex();
    static void SetTotalLevelIndex(int value);

    // Level index per content language; unreadable text gives an empty map. Written without a flush.
    static std::map<std::string, int> LangLevelIndices();
    static void SetLangLevelIndices(const std::map<std::string, int>& value);

    static std::string CurrentLevelId();
    static void SetCurrentLevelId(const OptionalText& value);

    static std::string CurrentLevelProgress();
    static void SetCurrentLevelProgress(const OptionalText& value);

    // None until first set; writing none does nothing, so adding to an absent stock keeps it absent.
    static std::optional<int> Hints();
    static void SetHints(std::optional<int> value);

    static bool Vibration();
    static void SetVibration(bool value);

    static std::string ContentLanguage();
    static void SetContentLanguage(const OptionalText& value);

    static VxCore::GiftStageData GiftStageData();
    static void SetGiftStageData(const VxCore::GiftStageData& value);

    static int MaxLevelSentDayX();
    static void SetMaxLevelSentDayX(int value);

    static std::string AppLanguage();
    static void SetAppLanguage(const OptionalText& value);

    // Writes made while one is alive reach disk together, in one flush when the last one ends,
    // so a crash keeps all of them or none.
    class WriteBatch {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };

    // Session values, never stored.
    static inline bool NoAds = false;
    static inline Engine::Color DevBackgroundColor{0, 0, 0, 0};
};

} // namespace VxCore
