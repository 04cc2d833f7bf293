#include "framework/UI/FPSTool.h"

#include "engine/Scene/Button.h"
#include "engine/Scene/Text.h"
#include "framework/UI/TargetFrameRate.h"

#include <algorithm>

namespace Tools {

void FPSTool::SetParts(Engine::Text& label, Engine::Button& button) {
    _parts.fpsLabel = &label;
    _parts.fpsButton = &button;
}

int FPSTool::NextRate(int current) {
    const auto it = std::find(_fpss.begin(), _fpss.end(), current);
    if (it == _fpss.end() || it + 1 == _fpss.end()) return _fpss.front();
    return *(it + 1);
}

void FPSTool::Awake() {
    if (_parts.fpsLabel) _parts.fpsLabel->SetText({});
    if (_parts.fpsButton)
        _parts.fpsButton->OnClick.Add(
            [] { VxCore::UI::SetTargetFrameRate(NextRate(VxCore::UI::TargetFrameRate())); });
}

void FPSTool::Start() { VxCore::UI::SetTargetFrameRate(60); }

} // namespace Tools
