/*
 * Runs the star rating dialog: a tap stores the star's index, a timed sweep paints the stars, and
 * a second routine may request a review before hiding the dialog. Show resets the stars to silver,
 * whereas ShowRate merely activates the object.
 */
#include "game/lobby/RateUsView.h"

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/lobby/ReviewClient.h"

namespace hueleaf {

void RateUsView::SetLayout(Layout layout) {
    btnArray = std::move(layout.btnArray);
    imgArray = std::move(layout.imgArray);
    goldStar = std::move(layout.goldStar);
    silverStar = std::move(layout.silverStar);
    reviewClient = layout.reviewClient;
    btnClose = layout.btnClose;
    btnRate = layout.btnRate;
}

void RateUsView::Start() {
    for (std::size_t i = 0; i < btnArray.size(); ++i)
        if (Button* button = btnArray[i].Get())
            button->onClick.AddListener([this, star = static_cast<int>(i)] { OnChooseStar(star); });
}

void RateUsView::Show() {
    UIView::Show();
    rateCount = 0;
    for (const auto& ref : imgArray)
        if (Image* image = ref.Get()) image->SetSprite(silverStar);
}

void RateUsView::ShowRate() { GetGameObject()->SetActive(true); }

void RateUsView::OnChooseStar(int star) {
    rateCount = star;
    StartRoutine(*this, ChooseRoutine());
}

void RateUsView::RateForUs(int rating) {
    rateCount = rating;
    StartRoutine(*this, RateRoutine(rating));
}

Task<> RateUsView::ChooseRoutine() {
    for (std::size_t i = 0; i < imgArray.size(); ++i) {
        // Read afresh at every step: a second tap during the sweep steers the rest of it.
        if (Image* image = imgArray[i].Get())
            image->SetSprite(static_cast<std::int32_t>(i) <= rateCount ? goldStar : silverStar);
        co_await Delay(kStarStepSeconds);
    }
    StartRoutine(*this, RateRoutine(rateCount));
}

Task<> RateUsView::RateRoutine(int rating) {
    co_await NextFrame();
    // Coming from the sweep, the rating is a zero-based index, so index 3, the fourth star, does
    // not request a review and index 4 does.
    if (rating > 3)
        if (ReviewClient* client = reviewClient.Get()) client->StartRequestReview();
    co_await Delay(kCloseDelaySeconds);
    Hide();
}

}  // namespace hueleaf
