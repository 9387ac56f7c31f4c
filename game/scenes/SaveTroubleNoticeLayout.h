#pragma once

namespace hueleaf {

class SaveTroubleNotice;

// The band shown while saving fails: across the top of the screen, below the colouring screen's
// top bar, above every screen but the loading overlay and the consent form.
class SaveTroubleNoticeLayout {
public:
    static constexpr int kSortingOrder = 900;
    static SaveTroubleNotice* Build();
};

}  // namespace hueleaf
