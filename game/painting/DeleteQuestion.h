#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class DeleteAskView;

// One asker's open question to the delete confirmation. The confirmation does not know who asked,
// so each asker keeps its own listener: one question, one listener, gone before the answer is
// acted on. Asking again before an answer replaces the earlier listener.
class DeleteQuestion {
public:
    // Shows the confirmation (asking `question` with `detail` below it, or the confirmation's own
    // texts where none), then listens for its answer.
    void Ask(DeleteAskView& view, std::function<void(bool)> onAnswer, const char* question = nullptr,
             const char* detail = nullptr);
    // Stops listening: the answer came, or the asker is going away.
    void Withdraw();

private:
    Ref<DeleteAskView> _view;
    Event<bool>::Handle _binding = 0;
};

}  // namespace hueleaf
