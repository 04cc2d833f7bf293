#include "framework/UI/DevBanner.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/GameObject.h"
#include "framework/UI/DevObject.h"

void DevBanner::SetBanner(Engine::GameObject& banner) { _banner = &banner; }

void DevBanner::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_banner); }

void DevBanner::OnEnable() {
    if (_banner && !VxCore::UI::DevObject::DevelopmentBuild()) _banner->SetActive(false);
}
