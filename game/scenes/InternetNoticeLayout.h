#pragma once

namespace hueleaf {

class PopupInternetConnection;

// The start-up scene's no-network notice: a band near the bottom of the start-up screen with a
// button to the network settings. It covers only its band, so the start-up screen stays visible.
class InternetNoticeLayout {
public:
    static constexpr int kSortingOrder = 70;
    static PopupInternetConnection* Build();
};

}  // namespace hueleaf
