#pragma once
#include "engine/Core/Ref.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Image;
}

// Shows the game's logo picture (AppConfig().Logo()).
class ProjectLogo final : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<ProjectLogo>(*this); }
    void RemapReferences(Engine::CloneContext& ctx) override;

protected:
    void Start() override;

private:
    Engine::Ref<Engine::Image> _image;
};
