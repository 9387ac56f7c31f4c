#pragma once

namespace hueleaf {

class PhotoPageView;

// The lobby's question over a dropped photo: the page it was traced into, and keep or no.
class PhotoPageLayout {
public:
    static PhotoPageView* Build();
};

}  // namespace hueleaf
