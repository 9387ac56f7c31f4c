/*
 * Writes a 44-byte WAV header and then the samples as 16-bit integers. The sizes in the header
 * come from the sample count up front, so the file is written in one forward pass without seeking
 * back.
 */
#include "tools/soundgen/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace hueleaf::soundgen {

namespace {
// WAV numbers are little-endian. Splitting the value by shifts puts the low byte first whatever
// the machine's own byte order.
void Put16(std::ofstream& out, std::uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void Put32(std::ofstream& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

bool WavWriter::Write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
                      std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header make 36.
    Put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);                                             // format chunk size
    Put16(out, 1);                                              // PCM
    Put16(out, 1);                                              // mono
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate * 2));     // bytes per second
    Put16(out, 2);                                              // bytes per frame
    Put16(out, 16);                                             // bits per sample
    out.write("data", 4);
    Put32(out, dataBytes);
    for (float sample : samples) {
        const float clipped = std::clamp(sample, -1.0f, 1.0f);
        // Full scale maps to 32767 and -32767. The step through int16_t keeps the two's complement
        // bits, so -1.0 is stored as 0x8001.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.0f))));
    }
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace hueleaf::soundgen
