#include "game/lobby/MessageView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"

namespace hueleaf {

void MessageView::Show(const std::string& messages) {
    Services::Current().Toasts().ShowToast(messages);
    if (Text* label = _label.Get()) label->SetText(messages);
    _hideCall.Kill();
    UIView::Show();
    _hideCall = Tweens::DelayedCall(kShowSeconds, [self = Ref<MessageView>(this)] {
        if (MessageView* view = self.Get()) view->Hide();
    });
}

void MessageView::SetLabel(Text* label) { _label = label; }

std::string MessageView::ShownText() const {
    const Text* label = _label.Get();
    return label ? label->GetText() : std::string();
}

void MessageView::OnDisable() { _hideCall.Kill(); }

}  // namespace hueleaf
