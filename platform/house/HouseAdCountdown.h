#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class GameObject;
class Text;

// Counts down, in real time, until a full-screen house ad may be closed: the label shows the
// whole seconds left, then gives way to the close button.
class HouseAdCountdown final : public Component {
    HUELEAF_COMPONENT(HouseAdCountdown)
public:
    void Begin(double seconds, Text& label, GameObject& closeButton);
    // Seconds until the close button appears; 0 once it is up.
    [[nodiscard]] double Remaining() const { return _remaining; }

    void DescribeState(StateWriter& writer) const override;

protected:
    void Update() override;

private:
    void Refresh();

    double _remaining = 0.0;
    Ref<Text> _label;
    Ref<GameObject> _closeButton;
};

}  // namespace hueleaf
