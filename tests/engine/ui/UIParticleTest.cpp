/*
 * Checks that a UIParticle effect is repeatable, stops and restarts as asked, and ages its
 * particles. Effects are advanced by calling Simulate directly, so no engine frames are involved
 * and the elapsed time is known exactly. The counts follow from the fixture's settings of ten
 * births a second and a two-second lifetime.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIParticle.h"
#include "tests/engine/ui/UITestScene.h"

namespace hueleaf {
namespace {

using uitest::UITestScene;

class UIParticleTest : public UITestScene {
protected:
    UIParticle* MakeEffect(std::uint32_t seed) {
        auto* effect = GameObject::Create("Fx")->AddComponent<UIParticle>();
        ParticleSettings settings;
        settings.EmissionRate = 10.0f;
        settings.Lifetime = 2.0f;
        settings.EmitterSize = {100, 100};
        effect->SetSettings(settings);
        effect->SetSeed(seed);
        return effect;
    }
    // Each step is a tenth of a second, so 10 steps make one second and about one particle is born
    // per step while the effect plays.
    static void Run(UIParticle& effect, int steps) {
        for (int i = 0; i < steps; ++i) effect.Simulate(0.1f);
    }
};

TEST_F(UIParticleTest, SameSeedGivesTheSameParticles) {
    UIParticle* a = MakeEffect(7);
    UIParticle* b = MakeEffect(7);
    UIParticle* c = MakeEffect(8);
    for (UIParticle* effect : {a, b, c}) {
        effect->Play();
        Run(*effect, 10);
    }
    ASSERT_EQ(a->Particles().size(), 10u);  // ten a second for one second, none dead yet
    ASSERT_EQ(b->Particles().size(), a->Particles().size());
    for (std::size_t i = 0; i < a->Particles().size(); ++i)
        EXPECT_EQ(a->Particles()[i].Position, b->Particles()[i].Position);
    EXPECT_NE(a->Particles()[0].Position, c->Particles()[0].Position);
}

TEST_F(UIParticleTest, StopLetsParticlesLiveOutAndRefreshClearsThem) {
    UIParticle* effect = MakeEffect(1);
    effect->Play();
    Run(*effect, 10);
    effect->Stop();
    EXPECT_FALSE(effect->IsPlaying());
    // Now 1.5 seconds after the start, even the oldest particle is younger than two seconds.
    Run(*effect, 5);
    EXPECT_FALSE(effect->Particles().empty());  // none has reached its two-second lifetime yet
    // This brings the time to 3.5 seconds. The last birth was no later than 1.0, so the last
    // particle is gone by 3.0.
    Run(*effect, 20);
    EXPECT_TRUE(effect->Particles().empty());

    effect->Play();
    Run(*effect, 5);
    // Unlike Stop, Refresh drops the living particles at once and leaves the effect playing.
    effect->Refresh();
    EXPECT_TRUE(effect->Particles().empty());
    EXPECT_TRUE(effect->IsPlaying());
}

TEST_F(UIParticleTest, ParticlesAgeTowardsTheirEndLook) {
    UIParticle* effect = MakeEffect(3);
    // Starting from a copy keeps the fixture's rate and lifetime while the cap and sizes change.
    ParticleSettings settings = effect->Settings();
    settings.MaxParticles = 3;
    settings.StartSize = 20;
    settings.EndSize = 0;
    effect->SetSettings(settings);
    effect->Play();
    Run(*effect, 10);
    ASSERT_EQ(effect->Particles().size(), 3u);  // births beyond the cap are skipped
    const auto& oldest = effect->Particles().front();
    // Size runs in a straight line from 20 to 0 over the lifetime of 2, so a particle aged 1
    // measures 10.
    EXPECT_NEAR(oldest.Size, 20.0f * (1.0f - oldest.Age / 2.0f), 1e-3);
    EXPECT_LT(oldest.Tint.a, 1.0f);
}

}  // namespace
}  // namespace hueleaf
