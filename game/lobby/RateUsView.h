#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/draw/Sprite.h"
#include "game/base/UIView.h"

namespace hueleaf {

class Button;
class Image;
class ReviewClient;

// The rate-us dialog: a tap on a star lights the stars up to it one by one, then the dialog
// closes; the fifth star (or beyond) first asks for the store's in-app review.
class RateUsView : public UIView {
    HUELEAF_COMPONENT(RateUsView)
public:
    static constexpr float kStarStepSeconds = 0.1f;
    static constexpr float kCloseDelaySeconds = 0.15f;

    void Show() override;
    void ShowRate();
    void OnChooseStar(int star);
    void RateForUs(int rateCount);

    [[nodiscard]] std::int32_t RateCount() const { return rateCount; }

    struct Layout {
        std::vector<Ref<Button>> btnArray;
        std::vector<Ref<Image>> imgArray;
        std::shared_ptr<const Sprite> goldStar;
        std::shared_ptr<const Sprite> silverStar;
        ReviewClient* reviewClient = nullptr;
        Button* btnClose = nullptr;
        Button* btnRate = nullptr;
    };
    void SetLayout(Layout layout);

protected:
    // First frame: each star button chooses its own index.
    void Start() override;

private:
    Task<> ChooseRoutine();
    Task<> RateRoutine(int rating);

    std::vector<Ref<Button>> btnArray;
    std::vector<Ref<Image>> imgArray;
    std::shared_ptr<const Sprite> goldStar;
    std::shared_ptr<const Sprite> silverStar;
    Ref<ReviewClient> reviewClient;
    Ref<Button> btnClose;
    Ref<Button> btnRate;
    std::int32_t rateCount = 0;
};

}  // namespace hueleaf
