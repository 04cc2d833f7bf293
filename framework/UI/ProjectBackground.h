/*
 * A component that does its work in Start alone. The image part may be left empty, because an
 * image on the component's own object is then used.
 */
#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/WithParts.h"

namespace Engine {
class Image;
}

struct ProjectBackgroundParts {
    Engine::Ref<Engine::Image> image;
};

// Shows the game's background picture (AppConfig().Background()).
class ProjectBackground final : public Engine::WithParts<Engine::Component, ProjectBackgroundParts> {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ProjectBackground>(*this);
    }

protected:
    void Start() override;
};
