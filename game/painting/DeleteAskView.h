#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/UIView.h"

namespace hueleaf {

class Button;
class Text;

// "Are you sure?" for deleting or resetting. It does not know who asked: each asker adds its own
// listener right after showing it and removes it when the answer comes.
class DeleteAskView : public UIView {
    HUELEAF_COMPONENT(DeleteAskView)
public:
    // The answer: true for yes.
    Event<bool> AcceptDelete;

    void OnYesButtonClick();
    void OnNoButtonClick();

    // The question it asks this time and the line below it; none: the layout's own text.
    void SetAskedQuestion(const char* question, const char* detail = nullptr);

    // Set in the layout (the detail line is optional).
    void SetButtons(Button* yesButton, Button* noButton);
    void SetQuestion(Text* question, Text* detail = nullptr);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(bool isAccept, const char* position);

    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    // A text of the dialog with the words the layout gave it.
    struct Wording {
        Ref<Text> text;
        std::string fromLayout;
        void Set(Text* label);
        void Say(const char* words) const;
    };
    Wording _question;
    Wording _detail;
    std::uint64_t _yesBinding = 0;
    std::uint64_t _noBinding = 0;
};

}  // namespace hueleaf
