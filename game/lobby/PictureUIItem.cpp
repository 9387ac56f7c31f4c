#include "game/lobby/PictureUIItem.h"

#include <cstdint>
#include <string>

#include "engine/core/StateWriter.h"
#include "game/base/ScreenCollaborators.h"
#include "game/content/PictureConfig.h"
#include "game/data/PictureData.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/PictureMiniature.h"
#include "game/painting/Picture.h"
#include "game/shell/GameManager.h"

namespace hueleaf {

Picture* PictureUIItem::GetPicture() const { return _picture.Get(); }

void PictureUIItem::SetLayout(Button* button, RectTransform* pictureContainer) {
    _button.SetButton(button);
    _pictureContainer = pictureContainer;
}

void PictureUIItem::Init(const PictureConfig& config) {
    _theme = config.Theme;
    if (RectTransform* container = _pictureContainer.Get()) _picture = PictureMiniature::Place(config, *container);
}

void PictureUIItem::LoadPictureData(const PictureData& pictureData) {
    if (Picture* picture = _picture.Get()) picture->LoadData(pictureData);
}

void PictureUIItem::OnClick() {
    Picture* picture = _picture.Get();
    if (picture == nullptr) return;
    ClickFeedback::Play();
    ScreenCollaborators::LoadBannerAds();
    const std::int32_t id = picture->ID();
    ScreenCollaborators::LogPictureSelectEvent("picture_" + std::to_string(id));
    // Only the ID crosses the gate: the cell may be gone by the time an interstitial closes.
    ScreenCollaborators::ShowAdUnit([id] { GameManager::Instance()->PlayPaint(id, false, nullptr); }, "select");
}

void PictureUIItem::OnEnable() { _button.Bind([this] { OnClick(); }); }

void PictureUIItem::OnDisable() { _button.Unbind(); }

void PictureUIItem::DescribeState(StateWriter& writer) const {
    writer.Set("theme", static_cast<int>(_theme));
    if (const Picture* picture = _picture.Get()) writer.Set("pictureId", picture->ID());
}

}  // namespace hueleaf
