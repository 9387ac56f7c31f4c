/*
 * Turns a press on either button into one bool on AcceptDelete, with an ad call in between. The
 * button listeners live from OnEnable to OnDisable, and the dialog hides itself only after the
 * answer has gone out.
 */
#include "game/painting/DeleteAskView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/base/ScreenCollaborators.h"
#include "game/painting/VibrationManager.h"
#include "platform/AudioPlayer.h"
#include "platform/services/Services.h"

namespace hueleaf {

void DeleteAskView::OnEnable() {
    if (_yesButton) _yesBinding = _yesButton->onClick.AddListener([this] { OnYesButtonClick(); });
    if (_noButton) _noBinding = _noButton->onClick.AddListener([this] { OnNoButtonClick(); });
}

void DeleteAskView::OnDisable() {
    if (_yesButton) _yesButton->onClick.RemoveListener(_yesBinding);
    if (_noButton) _noButton->onClick.RemoveListener(_noBinding);
    _yesBinding = _noBinding = 0;
}

void DeleteAskView::OnYesButtonClick() { Answer(true, "delete_click"); }

void DeleteAskView::OnNoButtonClick() { Answer(false, "colse_confirm"); }

void DeleteAskView::Answer(bool isAccept, const char* position) {
    Services::Current().Audio().PlaySound(Sounds::Click);
    VibrationManager::Vibrate(0.05f, 0.0f);
    // Held as a Ref so that the callback can tell whether the dialog still exists when it runs.
    Ref<DeleteAskView> self = this;
    ScreenCollaborators::ShowAdUnit(
        [self, isAccept] {
            if (!self) return;
            self->AcceptDelete.Invoke(isAccept);
            self->Hide();
        },
        position);
}

void DeleteAskView::SetAskedQuestion(const char* question, const char* detail) {
    _question.Say(question);
    _detail.Say(detail);
}

void DeleteAskView::SetQuestion(Text* question, Text* detail) {
    _question.Set(question);
    _detail.Set(detail);
}

// Must run before the first Say with a null: the label's text at this moment is what a null brings
// back, even after other questions have replaced it. A null label leaves nothing to write to, and
// Say then does nothing.
void DeleteAskView::Wording::Set(Text* label) {
    text = label;
    fromLayout = label != nullptr ? label->GetText() : std::string();
}

void DeleteAskView::Wording::Say(const char* words) const {
    if (Text* label = text.Get()) label->SetText(words != nullptr ? words : fromLayout);
}

void DeleteAskView::SetButtons(Button* yesButton, Button* noButton) {
    _yesButton = yesButton;
    _noButton = noButton;
}

}  // namespace hueleaf
