#pragma once

namespace hueleaf {

class GDPRManager;

// The consent form on a layer of its own above every scene (and above the loading overlay), with
// the manager that shows it. Both survive scene loads, so the question stays up while the lobby
// loads beneath it.
class ConsentFormLayout {
public:
    static constexpr int kSortingOrder = 1100;
    static GDPRManager* Build();
};

}  // namespace hueleaf
