#pragma once
#include <cstdint>
#include <vector>

namespace hueleaf::soundgen {

// A tiny additive synthesiser: every sound of the game is a sum of a few sine partials under
// soft envelopes, so nothing is sampled or downloaded and the result is the same on every build.
class Synth {
public:
    // Timbres: a round mallet (marimba-like), a glassy bell, a warm pad and a soft bass.
    enum class Voice { Mallet, Bell, Pad, Bass };

    Synth(int sampleRate, double seconds);

    [[nodiscard]] int SampleRate() const { return _rate; }
    [[nodiscard]] const std::vector<float>& Samples() const { return _samples; }

    // One note of `voice` at `hz`, starting `start` seconds in and lasting about `length`.
    void Note(Voice voice, double hz, double start, double length, double gain);
    // A sine whose pitch glides from `fromHz` to `toHz` (exponentially) under a pluck envelope.
    void Glide(double fromHz, double toHz, double start, double length, double gain);
    // A short, filtered burst of noise (the soft transient of a tap).
    void Noise(double start, double length, double gain, std::uint32_t seed);
    // A gentle feedback echo, for space.
    void Echo(double delaySeconds, double feedback, double mix);
    // Folds what rings past the end back onto the start, so a looped track has no seam.
    void WrapTail(double loopSeconds);
    // Scales the whole sound so its loudest sample reaches `peak`, with short fades at both ends.
    void Normalize(double peak, double fadeSeconds);

    // Frequency of a MIDI note number (69 = A4 = 440 Hz).
    [[nodiscard]] static double Hz(int midiNote);

private:
    void AddPartials(const std::vector<double>& ratios, const std::vector<double>& gains, double hz, double start,
                     double attack, double decay, double length, double gain);

    int _rate;
    std::vector<float> _samples;
};

}  // namespace hueleaf::soundgen
