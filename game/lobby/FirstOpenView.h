#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/base/UIView.h"

namespace hueleaf {

class GameObject;
class PictureConfigCollection;
class PictureUIItem;

// Offered on every lobby start until the colouring tutorial is done: the first catalogue
// pictures as starter cells that pulse one after another, and a pointing hand after 8 s of real
// time. Its cells are ordinary gallery cells, so a tap opens the picture for colouring. A player
// who left the tutorial before its end meets this screen at every lobby start, so it always
// offers a way on to the rest of the lobby too: its "more" button puts it away for this visit.
class FirstOpenView : public UIView {
    HUELEAF_COMPONENT(FirstOpenView)
public:
    static constexpr float kHandDelaySeconds = 8.0f;

    void Show() override;
    void Hide() override;
    // The way on: the screen steps aside and the lobby underneath is reached.
    void OnMoreButtonClick();

    struct Layout {
        std::shared_ptr<const PictureConfigCollection> pictureConfigCollection;
        std::vector<Ref<PictureUIItem>> pictureUIItems;
        GameObject* tutorialHand = nullptr;
    };
    void SetLayout(Layout layout);

protected:
    void OnDisable() override;

private:
    void PrepareCells();

    std::shared_ptr<const PictureConfigCollection> _pictureConfigCollection;
    std::vector<Ref<PictureUIItem>> _pictureUIItems;
    Ref<GameObject> _tutorialHand;
    Tween _showTutorialHandDelayCall;
};

}  // namespace hueleaf
