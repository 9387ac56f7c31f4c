#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/PictureTheme.h"
#include "game/lobby/ButtonBinding.h"
#include "game/lobby/CellPicture.h"
#include "game/lobby/ProgressBadge.h"
#include "game/painting/DeleteQuestion.h"

namespace hueleaf {

class Picture;
struct PictureConfig;
struct PictureData;
class RectTransform;

// One gallery cell: a miniature of a catalogue picture with its saved colours. A tap opens the
// picture for colouring, after the interstitial gate. The cell's picture copy is made when the
// cell first needs it (see CellPicture).
class PictureUIItem : public Component {
    HUELEAF_COMPONENT(PictureUIItem)
public:
    // Nothing to do per frame: a list of thousands of cells adds nothing to the frame loop.
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    void Init(const PictureConfig& config);
    void LoadPictureData(const PictureData& pictureData);
    void OnClick();
    // The cell's menu of one of the player's own pictures: delete it, once confirmed.
    void OnDeleteClick();

    [[nodiscard]] PictureTheme Theme() const { return _theme; }
    // The cell's picture copy, made on the first call; none before Init.
    [[nodiscard]] Picture* GetPicture() const;

    // Set in the layout.
    void SetLayout(Button* button, RectTransform* pictureContainer);
    void SetBadge(ProgressBadge* badge) { _badge = badge; }
    // The delete button, shown on the cells of the player's own pictures only.
    void SetDeleteButton(Button* button);

    void DescribeState(StateWriter& writer) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ButtonBinding _button;
    Ref<ProgressBadge> _badge;
    ButtonBinding _deleteButton;
    DeleteQuestion _deleteQuestion;
    Ref<RectTransform> _pictureContainer;
    // Made lazily, also from the const look-up.
    mutable CellPicture _cell;
    PictureTheme _theme = PictureTheme::All;
};

}  // namespace hueleaf
