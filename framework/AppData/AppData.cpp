/*
 * Maps typed player values to keys of the preference store and decides when changes are written to
 * disk. Most setters stage a value and call Flush, which writes at once or, while a WriteBatch is
 * open, only notes that a write is due. Getters supply a default for absent values, and the two
 * install times are created by their first read. The batch counter and the deferred flag are
 * shared by all callers and have no locking.
 */
#include "framework/AppData/AppData.h"

#include "engine/Core/Log.h"
#include "engine/Io/Json.h"
#include "engine/Io/Prefs.h"
#include "framework/AppData/LocalDateTime.h"

namespace VxCore {
namespace {
using Keys = AppData::AppDataKeys;

Engine::Prefs& Store() { return Engine::Prefs::Current(); }

int g_batches = 0;
bool g_flushDeferred = false;

void Flush() {
    if (g_batches > 0) {
        // The end of the outermost batch picks this up.
        g_flushDeferred = true;
        return;
    }
    try {
        Store().Flush();
    } catch (const Engine::PrefsError& error) {
        // The changes stay pending and go out with the next flush.
        Engine::Log::Error(std::string("Player data not written: ") + error.what());
    }
}

// The store answers a default for an absent key and for text; two different defaults tell a
// stored integer apart from either.
std::optional<int> ReadInt(const std::string& key) {
    const int value = Store().GetInt(key, 0);
    // A stored 5 returns after one read. A stored 0 answers 0 to both reads, while an absent key
    // answers 0 and then 1 and so gives none.
    if (value == 0 && Store().GetInt(key, 1) != 0) return std::nullopt;
    return value;
}

int ReadInt(const std::string& key, int absent) { return ReadInt(key).value_or(absent); }

void WriteInt(const std::string& key, int value) {
    Store().SetInt(key, value);
    Flush();
}

void WriteText(const std::string& key, const AppData::OptionalText& value, bool flushRemoval) {
    if (value)
        Store().SetString(key, *value);
    else
        Store().DeleteKey(key);
    // With flushRemoval false, a removed key stays pending until some later flush; a written value
    // is flushed either way.
    if (value || flushRemoval) Flush();
}
} // namespace

AppData::WriteBatch::WriteBatch() { ++g_batches; }

AppData::WriteBatch::~WriteBatch() {
    // Only the outermost batch writes, and only if a setter asked for a flush meanwhile. The
    // counter is already zero here, so the Flush below goes through to the store.
    if (--g_batches > 0 || !g_flushDeferred) return;
    g_flushDeferred = false;
    Flush();
}

int AppData::SessionIndex() { return ReadInt(Keys::SessionIndex, 0); }
void AppData::SetSessionIndex(int value) { WriteInt(Keys::SessionIndex, value); }

std::chrono::local_seconds AppData::InstallDateTime() {
    // Only an absent key is filled in. Text that cannot be parsed stays stored, so each read then
    // answers the current time.
    if (!Store().HasKey(Keys::InstallDateTime)) {
        Store().SetString(Keys::InstallDateTime, LocalDateTime::Format(LocalDateTime::Now()));
        Flush();
    }
    return LocalDateTime::Parse(Store().GetString(Keys::InstallDateTime)).value_or(LocalDateTime::Now());
}

std::chrono::sys_seconds AppData::InstallDateTimeUtc() {
    using namespace std::chrono;
    const auto stored = Store().GetString(Keys::InstallDateTimeUtc);
    // Parse knows no zone, so the Z is cut off first. The digits are already UTC, which is why the
    // result is relabelled through its epoch count and not shifted by ToUtc. Text without the Z or
    // unparsable is rebuilt and overwritten below.
    if (!stored.empty() && stored.back() == 'Z')
        if (const auto parsed = LocalDateTime::Parse(std::string_view(stored).substr(0, stored.size() - 1)))
            return sys_seconds{parsed->time_since_epoch()};
    // This must be asked before InstallDateTime(), which creates the key when it is absent.
    const bool hadLocal = Store().HasKey(Keys::InstallDateTime);
    const auto local = InstallDateTime();
    // The local text carries no zone: read it in the device's zone now.
    const auto utc = hadLocal ? LocalDateTime::ToUtc(local) : LocalDateTime::UtcNow();
    Store().SetString(Keys::InstallDateTimeUtc,
                      LocalDateTime::Format(local_seconds{utc.time_since_epoch()}) + "Z");
    Flush();
    return utc;
}

std::string AppData::UserId() { return Store().GetString(Keys::UserId); }
void AppData::SetUserId(const OptionalText& value) { WriteText(Keys::UserId, value, true); }

// Any stored number other than 1 reads as not finished.
bool AppData::TutorFinished() { return ReadInt(Keys::TutorFinished, 0) == 1; }
void AppData::SetTutorFinished(bool value) { WriteInt(Keys::TutorFinished, value ? 1 : 0); }

int AppData::TotalLevelIndex() { return ReadInt(Keys::TotalLevelIndex, 0); }
void AppData::SetTotalLevelIndex(int value) { WriteInt(Keys::TotalLevelIndex, value); }

std::map<std::string, int> AppData::LangLevelIndices() {
    const auto parsed = Engine::Json::Parse(Store().GetString(Keys::LangLevelIndices));
    std::map<std::string, int> indices;
    // Text that does not parse and JSON that is not an object both give the empty map.
    if (!parsed || !parsed.Value().is_object()) return indices;
    for (const auto& member : parsed.Value().items()) {
        const auto index = Engine::Json::GetInt(parsed.Value(), member.key());
        // One unreadable member spoils the whole text, as a failed deserialisation would.
        if (!index) return {};
        indices[member.key()] = *index;
    }
    return indices;
}

void AppData::SetLangLevelIndices(const std::map<std::string, int>& value) {
    Engine::Json::Ordered object = Engine::Json::Ordered::object();
    for (const auto& [language, index] : value)
        object[language] = index;
    // This does not mark a flush as due either, so a WriteBatch containing only this write ends
    // without writing to disk.
    Store().SetString(Keys::LangLevelIndices, Engine::Json::Write(object));
}

std::string AppData::CurrentLevelId() { return Store().GetString(Keys::CurrentLevelId); }
void AppData::SetCurrentLevelId(const OptionalText& value) { WriteText(Keys::CurrentLevelId, value, true); }

std::string AppData::CurrentLevelProgress() { return Store().GetString(Keys::CurrentLevelProgress); }
void AppData::SetCurrentLevelProgress(const OptionalText& value) {
    // Clearing the progress does not force a disk write by itself; it goes out with the next
    // flush.
    WriteText(Keys::CurrentLevelProgress, value, false);
}

std::optional<int> AppData::Hints() { return ReadInt(Keys::Hints); }
void AppData::SetHints(std::optional<int> value) {
    if (value) WriteInt(Keys::Hints, *value);
}

// Vibration is on until the player sets it: an absent key reads as 1, a stored 0 as off.
bool AppData::Vibration() { return ReadInt(Keys::Vibration, 1) == 1; }
void AppData::SetVibration(bool value) { WriteInt(Keys::Vibration, value ? 1 : 0); }

std::string AppData::ContentLanguage() { return Store().GetString(Keys::ContentLanguage); }
void AppData::SetContentLanguage(const OptionalText& value) {
    WriteText(Keys::ContentLanguage, value, false);
}

GiftStageData AppData::GiftStageData() {
    // The qualified name is needed because the member function GiftStageData hides the type of the
    // same name inside this class.
    return VxCore::GiftStageData::Parse(Store().GetString(Keys::GiftStageData));
}
void AppData::SetGiftStageData(const VxCore::GiftStageData& value) {
    Store().SetString(Keys::GiftStageData, value.ToString());
    Flush();
}

int AppData::MaxLevelSentDayX() { return ReadInt(Keys::MaxLevelSentDayX, 0); }
void AppData::SetMaxLevelSentDayX(int value) { WriteInt(Keys::MaxLevelSentDayX, value); }

std::string AppData::AppLanguage() { return Store().GetString(Keys::AppLanguage); }
void AppData::SetAppLanguage(const OptionalText& value) { WriteText(Keys::AppLanguage, value, false); }

} // namespace VxCore
