/*
 * Simulates a particle emitter and draws its particles as tinted images. Update passes the frame
 * time to Simulate, which ages the living particles, removes the expired ones and emits new ones
 * while playing; EmitDraw then reads the resulting Position, Size and Tint. Play and Stop just
 * switch emission, so particles already out live on after Stop, while Refresh clears them.
 */
#include "engine/ui/UIParticle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StateWriter.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawList.h"

namespace hueleaf {

namespace {
constexpr float kPi = 3.14159265358979f;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Color Lerp(const Color& a, const Color& b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

PixelBuffer SoftDotPixels() {
    constexpr int kSize = 64;
    PixelBuffer pixels;
    pixels.width = kSize;
    pixels.height = kSize;
    pixels.stride = kSize;
    pixels.format = PixelFormat::Alpha8;
    pixels.bytes.resize(kSize * kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Distance from the centre, 1 at the middle of each side; the corners lie beyond that
            // and clamp to 0.
            const float d = std::hypot(x + 0.5f - kSize / 2.0f, y + 0.5f - kSize / 2.0f) / (kSize / 2.0f);
            const float t = std::clamp(1.0f - d, 0.0f, 1.0f);
            // A smoothstep curve, flat at both ends so no hard rim shows: half-way out t is 0.5
            // and the byte is 127.
            pixels.bytes[y * kSize + x] = static_cast<std::uint8_t>(255.0f * t * t * (3.0f - 2.0f * t));
        }
    return pixels;
}
}  // namespace

const std::shared_ptr<const Sprite>& UIParticle::SoftDot() {
    static const std::shared_ptr<const Sprite> dot = Sprite::Make("builtin/soft_dot", SoftDotPixels());
    return dot;
}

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
    // The top 24 bits of a draw as a fraction in [0, 1): the same on every standard library,
    // unlike std::uniform_real_distribution.
    const float unit = static_cast<float>(_random() >> 8) * 0x1.0p-24f;
    return Lerp(min, max, unit);
}

void UIParticle::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    for (auto& particle : _particles) Age(particle, seconds);
    std::erase_if(_particles, [](const Particle& p) { return p.Age >= p.Lifetime; });
    if (!_playing) return;
    // At 10 particles per second a step of 0.25 adds 2.5: two are emitted and 0.5 waits for the
    // next step.
    _emissionDebt += _settings.EmissionRate * seconds;
    while (_emissionDebt >= 1.0f) {
        // Paid even when MaxParticles is reached, so no burst follows once there is room again.
        _emissionDebt -= 1.0f;
        if (static_cast<int>(_particles.size()) < _settings.MaxParticles) Emit();
    }
}

void UIParticle::Emit() {
    Particle particle;
    // The random draws come in a fixed order, x before y, then angle and speed; changing it
    // changes the effect a given generator state produces.
    particle.Position = {RandomRange(-0.5f, 0.5f) * _settings.EmitterSize.x,
                         RandomRange(-0.5f, 0.5f) * _settings.EmitterSize.y};
    const float half = _settings.SpreadDegrees * 0.5f;
    const float radians = (_settings.DirectionDegrees + RandomRange(-half, half)) * kPi / 180.0f;
    const float speed = RandomRange(_settings.SpeedMin, _settings.SpeedMax);
    particle.Velocity = {std::cos(radians) * speed, std::sin(radians) * speed};
    // Kept above zero because Age divides by it.
    particle.Lifetime = std::max(_settings.Lifetime, 1e-3f);
    // A step of zero sets the starting Size and Tint without moving the particle.
    Age(particle, 0.0f);
    _particles.push_back(particle);
}

void UIParticle::Age(Particle& particle, float seconds) const {
    particle.Age += seconds;
    // Velocity changes before position, so gravity already acts on the move within this step.
    particle.Velocity = particle.Velocity + _settings.Gravity * seconds;
    particle.Position = particle.Position + particle.Velocity * seconds;
    const float t = std::clamp(particle.Age / particle.Lifetime, 0.0f, 1.0f);
    particle.Size = Lerp(_settings.StartSize, _settings.EndSize, t);
    particle.Tint = Lerp(_settings.StartColor, _settings.EndColor, t);
}

void UIParticle::EmitDraw(const Affine2D& world, float alpha, DrawList& out) const {
    const auto& texture = _settings.Texture ? _settings.Texture : SoftDot();
    for (const Particle& particle : _particles) {
        if (particle.Size <= 0.0f) continue;
        // Position is the particle's centre, while the rectangle starts at its corner, half a size
        // away on each axis.
        const float half = particle.Size * 0.5f;
        out.AddImage(world, {particle.Position.x - half, particle.Position.y - half, particle.Size, particle.Size},
                     texture, particle.Tint.Faded(alpha));
    }
}

void UIParticle::DescribeState(StateWriter& writer) const {
    writer.Set("playing", _playing);
    writer.Set("particles", _particles.size());
}

}  // namespace hueleaf
