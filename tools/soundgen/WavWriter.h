#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace hueleaf::soundgen {

// Writes mono 16-bit PCM WAV files, the format SDL2_mixer reads without any decoder library.
class WavWriter {
public:
    // Samples from -1 to 1 (clipped beyond). False, with the reason, when the file cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                      std::string& error);
};

}  // namespace hueleaf::soundgen
