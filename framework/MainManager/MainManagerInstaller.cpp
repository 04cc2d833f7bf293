/*
 * Turns the ProjectMainManager template into the running main manager when its component wakes,
 * then destroys its own game object.
 */
#include "framework/MainManager/MainManagerInstaller.h"

#include "engine/DI/Container.h"
#include "engine/DI/ProjectContext.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Resources.h"
#include "framework/MainManager/MainManager.h"
#include "framework/MainManager/MainManagerError.h"

namespace VxCore {

void MainManagerInstaller::Awake() {
    auto* prototype = Engine::Resources::Load("ProjectMainManager");
    // A template without a MainManager component counts as missing, and the error comes before
    // anything is created.
    if (!prototype || !prototype->GetComponent<MainManager>())
        throw MainManagerError("ProjectMainManager has not found in Resources");
    // The copy lives under the scene root for the whole run; creating it runs its Init.
    auto& copy = Engine::Instantiate(*prototype);
    if (!copy.GetComponent<MainManager>()->AppConfig())
        throw MainManagerError("ProjectMainManager does not contain AppConfig");
    // Queued after the configuration check, and skipped when there is no container.
    if (auto* container = Engine::DI::ProjectContext::Get()) container->QueueForInject(copy);
    Engine::Destroy(gameObject());
}

} // namespace VxCore
