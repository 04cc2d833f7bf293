#include "framework/UI/ProjectBackground.h"

#include "engine/Scene/CloneContext.h"
#include "engine/Scene/Image.h"
#include "framework/UI/ProjectPicture.h"

void ProjectBackground::RemapReferences(Engine::CloneContext& ctx) { ctx.Remap(_image); }

void ProjectBackground::Start() {
    VxCore::UI::ShowProjectPicture(VxCore::UI::ProjectPicture::Background, _image, gameObject());
}
