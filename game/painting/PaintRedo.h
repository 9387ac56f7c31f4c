#pragma once
#include "engine/core/Color.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"
#include "game/painting/PaintHistory.h"

namespace hueleaf {

// One redo entry: an undone paint. It keeps the undo entry that paint had, to put back on the
// undo stack, and the whole fill the paint had applied (colour, type and overlay kind), which
// undo does not bring back but redo does.
struct PaintRedo {
    PaintHistory Undone;
    ::hueleaf::Color Color = ::hueleaf::Color::White();
    ColorType Type = ColorType::Normal;
    OverlayType Overlay = OverlayType::Normal;
};

}  // namespace hueleaf
