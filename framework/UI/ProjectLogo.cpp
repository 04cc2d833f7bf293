#include "framework/UI/ProjectLogo.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/Image.h"
#include "framework/UI/ProjectPicture.h"

void ProjectLogo::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_image); }

void ProjectLogo::Start() {
    VxCore::UI::ShowProjectPicture(VxCore::UI::ProjectPicture::Logo, _image, gameObject());
}
