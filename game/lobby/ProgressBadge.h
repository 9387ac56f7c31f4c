#pragma once
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/LayerColouring.h"
#include "game/data/LayerData.h"

namespace hueleaf {

class Image;
class Text;

// A lobby cell's small progress sticker: the share of the picture's regions the player has
// coloured ("40%"), shown only once something is coloured, in another tint when all are.
class ProgressBadge : public Component {
    HUELEAF_COMPONENT(ProgressBadge)
public:
    // Nothing to do per frame: a list of thousands of cells adds nothing to the frame loop.
    [[nodiscard]] bool UsesFrameCallbacks() const override { return false; }
    [[nodiscard]] static std::string LabelOf(const LayerColouring::Count& count);

    // Counts the record's layers and shows or hides the sticker.
    void Show(const std::vector<LayerData>& layers);
    [[nodiscard]] const LayerColouring::Count& Shown() const { return _count; }

    // Set in the layout: the sticker, its label and the tints for partial and finished.
    void SetParts(Image* face, Text* label, Color partial, Color finished);

    void DescribeState(StateWriter& writer) const override;

private:
    Ref<Image> _face;
    Ref<Text> _label;
    Color _partial;
    Color _finished;
    LayerColouring::Count _count;
};

}  // namespace hueleaf
