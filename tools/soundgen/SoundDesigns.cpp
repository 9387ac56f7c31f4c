#include "tools/soundgen/SoundDesigns.h"

#include <array>

namespace hueleaf::soundgen {

namespace {

constexpr double kBeat = 60.0 / 96.0;  // 96 beats a minute: unhurried
constexpr int kBars = 16;
constexpr int kBeatsPerBar = 4;

// Chord roots (MIDI) of the progression, one per two bars: C, A minor, F, G.
constexpr std::array<int, 4> kRoots{48, 45, 41, 43};
// The chord tones above each root (major or minor triad).
constexpr std::array<std::array<int, 3>, 4> kTriads{{{0, 4, 7}, {0, 3, 7}, {0, 4, 7}, {0, 4, 7}}};
// The melody, in C major pentatonic, two notes a bar (-1 rests); MIDI numbers around C5.
constexpr std::array<int, kBars * 2> kMelody{72, 76, 79, 76, 74, 72, 69, -1, 69, 72, 74, 76, 79, 76, 74, -1,
                                             72, 74, 76, 79, 81, 79, 76, 74, 72, 69, 74, 72, 67, 69, 72, -1};

}  // namespace

Synth SoundDesigns::Click() {
    Synth synth(kEffectRate, 0.12);
    synth.Glide(1400.0, 900.0, 0.0, 0.05, 0.8);
    synth.Noise(0.0, 0.012, 0.25, 7u);
    synth.Normalize(0.6, 0.002);
    return synth;
}

Synth SoundDesigns::ChangeColor() {
    Synth synth(kEffectRate, 0.3);
    synth.Glide(420.0, 880.0, 0.0, 0.16, 0.9);
    synth.Note(Synth::Voice::Bell, Synth::Hz(84), 0.05, 0.05, 0.15);
    synth.Normalize(0.65, 0.003);
    return synth;
}

Synth SoundDesigns::Complete() {
    Synth synth(kEffectRate, 2.2);
    const std::array<int, 5> notes{72, 76, 79, 84, 88};  // C E G C E, climbing
    for (std::size_t i = 0; i < notes.size(); ++i)
        synth.Note(Synth::Voice::Bell, Synth::Hz(notes[i]), 0.09 * static_cast<double>(i), 0.25, 0.6);
    synth.Note(Synth::Voice::Pad, Synth::Hz(60), 0.0, 1.0, 0.25);
    synth.Note(Synth::Voice::Pad, Synth::Hz(67), 0.0, 1.0, 0.2);
    for (int i = 0; i < 6; ++i)
        synth.Note(Synth::Voice::Bell, Synth::Hz(96 + (i % 3) * 2), 0.45 + 0.07 * i, 0.05, 0.12);
    synth.Echo(0.18, 0.35, 0.4);
    synth.Normalize(0.7, 0.004);
    return synth;
}

Synth SoundDesigns::Bgm() {
    const double loop = kBars * kBeatsPerBar * kBeat;
    // Two extra seconds of ringing are folded back onto the start, so the loop is seamless.
    Synth synth(kMusicRate, loop + 2.0);
    for (int bar = 0; bar < kBars; ++bar) {
        const int chord = (bar / 2) % static_cast<int>(kRoots.size());
        const double barStart = bar * kBeatsPerBar * kBeat;
        if (bar % 2 == 0)
            for (int tone : kTriads[chord])
                synth.Note(Synth::Voice::Pad, Synth::Hz(kRoots[chord] + 12 + tone), barStart, 2 * kBeatsPerBar * kBeat, 0.09);
        synth.Note(Synth::Voice::Bass, Synth::Hz(kRoots[chord] - 12), barStart, kBeat * 1.5, 0.35);
        synth.Note(Synth::Voice::Bass, Synth::Hz(kRoots[chord] - 5), barStart + 2 * kBeat, kBeat * 1.5, 0.25);
        // A rolling mallet arpeggio on the eighths: root, third, fifth, octave and back.
        const std::array<int, 8> pattern{0, 1, 2, 3, 2, 1, 2, 1};
        for (int step = 0; step < 8; ++step) {
            const int index = pattern[step];
            const int tone = index == 3 ? 12 : kTriads[chord][index];
            synth.Note(Synth::Voice::Mallet, Synth::Hz(kRoots[chord] + 24 + tone), barStart + step * kBeat / 2, kBeat / 2,
                       step == 0 ? 0.22 : 0.15);
        }
        for (int half = 0; half < 2; ++half) {
            const int note = kMelody[bar * 2 + half];
            if (note > 0) synth.Note(Synth::Voice::Bell, Synth::Hz(note), barStart + half * 2 * kBeat, 1.5 * kBeat, 0.3);
        }
    }
    synth.Echo(kBeat * 0.75, 0.3, 0.35);
    synth.WrapTail(loop);
    synth.Normalize(0.5, 0.0);
    return synth;
}

}  // namespace hueleaf::soundgen
