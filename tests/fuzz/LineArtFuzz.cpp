// The line-art import on untrusted files: any bytes are decoded as a PNG, JPEG or SVG page fitted
// to a small canvas and split into regions, or refused with a LineArtError.
#include <cstdint>
#include <string>

#include "game/linework/LineArtDecoder.h"
#include "game/linework/LineArtError.h"
#include "game/linework/PictureImporter.h"
#include "game/linework/LineArtTemplate.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace hueleaf;
    try {
        const std::string bytes(reinterpret_cast<const char*>(data), size);
        const LineArtDecoder::Fitted fitted = LineArtDecoder::DecodeBytes(bytes, 256);
        const LineArtRegions regions = PictureImporter::RegionsOf(fitted);
        (void)LineArtTemplate::MasksOf(regions, 256);
    } catch (const LineArtError&) {
    }
    return 0;
}
