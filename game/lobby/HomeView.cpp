/*
 * Both buttons lead to the same list screen and differ only in the flag stored in the
 * scene-crossing PersistentData before that screen is shown.
 */
#include "game/lobby/HomeView.h"

#include "game/base/UIManager.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/MessageView.h"
#include "game/lobby/PictureSelectView.h"
#include "game/shell/SceneComunicator.h"

namespace hueleaf {

void HomeView::SetLayout(Button* coloringButton, Button* myWorkButton) {
    _coloringButton = coloringButton;
    _myWorkButton = myWorkButton;
}

void HomeView::Show() {
    UIView::Show();
    // A reference, not a copy: clearing it below empties the stored notice itself, so returning to
    // the lobby does not repeat it.
    std::string& notice = SceneComunicator::Instance()->PersistentData.StartupNotice;
    if (notice.empty()) return;
    if (auto* pill = UIManager::Instance()->GetView<MessageView>()) pill->Show(notice);
    notice.clear();
}

void HomeView::OnColoringButtonClicked() { OpenPictureSelect(false); }

void HomeView::OnMyWorkButtonClicked() { OpenPictureSelect(true); }

void HomeView::OpenPictureSelect(bool showMyWork) {
    ClickFeedback::Play();
    // Written before Show, which takes no argument to carry the choice.
    SceneComunicator::Instance()->PersistentData.IsShowMyWork = showMyWork;
    if (auto* select = UIManager::Instance()->GetView<PictureSelectView>()) select->Show();
}

}  // namespace hueleaf
