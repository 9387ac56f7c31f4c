/*
 * Polls the current picture's revision, recounts when it or the picture changes, and raises
 * Finished when a recount moves from unfinished to finished.
 */
#include "game/painting/PaintProgress.h"

#include "engine/core/StateWriter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/painting/GameplayController.h"
#include "game/painting/Picture.h"

namespace hueleaf {

std::string PaintProgress::LabelOf(const LayerColouring::Count& count) {
    return std::to_string(count.Coloured) + " / " + std::to_string(count.Total);
}

void PaintProgress::SetParts(GameplayController* screen, Text* label, Image* fill) {
    _screen = screen;
    _label = label;
    _fill = fill;
    // Shows an empty count until LateUpdate finds a picture.
    Show({});
}

void PaintProgress::LateUpdate() {
    const GameplayController* screen = _screen.Get();
    Picture* picture = screen ? screen->CurrentPicture() : nullptr;
    if (picture == nullptr) return;
    const bool opened = picture != _watched.Get();
    if (!opened && picture->Revision() == _seenRevision) return;
    if (opened) {
        // A picture that opens finished was finished before: nothing to celebrate.
        _watched = picture;
        // Cleared only here, so erasing and repainting the last layer of an open picture does not
        // celebrate twice.
        _celebrated = false;
    }
    _seenRevision = picture->Revision();
    // Has to be read before Show overwrites the count. Going from 47 of 48 to 48 of 48 passes the
    // test below; a recount that was already finished does not.
    const bool wasFinished = _count.IsFinished();
    Show(picture->Progress());
    if (!opened && !wasFinished && _count.IsFinished() && !_celebrated) {
        _celebrated = true;
        Finished.Invoke();
    }
}

void PaintProgress::Show(const LayerColouring::Count& count) {
    _count = count;
    if (Text* label = _label.Get()) label->SetText(LabelOf(count));
    if (Image* fill = _fill.Get()) fill->SetFillAmount(count.Fraction());
}

void PaintProgress::DescribeState(StateWriter& writer) const {
    writer.Set("coloured", _count.Coloured);
    writer.Set("total", _count.Total);
}

}  // namespace hueleaf
