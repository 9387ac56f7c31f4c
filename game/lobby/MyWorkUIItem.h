#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/lobby/ButtonBinding.h"
#include "game/lobby/CellPicture.h"
#include "game/lobby/ProgressBadge.h"

namespace hueleaf {

class Picture;
struct PictureConfig;
struct MyWorkData;
class RectTransform;

// One my-works cell: a miniature of a saved work. A tap opens the work on the preview screen,
// after the interstitial gate. The cell's picture copy is made when the cell first needs it
// (see CellPicture): a player with thousands of works only pays for the ones scrolled to.
class MyWorkUIItem : public Component {
    HUELEAF_COMPONENT(MyWorkUIItem)
public:
    // Nothing to do per frame: a list of thousands of cells adds nothing to the frame loop.
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    void Init(const PictureConfig& config);
    // Keeps the very record (the preview deletes by identity) and paints its colours.
    void LoadPictureData(std::shared_ptr<MyWorkData> myWorkData);
    void OnClick();

    [[nodiscard]] const std::shared_ptr<MyWorkData>& Data() const { return _data; }
    // The cell's picture copy, made on the first call; none before Init.
    [[nodiscard]] Picture* GetPicture() const;
    // The work was deleted: what the cell kept on disk goes with it.
    void ForgetKeptMiniature() const { _cell.ForgetKept(); }

    // Set in the layout.
    void SetLayout(Button* button, RectTransform* pictureContainer);
    void SetBadge(ProgressBadge* badge) { _badge = badge; }

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding _button;
    Ref<ProgressBadge> _badge;
    Ref<RectTransform> _pictureContainer;
    // Made lazily, also from the const look-up.
    mutable CellPicture _cell;
    std::shared_ptr<MyWorkData> _data;
};

}  // namespace hueleaf
