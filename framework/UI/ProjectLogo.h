/*
 * The logo is applied in Start and nowhere else, so pictures handed in later do not reach an
 * instance that has already started.
 */
#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class Image;
}

struct ProjectLogoParts {
    Engine::Ref<Engine::Image> image;
};

// Shows the game's logo picture (AppConfig().Logo()).
class ProjectLogo final : public Engine::WithParts<Engine::Component, ProjectLogoParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ProjectLogo>(*this); }

protected:
    void Start() override;
};
