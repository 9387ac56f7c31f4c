/*
 * Ties one asker's callback to the shared dialog's answer event and keeps the dialog and the
 * handle, so that the callback can be taken off again.
 */
#include "game/painting/DeleteQuestion.h"

#include "game/painting/DeleteAskView.h"

namespace hueleaf {

void DeleteQuestion::Ask(DeleteAskView& view, std::function<void(bool)> onAnswer, const char* question,
                         const char* detail) {
    view.SetAskedQuestion(question, detail);
    view.Show();
    Withdraw();
    _view = &view;
    _binding = view.AcceptDelete.AddListener(std::move(onAnswer));
}

// Does nothing when no listener is held or the dialog is gone, so calling it twice is fine.
void DeleteQuestion::Withdraw() {
    if (DeleteAskView* view = _view.Get(); view && _binding != 0) view->AcceptDelete.RemoveListener(_binding);
    _view = nullptr;
    _binding = 0;
}

}  // namespace hueleaf
