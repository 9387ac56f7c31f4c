// soundgen OUTDIR: writes the game's sound effects and background music as WAV files.
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/soundgen/SoundDesigns.h"
#include "tools/soundgen/WavWriter.h"

int main(int argc, char** argv) {
    using namespace hueleaf::soundgen;
    if (argc != 2) {
        std::cerr << "usage: soundgen OUTDIR\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // The names are the ones the game asks its audio player for.
    const std::vector<std::pair<std::string, std::function<Synth()>>> sounds{
        {"Click", SoundDesigns::Click},
        {"ChangeColor", SoundDesigns::ChangeColor},
        {"Complete", SoundDesigns::Complete},
        {"BGM", SoundDesigns::Bgm},
    };
    for (const auto& [name, design] : sounds) {
        const Synth synth = design();
        std::string error;
        if (!WavWriter::Write(folder / (name + ".wav"), synth.Samples(), synth.SampleRate(), error)) {
            std::cerr << "soundgen: " << error << "\n";
            return 1;
        }
    }
    return 0;
}
