#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ParticleSettings.h"
#include "engine/ui/UIKinds.h"

namespace hueleaf {

class DrawList;

// A small particle effect drawn in the UI. The simulation is deterministic: a fixed seed and the
// same frame steps give the same particles, so headless runs and screenshots repeat.
class UIParticle final : public Component {
    HUELEAF_COMPONENT(UIParticle)
public:
    [[nodiscard]] std::uint32_t WalkKinds() const override { return UIKinds::kUIParticle; }
    struct Particle {
        // Own space of the effect's rectangle (pivot at the origin).
        Vector2 Position{};
        Vector2 Velocity{};
        float Age = 0.0f;
        float Lifetime = 1.0f;
        // Size and colour at the particle's current age.
        float Size = 0.0f;
        Color Tint = Color::White();
    };

    // Starts emitting.
    void Play();
    // Stops emitting; particles alive keep moving until their lifetime ends.
    void Stop();
    // Drops every live particle and restarts the emission clock (playing or not stays as it is),
    // so the effect shows its settings afresh.
    void Refresh();
    [[nodiscard]] bool IsPlaying() const { return _playing; }

    [[nodiscard]] const ParticleSettings& Settings() const { return _settings; }
    void SetSettings(ParticleSettings settings) { _settings = std::move(settings); }
    void SetSeed(std::uint32_t seed) { _random.seed(seed); }
    // Starts playing as soon as the effect becomes active.
    [[nodiscard]] bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    [[nodiscard]] const std::vector<Particle>& Particles() const { return _particles; }
    // Advances the simulation by `seconds` (the frame loop does this every Update).
    void Simulate(float seconds);

    // Appends the live particles, each a square of its size tinted by its colour; `world` and
    // `alpha` as for a graphic.
    void EmitDraw(const Affine2D& world, float alpha, DrawList& out) const;
    // What a particle without a texture looks like: a soft round dot.
    [[nodiscard]] static const std::shared_ptr<const Sprite>& SoftDot();

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Emit();
    void Age(Particle& particle, float seconds) const;
    [[nodiscard]] float RandomRange(float min, float max);

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    std::mt19937 _random{0x5eed};
    float _emissionDebt = 0.0f;
    bool _playing = false;
    bool _playOnEnable = false;
};

}  // namespace hueleaf
