#pragma once
#include <string>

namespace hueleaf {

class CompleteView;
class DeleteAskView;
class Picture;

// The screens over the colouring screen: the completion screen with its ad card, and the delete
// confirmation.
class GameplayPopupsLayout {
public:
    static constexpr int kCompleteOrder = 10;
    static constexpr int kDeleteAskOrder = 20;

    static CompleteView* BuildCompleteView();
    static DeleteAskView* BuildDeleteAskView();
    // The completion screen's title for how much of `picture` is coloured: praise for a finished
    // picture, encouragement for one only begun.
    [[nodiscard]] static std::string CompletionTitle(const Picture& picture);
    // Shows the completion screen over `picture`, titled for its progress.
    static void ShowCompletion(CompleteView& view, const Picture& picture);
};

}  // namespace hueleaf
