/*
 * Decides whether this run counts as development, and deactivates the object on creation when it
 * does not.
 */
#include "framework/UI/DevObject.h"

#include "engine/Io/Settings.h"
#include "engine/Scene/GameObject.h"

namespace VxCore::UI {

bool DevObject::DevelopmentBuild() {
#ifdef RT_DEV
    // The setting is not consulted here, so it cannot turn development off in such a build.
    return true;
#else
    return Engine::Settings::Current().Bool("development");
#endif
}

void DevObject::Awake() {
    if (!DevelopmentBuild()) gameObject().SetActive(false);
}

} // namespace VxCore::UI
