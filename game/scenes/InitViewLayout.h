#pragma once

namespace hueleaf {

class InitView;

// The start-up screen: title, progress bar and percentage label.
class InitViewLayout {
public:
    static InitView* Build();
};

}  // namespace hueleaf
