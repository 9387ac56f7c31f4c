#pragma once
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class InitView;

// The start-up sequence, once per launch: frame pacing, the start-up screen, the saved data, the
// music, the start-up wait and the app-open ad, then the lobby.
class InitializeController final : public Component {
    HUELEAF_COMPONENT(InitializeController)
public:
    // Runs the sequence; started on the controller's first frame and not awaited.
    Task<> Initialize();

    [[nodiscard]] float InitTime() const { return _initTime; }

    // Set in the layout.
    void SetView(InitView* view);

    void DescribeState(StateWriter& writer) const override;

protected:
    void Start() override;

private:
    // What the app-open ad's done action does: load the lobby, end the launch phase, ask for the
    // first banner.
    static void OnAppOpenDone();

    // Replaced from the remote configuration when the sequence starts.
    float _initTime = 0.0f;
    Ref<InitView> _view;
};

}  // namespace hueleaf
