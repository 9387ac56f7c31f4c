/*
 * Keeps the screen's size, safe area and a change counter in globals behind static methods, and
 * derives the layout scales and rectangles from the size on each call. Both setters raise the
 * counter, so a user can compare it with a stored value to notice a change.
 */
#include "engine/ui/Screen.h"

#include <algorithm>

namespace hueleaf {

namespace {
// A phone-shaped default so code that runs before the app sets the window still sees a screen.
int g_width = 1080;
int g_height = 1920;
Rect g_safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
// Starts at 1, so a stored version of 0 counts as out of date.
std::uint64_t g_version = 1;
}  // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }

void Screen::SetSize(int width, int height) {
    // At least 1 pixel per side keeps the scales above zero; ToReferenceTopLeft divides by one.
    g_width = std::max(1, width);
    g_height = std::max(1, height);
    g_safeArea = {0.0f, 0.0f, static_cast<float>(g_width), static_cast<float>(g_height)};
    ++g_version;
}

Rect Screen::SafeArea() { return g_safeArea; }

void Screen::SetSafeArea(Rect area) {
    g_safeArea = area;
    ++g_version;
}

float Screen::ReferenceScale() {
    return std::min(static_cast<float>(g_width) / kReferenceWidth, static_cast<float>(g_height) / kReferenceHeight);
}

// Cross-multiplied to stay in integers: exactly 4:3, such as 1024 by 768, gives 3072 on both sides
// and is not landscape.
bool Screen::IsLandscape() { return static_cast<long>(g_width) * 3 > static_cast<long>(g_height) * 4; }

Vector2 Screen::LayoutSize(bool followsOrientation) {
    if (followsOrientation && IsLandscape()) return {kLandscapeWidth, kLandscapeHeight};
    return {kReferenceWidth, kReferenceHeight};
}

float Screen::LayoutScale(bool followsOrientation) {
    const Vector2 size = LayoutSize(followsOrientation);
    return std::min(static_cast<float>(g_width) / size.x, static_cast<float>(g_height) / size.y);
}

Rect Screen::ReferenceRect() {
    const float s = ReferenceScale();
    const float w = kReferenceWidth * s, h = kReferenceHeight * s;
    // A 1080 by 2400 screen has scale 1, so 240 pixels stay free below and above.
    return {(static_cast<float>(g_width) - w) * 0.5f, (static_cast<float>(g_height) - h) * 0.5f, w, h};
}

Vector2 Screen::FromReferenceTopLeft(Vector2 reference) {
    const Rect area = ReferenceRect();
    const float s = ReferenceScale();
    return {area.x + reference.x * s, area.yMax() - reference.y * s};
}

Vector2 Screen::ToReferenceTopLeft(Vector2 screen) {
    const Rect area = ReferenceRect();
    const float s = ReferenceScale();
    return {(screen.x - area.x) / s, (area.yMax() - screen.y) / s};
}

std::uint64_t Screen::Version() { return g_version; }

}  // namespace hueleaf
