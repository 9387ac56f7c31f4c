/*
 * Turns a record's layer counts into a percentage sticker, hidden at zero and tinted by whether
 * the picture is finished.
 */
#include "game/lobby/ProgressBadge.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace hueleaf {

std::string ProgressBadge::LabelOf(const LayerColouring::Count& count) {
    // Rounded down, so that 100% means every region.
    return std::to_string(static_cast<int>(std::floor(count.Fraction() * 100.0f + 1e-4f))) + "%";
}

void ProgressBadge::Show(const std::vector<LayerData>& layers) {
    // Stored before the face check, so Shown and DescribeState are current even without a sticker.
    _count = LayerColouring::CountOf(layers);
    Image* face = _face.Get();
    if (face == nullptr) return;
    face->GetGameObject()->SetActive(_count.Coloured > 0);
    if (_count.Coloured == 0) return;
    face->SetColor(_count.IsFinished() ? _finished : _partial);
    if (Text* label = _label.Get()) label->SetText(LabelOf(_count));
}

void ProgressBadge::SetParts(Image* face, Text* label, Color partial, Color finished) {
    _face = face;
    _label = label;
    _partial = partial;
    _finished = finished;
}

void ProgressBadge::DescribeState(StateWriter& writer) const {
    writer.Set("coloured", _count.Coloured);
    writer.Set("total", _count.Total);
}

}  // namespace hueleaf
