/*
 * Runs one saved-work cell. Init gives the lazy picture its config and container, LoadPictureData
 * then supplies the record and colours, and GetPicture hands out the copy. A tap passes the ad
 * gate before the preview opens with that picture and the shared record.
 */
#include "game/lobby/MyWorkUIItem.h"

#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/data/MyWorkData.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/MiniatureSnapshot.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/painting/Picture.h"

namespace hueleaf {

Picture* MyWorkUIItem::GetPicture() const { return _cell.Get(); }

void MyWorkUIItem::SetLayout(Button* button, RectTransform* pictureContainer) {
    _button.SetButton(button);
    _pictureContainer = pictureContainer;
}

void MyWorkUIItem::Init(const PictureConfig& config) {
    // Prepare comes before Attach, because Attach asks for the picture at once when the object has
    // no snapshot component.
    _cell.Prepare(config, _pictureContainer.Get());
    MiniatureSnapshot::Attach(*GetGameObject(), _cell);
}

void MyWorkUIItem::LoadPictureData(std::shared_ptr<MyWorkData> myWorkData) {
    _data = std::move(myWorkData);
    // With a null record the badge and colours are left as they were, and DescribeState writes
    // nothing.
    if (!_data) return;
    if (ProgressBadge* badge = _badge.Get()) badge->Show(_data->LayerDatas);
    // The closure holds its own reference to the record, so the record is still there when the
    // picture is built later.
    _cell.SetColours("work-" + _data->ID, _data->LayerDatas, [data = _data](Picture& picture) { picture.LoadData(*data); });
}

void MyWorkUIItem::OnClick() {
    ClickFeedback::Play();
    // The cell is checked again when the gate lets us through: an interstitial may close after
    // the scene that held the cell has gone.
    ScreenCollaborators::ShowAdUnit(
        [self = Ref<MyWorkUIItem>(this)] {
            MyWorkUIItem* item = self.Get();
            Picture* picture = item ? item->GetPicture() : nullptr;
            if (picture == nullptr) return;
            if (auto* select = UIManager::Instance()->GetView<PictureSelectView>()) select->Hide();
            if (auto* preview = UIManager::Instance()->GetView<PreviewPictureView>()) preview->Show(*picture, item->_data);
        },
        "view");
}

void MyWorkUIItem::OnEnable() { _button.Bind([this] { OnClick(); }); }

void MyWorkUIItem::OnDisable() { _button.Unbind(); }

void MyWorkUIItem::DescribeState(StateWriter& writer) const {
    if (_data) {
        writer.Set("workId", _data->ID);
        writer.Set("configId", _data->ConfigID);
    }
}

}  // namespace hueleaf
