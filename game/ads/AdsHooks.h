#pragma once

namespace hueleaf {

// Connects the screens' and the start-up sequence's collaborator hooks to the ad managers, so
// every screen change goes through the real gate and start-up meets the real app-open ad, banner
// and remote configuration. Each hook finds its manager when it is called: a manager that does
// not exist then behaves as "nothing available".
class AdsHooks {
public:
    static void Install();
};

}  // namespace hueleaf
