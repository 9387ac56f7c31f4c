#include "game/lobby/ItemNativeAds.h"

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

namespace hueleaf {

void ItemNativeAds::SetActive(bool isActive) {
    GetGameObject()->SetActive(isActive);
    isShowing = isActive;
    if (!isActive) return;
    hasAd = true;
    if (load) load->SetActive(false);
}

void ItemNativeAds::CheckActive() {
    if (!hasAd) return;
    GetGameObject()->SetActive(true);
    if (load) load->SetActive(false);
}

bool ItemNativeAds::IsLoading() const { return load && load->ActiveSelf(); }

void ItemNativeAds::SetLayout(const Layout& layout) {
    bigIcon = layout.BigIcon;
    smallIconChoice = layout.SmallIconChoice;
    headline = layout.Headline;
    advertiser = layout.Advertiser;
    cta = layout.Cta;
    load = layout.Load;
}

void ItemNativeAds::DescribeState(StateWriter& writer) const {
    writer.Set("showing", isShowing);
    writer.Set("hasAd", hasAd);
    writer.Set("loading", IsLoading());
}

}  // namespace hueleaf
