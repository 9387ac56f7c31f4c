#include "platform/RandomSource.h"

#include <array>
#include <limits>

namespace hueleaf {

namespace {
std::mt19937_64 MakeEngine(std::optional<std::uint64_t> seed) {
    if (seed) return std::mt19937_64(*seed);
    // Fill the whole state from the system's entropy: a single 32-bit seed would allow only
    // 2^32 distinct runs, and UUIDs drawn from them would collide across players far too soon.
    std::random_device device;
    std::array<std::uint32_t, std::mt19937_64::state_size * 2> words{};
    for (auto& word : words) word = device();
    std::seed_seq sequence(words.begin(), words.end());
    return std::mt19937_64(sequence);
}
}  // namespace

RandomSource::RandomSource(std::optional<std::uint64_t> seed) : _engine(MakeEngine(seed)) {}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Our own reduction rather than std::uniform_int_distribution, whose draws differ between
    // standard libraries: a seed must give the same game on every build (desktop and browser).
    // Draws at or above the largest multiple of the span are thrown away, so every value of the
    // range is equally likely.
    const auto span = static_cast<std::uint64_t>(static_cast<long long>(maxExclusive) - minInclusive);
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw = _engine();
    while (draw >= limit) draw = _engine();
    return static_cast<int>(minInclusive + static_cast<long long>(draw % span));
}

std::string RandomSource::Uuid4() {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = _engine();
        for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<std::uint8_t>(word >> (8 * k));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0Fu) | 0x40u);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3Fu) | 0x80u);  // variant 10
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0Fu]);
    }
    return text;
}

}  // namespace hueleaf
