#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class GameObject;
class RectTransform;

// Says how to fill a list that shows nothing (no saved works yet, none of the player's own
// pictures): its hint is shown while no cell of the list's content is active, and hidden as soon
// as one is. Lives on an object that stays active with the list.
class EmptyListHint : public Component {
    HUELEAF_COMPONENT(EmptyListHint)
public:
    // Set in the layout: the grid's content and the hint drawn over the empty grid.
    void SetLayout(RectTransform* content, GameObject* hint);

protected:
    void LateUpdate() override;

private:
    Ref<RectTransform> _content;
    Ref<GameObject> _hint;
};

}  // namespace hueleaf
