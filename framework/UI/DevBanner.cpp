#include "framework/UI/DevBanner.h"

#include "engine/Scene/GameObject.h"

void DevBanner::SetBanner(Engine::GameObject& banner) { _parts.banner = &banner; }

void DevBanner::OnEnable() {
    if (_parts.banner) _parts.banner->SetActive(false);
}
