#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Image;
}

// Shows the game's background picture (AppConfig().Background()).
class ProjectBackground final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::make_unique<ProjectBackground>(*this);
    }
    void RemapReferences(Engine::CloneContext& ctx) override;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Image> _image;
};
