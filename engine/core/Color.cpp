/*
 * Converts colours to and from hexadecimal text, compares them with a tolerance, and darkens one
 * until it contrasts enough with another. Formatting clamps each channel to a byte and writes no
 * leading '#', while parsing demands one, so a round trip must add it. The contrast functions
 * reduce each colour to a luminance and ignore alpha. Nothing here keeps state between calls.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace hueleaf {

namespace {

// Compared with a squared distance, so a lone channel may differ by just under about 1e-5.
constexpr float kEqualityThreshold = 9.99999944e-11f;

int ChannelByte(float channel) {
    const float scaled = channel * 255.0f;
    // nearbyint rounds halves to even under the default rounding mode.
    const float rounded = std::nearbyint(scaled);
    // Negated so that NaN also lands here; converting NaN to int would be undefined.
    if (!(rounded >= 0.0f)) return 0;
    if (rounded > 255.0f) return 255;
    return static_cast<int>(rounded);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool operator==(const Color& x, const Color& y) {
    const float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
    float sum = dr * dr;
    sum += dg * dg;
    sum += db * db;
    sum += da * da;
    return sum < kEqualityThreshold;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b));
    return text;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    char text[10];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", ChannelByte(color.r), ChannelByte(color.g),
                  ChannelByte(color.b), ChannelByte(color.a));
    return text;
}

bool ColorUtility::TryParseHtmlString(const std::string& text, Color& out) {
    if (text.empty() || text[0] != '#') return false;
    const std::string digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int values[8];
    for (std::size_t i = 0; i < n; ++i)
        if ((values[i] = HexDigit(digits[i])) < 0) return false;
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    // Alpha stays 255 when the text has only 3 or 6 digits.
    int bytes[4] = {0, 0, 0, 255};
    // A short digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as 88.
    for (std::size_t c = 0; c < channels; ++c)
        bytes[c] = shortForm ? values[c] * 17 : values[2 * c] * 16 + values[2 * c + 1];
    out = {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
    return true;
}

namespace {

float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float RelativeLuminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

}  // namespace

float ColorUtility::ContrastRatio(const Color& x, const Color& y) {
    const float a = RelativeLuminance(x), b = RelativeLuminance(y);
    // The 0.05 keeps the divisor above zero: white against black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f);
}

Color ColorUtility::DarkenedFor(const Color& face, const Color& text, float ratio) {
    Color darker = face;
    // Black reaches 21:1 against white, so the walk ends for any ratio a guideline asks.
    for (int step = 0; step < 100 && ContrastRatio(darker, text) < ratio; ++step) {
        // One shared factor keeps the channels' proportions; alpha is untouched.
        darker.r *= 0.96f;
        darker.g *= 0.96f;
        darker.b *= 0.96f;
    }
    return darker;
}

}  // namespace hueleaf
