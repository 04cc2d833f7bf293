#pragma once
#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

#include <cstdint>
#include <random>
#include <vector>

namespace Engine {

// Confetti: a burst of small rotated rects thrown from the object's rect and falling
// under gravity, simulated on the frame loop. The same seed gives the same particles.
// Particle positions are in the object's drawing space (origin at the rect's top-left,
// y down), so the renderer draws them with the object's DrawMatrix.
class ParticleEffect final : public Component {
public:
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        Vector2 size;
        float rotation = 0;        // degrees
        float angularVelocity = 0; // degrees per second
        Engine::Color color;
        float age = 0;
        float lifetime = 0;
    };
    struct Settings {
        int count = 120;
        float lifetime = 2.5f;
        float minSpeed = 250, maxSpeed = 650;
        // Emission cone around straight up, in degrees each side.
        float spread = 50;
        float gravity = 900;
        Vector2 minSize{6, 10}, maxSize{10, 16};
        std::vector<Engine::Color> colors{
            {1.f, .3f, .3f}, {1.f, .8f, .2f}, {.3f, .8f, .4f}, {.3f, .6f, 1.f}, {.8f, .4f, 1.f}};
        std::uint32_t seed = 1;
    };

    ParticleEffect() = default;
    ParticleEffect(const ParticleEffect& other) : Component(other), _settings(other._settings) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleEffect>(*this); }

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(Settings settings) { _settings = std::move(settings); }
    // Emits a new burst (restarting the sequence of the seed).
    void Play();
    void Stop();
    bool IsPlaying() const { return !_particles.empty(); }
    const std::vector<Particle>& Particles() const { return _particles; }
    // Advances the simulation; Update calls it with the frame delta.
    void Simulate(float seconds);

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    Settings _settings;
    std::vector<Particle> _particles;
    std::mt19937 _random;
};

} // namespace Engine
