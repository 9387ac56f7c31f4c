#pragma once
#include <vector>

namespace hueleaf {

class NativeAdCard;

// A screen with a list of ad cards for the gallery's loader to fill in order (the picture-select
// screen implements it).
class NativeAdCardList {
public:
    virtual ~NativeAdCardList() = default;

    [[nodiscard]] virtual bool IsListShowing() const = 0;
    // The cards in list order; the pointers hold for the current frame only.
    [[nodiscard]] virtual std::vector<NativeAdCard*> NativeAdCards() const = 0;
};

}  // namespace hueleaf
