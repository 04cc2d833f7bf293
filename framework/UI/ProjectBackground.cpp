/*
 * Passes its image part and its own object to ShowProjectPicture in Start.
 */
#include "framework/UI/ProjectBackground.h"

#include "engine/Scene/Image.h"
#include "framework/UI/ProjectPicture.h"

void ProjectBackground::Start() {
    VxCore::UI::ShowProjectPicture(VxCore::UI::ProjectPicture::Background, _parts.image, gameObject());
}
