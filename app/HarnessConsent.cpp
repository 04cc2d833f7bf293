// The harness's consent command: "consent STATE" sets what the consent stand-in answers in this run
// (required: a form is required; enabled, disabled: no form, consent given or refused; error: the
// update fails; silent: it never answers). It holds for the relaunches that follow too.
#include "app/HarnessConsent.h"
#include "app/Harness.h"
#include "engine/Io/Settings.h"
#include "framework/Consent/ConsentManager.h"
#include "services/Consent/ConsentService.h"

namespace App {

std::string ConsentStateName() {
    return VxCore::ConsentManager::StateName(VxCore::ConsentManager::CurrentState());
}

bool Harness::Consent(const std::string& state) {
    using Services::Consent::ConsentService;
    const bool required = state == "required";
    const auto outcome = required ? ConsentService::Outcome::Enabled : ConsentService::ParseOutcome(state);
    if (!outcome) return Fail("consent needs required, enabled, disabled, error or silent: " + state);
    const auto settings =
        Engine::Settings::Current()
            .With("consent_form_required", required ? "true" : "false")
            .With("consent_outcome", "\"" + (required ? std::string("enabled") : state) + "\"");
    Engine::Settings::SetCurrent(settings);
    if (auto* manager = VxCore::ConsentManager::Instance())
        manager->Service().SetOptions(ConsentService::Options::FromSettings(settings));
    return true;
}

} // namespace App
