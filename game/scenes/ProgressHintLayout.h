#pragma once

namespace hueleaf {

class GameObject;
class GameplayController;
class MessageView;
class PaintFx;

// The colouring screen's bottom band, between the palette and the banner's strip: the progress
// label and bar, and the hint button with the ring it pulses on the picture.
class ProgressHintLayout {
public:
    // Reference pixels from the top; the banner's strip starts at kBandBottom.
    static constexpr float kBandTop = 1672.0f;
    static constexpr float kBandBottom = 1760.0f;
    static constexpr float kHintSize = 84.0f;

    // `screen` already holds the picture area (its zoom button and content) and the praise; a
    // finished picture is celebrated with it, and the hint's notices go to `message`.
    static void Build(GameObject* screen, GameplayController* colouring, PaintFx* praise, MessageView* message);
};

}  // namespace hueleaf
