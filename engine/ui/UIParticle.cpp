#include "engine/ui/UIParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"

namespace hueleaf {

namespace {
constexpr float kPi = 3.14159265358979f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
}  // namespace

void UIParticle::Play() { _playing = true; }

void UIParticle::Stop() { _playing = false; }

void UIParticle::Refresh() {
    _particles.clear();
    _emissionDebt = 0.0f;
}

void UIParticle::OnEnable() {
    if (_playOnEnable) Play();
}

void UIParticle::Update() { Simulate(Time::DeltaTime()); }

float UIParticle::RandomRange(float min, float max) {
    std::uniform_real_distribution<float> range(0.0f, 1.0f);
    return Lerp(min, max, range(_random));
}

void UIParticle::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (auto& particle : _particles) Age(particle, seconds);
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (!_playing) return;
    _emissionDebt += _settings.EmissionRate * seconds;
    while (_emissionDebt >= 1.0f) {
        _emissionDebt -= 1.0f;
        if (static_cast<int>(_particles.size()) < _settings.MaxParticles) Emit();
    }
}

void UIParticle::Emit() {
    Particle particle;
    particle.Position = {RandomRange(-0.5f, 0.5f) * _settings.EmitterSize.x,
                         RandomRange(-0.5f, 0.5f) * _settings.EmitterSize.y};
    const float half = _settings.SpreadDegrees * 0.5f;
    const float radians = (_settings.DirectionDegrees + RandomRange(-half, half)) * kPi / 180.0f;
    const float speed = RandomRange(_settings.SpeedMin, _settings.SpeedMax);
    particle.Velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    particle.Lifetime = std::max(_settings.Lifetime, 1e-3f);
    Age(particle, 0.0f);
    _particles.push_back(particle);
}

void UIParticle::Age(Particle& particle, float seconds) const {
    particle.Age += seconds;
    particle.Velocity = particle.Velocity + _settings.Gravity * seconds;
    particle.Position = particle.Position + particle.Velocity * seconds;
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    particle.Size = Lerp(_settings.StartSize, _settings.EndSize, t);
    particle.Tint = Lerp(_settings.StartColor, _settings.EndColor, t);
}

void UIParticle::DescribeState(StateWriter& writer) const {
    writer.Set("playing", _playing);
    writer.Set("particles", _particles.size());
}

}  // namespace hueleaf
