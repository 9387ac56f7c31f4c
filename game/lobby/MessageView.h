#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/base/UIView.h"

namespace hueleaf {

class Text;

// A short notice: the text goes to the system's toast and is shown in the game as a pill that
// fades away on its own after kShowSeconds of real time. A new message replaces the one showing.
class MessageView : public UIView {
    HUELEAF_COMPONENT(MessageView)
public:
    static constexpr float kShowSeconds = 2.0f;

    void Show(const std::string& messages);

    // Set in the layout: the pill's label.
    void SetLabel(Text* label);
    [[nodiscard]] std::string ShownText() const;

protected:
    void OnDisable() override;

private:
    using UIView::Show;
    Ref<Text> _label;
    Tween _hideCall;
};

}  // namespace hueleaf
