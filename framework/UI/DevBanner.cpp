#include "framework/UI/DevBanner.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"

void DevBanner::SetBanner(Engine::GameObject& banner) { _banner = &banner; }

void DevBanner::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_banner); }

void DevBanner::OnEnable() {
    if (_banner) _banner->SetActive(false);
}
