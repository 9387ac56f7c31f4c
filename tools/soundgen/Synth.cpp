/*
 * Builds a sound in one float buffer whose length is set at construction. Note, Glide and Noise
 * add into it and drop what falls past its end. Echo, WrapTail and Normalize then rework the whole
 * buffer, so they follow the sources: Echo before WrapTail, so that its repeats are folded too,
 * and Normalize last, because the earlier steps change the peak.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>

namespace hueleaf::soundgen {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}  // namespace

Synth::Synth(int sampleRate, double seconds)
    : _rate(sampleRate), _samples(static_cast<std::size_t>(std::ceil(seconds * sampleRate)), 0.0f) {}

// Twelve semitones double the frequency: note 81 gives 880 Hz, note 60 about 261.6 Hz.
double Synth::Hz(int midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// Sums one sine per ratio, each at hz times that ratio, under a shared envelope. The two lists are
// read in parallel, so gains needs an entry for every ratio.
void Synth::AddPartials(const std::vector<double>& ratios, const std::vector<double>& gains, double hz, double start,
                        double attack, double decay, double length, double gain) {
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, start * _rate));
    // Let the release ring out: four decay constants past the note's length.
    const std::size_t count = static_cast<std::size_t>((length + 4.0 * decay) * _rate);
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / _rate;
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        // During the note the level sinks slowly, at a quarter of the release rate. Both branches
        // equal exp(-length / (4 * decay)) at t = length, so the release starts without a jump,
        // which would click.
        const double fall = t < length ? std::exp(-t / (decay * 4.0)) : std::exp(-(length) / (decay * 4.0)) * std::exp(-(t - length) / decay);
        double value = 0.0;
        for (std::size_t p = 0; p < ratios.size(); ++p) {
            // Higher partials fade faster, as on a struck bar.
            const double partialFall = std::exp(-t * ratios[p] * 1.5);
            value += gains[p] * partialFall * std::sin(kTwoPi * hz * ratios[p] * t);
        }
        _samples[first + i] += static_cast<float>(gain * rise * rise * fall * value);
    }
}

void Synth::Note(Voice voice, double hz, double start, double length, double gain) {
    switch (voice) {
    case Voice::Mallet:
        AddPartials({1.0, 4.0, 10.0}, {1.0, 0.25, 0.05}, hz, start, 0.004, 0.18, length, gain);
        break;
    case Voice::Bell:
        AddPartials({1.0, 2.0, 3.01, 5.4}, {1.0, 0.35, 0.18, 0.06}, hz, start, 0.002, 0.35, length, gain);
        break;
    // Attack and decay scale with the length here: a 5 second chord swells for 1.75 seconds and
    // rings up to 10 seconds after its end, if the buffer has room.
    case Voice::Pad:
        // Two slightly detuned tones beat slowly against each other: a soft, moving chord.
        AddPartials({1.0, 1.003, 2.0}, {0.6, 0.6, 0.15}, hz, start, length * 0.35, length * 0.5, length, gain);
        break;
    case Voice::Bass:
        AddPartials({1.0, 2.0}, {1.0, 0.2}, hz, start, 0.01, 0.3, length, gain);
        break;
    }
}

void Synth::Glide(double fromHz, double toHz, double start, double length, double gain) {
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, start * _rate));
    const std::size_t count = static_cast<std::size_t>(length * _rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        const double t = static_cast<double>(i) / _rate;
        const double progress = t / length;
        // The pitch arrives after 1 / 1.6 of the length and then holds: a 0.05 second glide
        // reaches toHz at about 0.031 seconds. Both frequencies must be above zero for the ratio
        // to work.
        const double hz = fromHz * std::pow(toHz / fromHz, std::min(1.0, progress * 1.6));
        // Phase is accumulated step by step, since sin(2 * pi * hz * t) with a changing hz would
        // give the wrong pitch.
        phase += kTwoPi * hz / _rate;
        const double envelope = std::min(1.0, t / 0.003) * std::pow(1.0 - progress, 2.2);
        _samples[first + i] += static_cast<float>(gain * envelope * (std::sin(phase) + 0.2 * std::sin(2.0 * phase)));
    }
}

void Synth::Noise(double start, double length, double gain, std::uint32_t seed) {
    const std::size_t first = static_cast<std::size_t>(std::max(0.0, start * _rate));
    const std::size_t count = static_cast<std::size_t>(length * _rate);
    // A xorshift generator stays at zero forever once it is zero, so the lowest bit is forced on.
    // Seeds 6 and 7 therefore give the same noise.
    std::uint32_t state = seed | 1u;
    double low = 0.0;
    for (std::size_t i = 0; i < count && first + i < _samples.size(); ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
        low += 0.25 * (white - low);  // a one-pole low-pass takes the hiss off
        const double t = static_cast<double>(i) / count;
        _samples[first + i] += static_cast<float>(gain * low * std::pow(1.0 - t, 3.0));
    }
}

// With feedback 0.35 and mix 0.4 the first repeat has 0.14 of the original level and the next
// 0.049. Feedback must stay below 1 for the repeats to die away. The buffer does not grow, so
// repeats past its end are lost.
void Synth::Echo(double delaySeconds, double feedback, double mix) {
    const std::size_t delay = static_cast<std::size_t>(delaySeconds * _rate);
    if (delay == 0 || delay >= _samples.size()) return;
    std::vector<float> wet(_samples.size(), 0.0f);
    for (std::size_t i = delay; i < _samples.size(); ++i)
        wet[i] = static_cast<float>((_samples[i - delay] + wet[i - delay]) * feedback);
    for (std::size_t i = 0; i < _samples.size(); ++i) _samples[i] += static_cast<float>(mix * wet[i]);
}

void Synth::WrapTail(double loopSeconds) {
    const std::size_t loop = std::min(_samples.size(), static_cast<std::size_t>(loopSeconds * _rate));
    // The modulo lets a tail longer than the loop wrap round more than once.
    for (std::size_t i = loop; i < _samples.size(); ++i) _samples[(i - loop) % loop] += _samples[i];
    _samples.resize(loop);
}

void Synth::Normalize(double peak, double fadeSeconds) {
    float loudest = 0.0f;
    for (float s : _samples) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale by and is left as it is.
    if (loudest <= 0.0f) return;
    const double scale = peak / loudest;
    // Each fade takes at most half the buffer, so the two never overlap. A fade of zero leaves the
    // edges alone, as a looped track needs to keep its seam.
    const std::size_t fade = std::min(_samples.size() / 2, static_cast<std::size_t>(fadeSeconds * _rate));
    for (std::size_t i = 0; i < _samples.size(); ++i) {
        double edge = 1.0;
        if (fade > 0 && i < fade) edge = static_cast<double>(i) / fade;
        if (fade > 0 && i >= _samples.size() - fade) edge = std::min(edge, static_cast<double>(_samples.size() - 1 - i) / fade);
        _samples[i] = static_cast<float>(_samples[i] * scale * edge);
    }
}

}  // namespace hueleaf::soundgen
