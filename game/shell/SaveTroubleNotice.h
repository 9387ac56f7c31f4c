#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class GameObject;

// A band over every screen while saving fails (a full disk, a data folder that cannot be written
// or was opened for reading only): a failure must not pass for a success. It says so in plain
// words and what to do, and goes by itself once a save reaches the disk again. It lives for the
// whole run, on its own object, and lets taps through to what is under it.
class SaveTroubleNotice : public Component {
    HUELEAF_COMPONENT(SaveTroubleNotice)
public:
    static constexpr const char* kMessage =
        "Your progress is not being saved: the disk is full or the game's data folder cannot be "
        "written. Free some space and keep the game open; this note goes once saving works again.";

    // Set in the layout: what is shown while saving fails.
    void SetContent(GameObject* content);
    [[nodiscard]] bool IsShowing() const;

    void DescribeState(StateWriter& writer) const override;

protected:
    void Awake() override;
    // The store says after every write whether it reached the disk; the band follows.
    void Update() override;

private:
    Ref<GameObject> _content;
};

}  // namespace hueleaf
