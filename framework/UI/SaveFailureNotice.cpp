/*
 * Checks the store every frame, retries a failing save at intervals and then makes the notice
 * match the outcome.
 */
#include "framework/UI/SaveFailureNotice.h"

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Io/Prefs.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Text.h"
#include "framework/Localization/Texts.h"

namespace VxCore::UI {

void SaveFailureNotice::BindParts(Engine::GameObject& notice, Engine::Text& label) {
    _parts.notice = &notice;
    _parts.label = &label;
}

void SaveFailureNotice::Update() {
    if (!Engine::Prefs::HasCurrent()) return;
    auto& store = Engine::Prefs::Current();
    const double now = Engine::Runtime::Current().RealTime();
    if (store.SaveFailing() && now >= _nextRetry) {
        // Set before the flush, so an attempt that throws also waits the full interval before the
        // next.
        _nextRetry = now + RetrySeconds;
        try {
            store.Flush();
        } catch (const Engine::PrefsError& error) {
            Engine::Log::Warning(std::string("Player data still not written: ") + error.what());
        }
    }
    // Asked again because the flush above may just have succeeded, which hides the notice in the
    // same frame.
    const bool failing = store.SaveFailing();
    auto* notice = _parts.notice.Get();
    // Going on only when the state changes avoids translating and setting the text every frame.
    if (!notice || notice->ActiveSelf() == failing) return;
    if (failing && _parts.label) _parts.label->SetText(Localization::Texts::Translate("saving_failed"));
    notice->SetActive(failing);
}

} // namespace VxCore::UI
