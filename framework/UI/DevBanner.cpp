/*
 * Checks the kind of build at each enable and only ever switches the ribbon off, so in development
 * builds its active state is left as it was.
 */
#include "framework/UI/DevBanner.h"

#include "engine/Scene/GameObject.h"
#include "framework/UI/DevObject.h"

void DevBanner::SetBanner(Engine::GameObject& banner) { _parts.banner = &banner; }

void DevBanner::OnEnable() {
    if (_parts.banner && !VxCore::UI::DevObject::DevelopmentBuild()) _parts.banner->SetActive(false);
}
