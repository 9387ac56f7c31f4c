#pragma once
#include <string>

namespace hueleaf {

class CompleteView;
class DeleteAskView;
class MessageView;
class Picture;

// The screens over the colouring screen: the completion screen with its ad card, the delete
// confirmation, and the message that tells how an export went.
class GameplayPopupsLayout {
public:
    static constexpr int kCompleteOrder = 10;
    static constexpr int kDeleteAskOrder = 20;

    static CompleteView* BuildCompleteView();
    static DeleteAskView* BuildDeleteAskView();
    // The lobby's message toast, moved over the foot of the completion screen's picture, clear
    // of its buttons, its save notice and the banner under its ad card.
    // The completion screen's title for how much of `picture` is coloured: praise for a finished
    // picture, encouragement for one only begun.
    [[nodiscard]] static std::string CompletionTitle(const Picture& picture);
    // Shows the completion screen over `picture`, titled for its progress.
    static void ShowCompletion(CompleteView& view, const Picture& picture);
};

}  // namespace hueleaf
