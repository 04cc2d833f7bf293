/*
 * Reads and writes whole objects as JSON text in the current preference store. The work is done
 * when the method is called, not on subscription; the returned observable only delivers the result
 * already computed. Load turns a standard exception, from parsing or from SetPersistence, into a
 * logged error and false.
 */
#include "core/Storage/Storage.h"

#include "engine/Core/Log.h"
#include "engine/Io/Json.h"
#include "engine/Io/Prefs.h"

#include <stdexcept>

namespace Ostrel::Storage {
namespace {
// The handler runs inside the subscription itself, so nothing is left to cancel and the Disposable
// is empty.
Engine::Rx::Observable<bool> Just(bool value) {
    return Engine::Rx::Observable<bool>([value](const Engine::Rx::Observable<bool>::Handler& onNext) {
        onNext(value);
        return Engine::Rx::Disposable();
    });
}

void LogLoadError(const IPersistence& loadingObject, const std::string& keyName, const std::string& message) {
    // No stack trace is available in C++; its slot after the line break stays empty.
    Engine::Log::Error("Error on load " + loadingObject.ToString() + " by key '" + keyName + "': " + message +
                       "\r\n");
}
} // namespace

Engine::Rx::Observable<bool> Storage::HasProperty(const std::string& propertyName) {
    return Just(!Engine::Prefs::Current().GetString(propertyName).empty());
}

Engine::Rx::Observable<bool> Storage::Load(IPersistence& loadingObject, const std::string& keyName) {
    try {
        auto parsed = Engine::Json::Parse(Engine::Prefs::Current().GetString(keyName));
        // A parse failure arrives as a result, not an exception; throwing it here lets it share
        // the catch below with SetPersistence.
        if (!parsed) throw std::runtime_error(parsed.Error().message);
        loadingObject.SetPersistence(parsed.Value());
    } catch (const std::exception& error) {
        LogLoadError(loadingObject, keyName, error.what());
        return Just(false);
    }
    return Just(true);
}

void Storage::Save(const IPersistence& savingObject, const std::string& keyName) {
    const auto text = Engine::Json::Write(savingObject.Persistence(), Engine::Json::Format::Indented,
                                          Engine::Json::NullMembers::Omit);
    Engine::Prefs::Current().SetString(keyName, text);
}

} // namespace Ostrel::Storage
