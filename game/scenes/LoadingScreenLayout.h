#pragma once

namespace hueleaf {

class LoadingScreen;

// The loading overlay: a full-screen veil and the picture preview panel (square and container).
// It is drawn above every screen of every scene.
class LoadingScreenLayout {
public:
    static constexpr int kSortingOrder = 1000;
    static LoadingScreen* Build();
};

}  // namespace hueleaf
