/*
 * Asks ShowProjectPicture for the logo sprite when the component starts.
 */
#include "framework/UI/ProjectLogo.h"

#include "engine/Scene/Image.h"
#include "framework/UI/ProjectPicture.h"

void ProjectLogo::Start() {
    VxCore::UI::ShowProjectPicture(VxCore::UI::ProjectPicture::Logo, _parts.image, gameObject());
}
