#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/data/LayerColouring.h"

namespace hueleaf {

class GameplayController;
class Image;
class Picture;
class Text;

// The colouring screen's progress: "12 / 48" beside a thin bar. It watches the picture on screen
// once a frame, after the frame's taps, and recounts whenever the picture's colours may have
// changed (any paint: a tap, erase, undo, a reset, a record loaded), so label and bar are right on
// the first frame a picture shows and after every change. Colouring the last layer raises
// Finished, once per opening of the screen; opening an already finished picture raises nothing.
class PaintProgress : public Component {
    HUELEAF_COMPONENT(PaintProgress)
public:
    // Raised the frame the picture becomes fully coloured by the player's paint.
    Event<> Finished;

    [[nodiscard]] const LayerColouring::Count& Shown() const { return _count; }
    [[nodiscard]] static std::string LabelOf(const LayerColouring::Count& count);

    // Set in the layout: the screen whose picture is counted, the label and the bar's fill (a
    // horizontally filled image).
    void SetParts(GameplayController* screen, Text* label, Image* fill);

    void DescribeState(StateWriter& writer) const override;

protected:
    void LateUpdate() override;

private:
    void Show(const LayerColouring::Count& count);

    Ref<GameplayController> _screen;
    Ref<Text> _label;
    Ref<Image> _fill;
    Ref<Picture> _watched;
    std::uint64_t _seenRevision = 0;
    LayerColouring::Count _count;
    bool _celebrated = false;
};

}  // namespace hueleaf
