#pragma once
#include <cstdint>
#include <string>

namespace hueleaf {

// A paid event of the secondary service: what one impression earned, in millionths of the
// currency.
struct AdValue {
    std::int64_t ValueMicros = 0;
    std::string CurrencyCode = "USD";
};

}  // namespace hueleaf
