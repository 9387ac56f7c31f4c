#include "game/lobby/MyWorkUIItem.h"

#include "engine/core/StateWriter.h"
#include "game/base/ScreenCollaborators.h"
#include "game/base/UIManager.h"
#include "game/data/MyWorkData.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/PictureMiniature.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/painting/Picture.h"

namespace hueleaf {

Picture* MyWorkUIItem::GetPicture() const { return _picture.Get(); }

void MyWorkUIItem::SetLayout(Button* button, RectTransform* pictureContainer) {
    _button.SetButton(button);
    _pictureContainer = pictureContainer;
}

void MyWorkUIItem::Init(const PictureConfig& config) {
    if (RectTransform* container = _pictureContainer.Get()) _picture = PictureMiniature::Place(config, *container);
}

void MyWorkUIItem::LoadPictureData(std::shared_ptr<MyWorkData> myWorkData) {
    _data = std::move(myWorkData);
    if (Picture* picture = _picture.Get(); picture && _data) picture->LoadData(*_data);
}

void MyWorkUIItem::OnClick() {
    ClickFeedback::Play();
    // The cell is checked again when the gate lets us through: an interstitial may close after
    // the scene that held the cell has gone.
    ScreenCollaborators::ShowAdUnit(
        [self = Ref<MyWorkUIItem>(this)] {
            MyWorkUIItem* item = self.Get();
            if (item == nullptr || item->_picture.Get() == nullptr) return;
            if (auto* select = UIManager::Instance()->GetView<PictureSelectView>()) select->Hide();
            if (auto* preview = UIManager::Instance()->GetView<PreviewPictureView>())
                preview->Show(*item->_picture.Get(), item->_data);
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
