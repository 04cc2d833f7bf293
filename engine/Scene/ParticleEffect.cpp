/*
 * Play fills the particle list from a reseeded generator, and each Update passes the frame delta
 * to Simulate, which moves, ages and drops particles. An empty list is the stopped state: Stop and
 * Simulate then return without marking the scene changed.
 */
#include "engine/Scene/ParticleEffect.h"

#include "engine/Core/Runtime.h"
#include "engine/Scene/RectTransform.h"
#include "engine/Scene/Scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

void ParticleEffect::Play() {
    _random.seed(_settings.seed);
    auto uniform = [this](float a, float b) { return std::uniform_real_distribution<float>(a, b)(_random); };
    const Vector2 area = transform().Size();
    _particles.clear();
    // A negative count becomes 0 here, since casting it to size_t would ask for a huge reserve.
    _particles.reserve(static_cast<std::size_t>(std::max(0, _settings.count)));
    for (int i = 0; i < _settings.count; ++i) {
        Particle p;
        p.position = {uniform(0, std::max(area.x, 1.f)), uniform(0, std::max(area.y, 1.f))};
        const float angle = uniform(-_settings.spread, _settings.spread) * std::numbers::pi_v<float> / 180.f;
        const float speed = uniform(_settings.minSpeed, _settings.maxSpeed);
        // Drawing space has y down, so angle 0 gives (0, -speed), straight up.
        p.velocity = {std::sin(angle) * speed, -std::cos(angle) * speed};
        p.size = {uniform(_settings.minSize.x, _settings.maxSize.x),
                  uniform(_settings.minSize.y, _settings.maxSize.y)};
        p.rotation = uniform(0, 360);
        p.angularVelocity = uniform(-540, 540);
        // The modulo keeps the index in range should rounding give exactly 1: with 5 colors, 0.5
        // picks index 2 and 1 wraps to 0.
        if (!_settings.colors.empty())
            p.color = _settings.colors[static_cast<std::size_t>(uniform(0, 1) *
                                                                static_cast<float>(_settings.colors.size())) %
                                       _settings.colors.size()];
        p.lifetime = _settings.lifetime * uniform(0.7f, 1.f);
        _particles.push_back(p);
    }
    Scene::MarkChanged();
}

void ParticleEffect::Stop() {
    if (_particles.empty()) return;
    _particles.clear();
    Scene::MarkChanged();
}

void ParticleEffect::Simulate(float seconds) {
    if (_particles.empty()) return;
    for (Particle& p : _particles) {
        p.velocity.y += _settings.gravity * seconds;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.angularVelocity * seconds;
        p.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    // Marked even when the last particle has just expired, so that the frame without it is drawn.
    Scene::MarkChanged();
}

void ParticleEffect::Update() { Simulate(static_cast<float>(Time::Delta())); }

} // namespace Engine
