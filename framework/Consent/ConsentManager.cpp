#include "framework/Consent/ConsentManager.h"

#include "engine/Core/Log.h"

namespace VxCore {

void ConsentManager::Init() { _initialized = true; }

void ConsentManager::ResetConsent() {
    Engine::Log::Info("Consent reset: it will be asked again when a consent service is present");
}

} // namespace VxCore
