#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/painting/HintSearch.h"

namespace hueleaf {

class Button;
class GameplayController;
class Image;
class PictureZoomController;

// The hint button of the colouring screen: finds the uncoloured regions (HintSearch), zooms and
// pans to the chosen one when it is hard to see, and pulses a ring round it. With nothing left to
// colour it says so.
class PictureHint : public Component {
    HUELEAF_COMPONENT(PictureHint)
public:
    static constexpr const char* kNothingLeft = "Every region is coloured!";
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr int kPulses = 4;

    void OnHintButtonClick();
    // The region the last press showed, if any.
    [[nodiscard]] const std::optional<HintSearch::Choice>& LastChoice() const { return _lastChoice; }

    // Set in the layout: the button, the screen whose picture is searched, the zoom of the
    // picture area, the ring (a child of the zoomed content, hidden) and how a notice is shown.
    void SetParts(Button* button, GameplayController* screen, PictureZoomController* zoom, Image* ring,
                  std::function<void(const std::string&)> notify);

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pulse(int layerId);

    Ref<Button> _button;
    Ref<GameplayController> _screen;
    Ref<PictureZoomController> _zoom;
    Ref<Image> _ring;
    std::function<void(const std::string&)> _notify;
    std::optional<HintSearch::Choice> _lastChoice;
    std::uint64_t _clickBinding = 0;
};

}  // namespace hueleaf
