/*
 * Steps through a fixed list of target frame rates on button presses. The next step is found from
 * the engine's current target rather than a stored index, so a rate set elsewhere is taken into
 * account.
 */
#include "framework/UI/FPSTool.h"

#include "engine/Core/TargetFrameRate.h"
#include "engine/Scene/Button.h"
#include "engine/Scene/Text.h"

#include <algorithm>
#include <string>

namespace Tools {

void FPSTool::SetParts(Engine::Text& label, Engine::Button& button) {
    _parts.fpsLabel = &label;
    _parts.fpsButton = &button;
}

int FPSTool::NextRate(int current) {
    const auto it = std::find(_fpss.begin(), _fpss.end(), current);
    // 60 leads to 90, while the last entry, -1, and an unlisted 75 both lead to 10.
    if (it == _fpss.end() || it + 1 == _fpss.end()) return _fpss.front();
    return *(it + 1);
}

void FPSTool::Awake() {
    if (_parts.fpsLabel) _parts.fpsLabel->SetText({});
    if (_parts.fpsButton) _parts.fpsButton->OnClick.Add([this] { Select(NextRate(Engine::TargetFrameRate())); });
}

void FPSTool::Select(int rate) {
    Engine::SetTargetFrameRate(rate);
    if (_parts.fpsLabel) _parts.fpsLabel->SetText(rate > 0 ? std::to_string(rate) : "auto");
}

// Set without Select, so the label stays empty until the first press.
void FPSTool::Start() { Engine::SetTargetFrameRate(60); }

} // namespace Tools
