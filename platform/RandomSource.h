#pragma once
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace hueleaf {

// The one random generator of a run. Seeded from the system's entropy unless a seed is given
// (--seed N), in which case every draw of the run repeats.
class RandomSource {
public:
    explicit RandomSource(std::optional<std::uint64_t> seed = std::nullopt);

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    [[nodiscard]] int Range(int minInclusive, int maxExclusive);
    // Version nibble 4, variant bits 10, lower-case 8-4-4-4-12 text.
    [[nodiscard]] std::string Uuid4();

private:
    std::mt19937_64 _engine;
};

}  // namespace hueleaf
