/*
 * Ties a gallery cell's buttons to its picture. Init must come first: it prepares the cell picture
 * that LoadPictureData colours and whose ID both taps use. Opening and deleting are each passed on
 * as a callback holding just that ID, so neither needs the cell to live until the ad or the
 * question is answered.
 */
#include "game/lobby/PictureUIItem.h"

#include <cstdint>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "game/base/ScreenCollaborators.h"
#include "game/content/PictureConfig.h"
#include "game/data/PictureData.h"
#include "game/lobby/ClickFeedback.h"
#include "game/base/UIManager.h"
#include "game/content/UserCatalogue.h"
#include "game/lobby/MiniatureSnapshot.h"
#include "game/lobby/PictureImportFlow.h"
#include "game/painting/DeleteAskView.h"
#include "game/painting/Picture.h"
#include "game/shell/GameManager.h"

namespace hueleaf {

Picture* PictureUIItem::GetPicture() const { return _cell.Get(); }

void PictureUIItem::SetLayout(Button* button, RectTransform* pictureContainer) {
    _button.SetButton(button);
    _pictureContainer = pictureContainer;
}

void PictureUIItem::SetDeleteButton(Button* button) { _deleteButton.SetButton(button); }

// The delete button shows only for IDs from UserCatalogue::kFirstId up, the range that marks the
// player's own pictures.
void PictureUIItem::Init(const PictureConfig& config) {
    _theme = config.Theme;
    if (Button* remove = _deleteButton.Get()) remove->GetGameObject()->SetActive(config.ID >= UserCatalogue::kFirstId);
    _cell.Prepare(config, _pictureContainer.Get());
    MiniatureSnapshot::Attach(*GetGameObject(), _cell);
}

void PictureUIItem::LoadPictureData(const PictureData& pictureData) {
    if (ProgressBadge* badge = _badge.Get()) badge->Show(pictureData.LayerDatas);
    // The picture copy may be made long after this call, so the callback keeps its own copy of the
    // saved data. The key is built from the ID: picture 12 gives "picture-12".
    _cell.SetColours("picture-" + std::to_string(pictureData.ConfigID), pictureData.LayerDatas,
                     [colours = pictureData](Picture& picture) { picture.LoadData(colours); });
}

void PictureUIItem::OnClick() {
    // A cell without a picture copy ignores the tap, before any sound, ad or event.
    if (GetPicture() == nullptr) return;
    ClickFeedback::Play();
    ScreenCollaborators::LoadBannerAds();
    const std::int32_t id = _cell.PictureId();
    ScreenCollaborators::LogPictureSelectEvent("picture_" + std::to_string(id));
    // Only the ID crosses the gate: the cell may be gone by the time an interstitial closes.
    ScreenCollaborators::ShowAdUnit([id] { GameManager::Instance()->PlayPaint(id, false, nullptr); }, "select");
}

void PictureUIItem::OnDeleteClick() {
    auto* ask = UIManager::Instance()->GetView<DeleteAskView>();
    if (ask == nullptr || !_cell.IsPrepared()) return;
    ClickFeedback::Play();
    const std::int32_t id = _cell.PictureId();
    const std::string detail = PictureImportFlow::WhatGoesWith(id);
    // An empty detail is passed as null, which leaves the question its own line.
    _deleteQuestion.Ask(
        *ask, [id](bool isAccept) {
            if (isAccept) PictureImportFlow::Delete(id);
        },
        "Delete this picture?", detail.empty() ? nullptr : detail.c_str());
}

void PictureUIItem::OnEnable() {
    _button.Bind([this] { OnClick(); });
    _deleteButton.Bind([this] { OnDeleteClick(); });
}

void PictureUIItem::OnDisable() {
    _button.Unbind();
    _deleteButton.Unbind();
    // A question still open must not outlast the cell that asked it.
    _deleteQuestion.Withdraw();
}

void PictureUIItem::DescribeState(StateWriter& writer) const {
    writer.Set("theme", static_cast<int>(_theme));
    if (_cell.IsPrepared()) writer.Set("pictureId", _cell.PictureId());
}

}  // namespace hueleaf
