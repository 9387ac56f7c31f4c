#pragma once

namespace hueleaf {

class HouseAdNetwork;
class ScriptDriver;

// The driver commands of the house ad network:
//   ad-close                    the full-screen ad on screen closes as its close button would
//   ad-click                    the full-screen ad's call to action is tapped
//   ad-next FORMAT ANSWER       the answer to the next request of FORMAT (interstitial, rewarded,
//                               fallback, banner, native, app-open): fill, no-fill or fail-display
class AdCommands {
public:
    static void AddTo(ScriptDriver& driver, HouseAdNetwork& network);
};

}  // namespace hueleaf
