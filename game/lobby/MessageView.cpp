/*
 * Show and ShowSaved first set up the second pill with the file's place, then both go through
 * Present, which fills the label, puts answered notices away and starts the timer that hides the
 * view. There is one timer, _hideCall, shared by all messages and stopped when the view is
 * disabled.
 */
#include "game/lobby/MessageView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/services/Services.h"

namespace hueleaf {

void MessageView::Show(const std::string& messages) {
    // An earlier saved message may have left its place pill up; it does not belong to this text.
    if (GameObject* place = _place.Get()) place->SetActive(false);
    Present(messages, kShowSeconds);
}

void MessageView::ShowSaved(const std::string& messages, const std::string& path) {
    PhotoAlbum& album = Services::Current().Album();
    if (Text* label = _placeLabel.Get()) label->SetText(album.PlaceOf(path));
    if (GameObject* place = _place.Get()) place->SetActive(true);
    if (Button* open = _openFolder.Get()) {
        open->GetGameObject()->SetActive(album.CanOpenFolder());
        // The path is captured by value because the tap comes after this call has returned.
        _openFolder.Bind([path] { (void)Services::Current().Album().OpenFolder(path); });
    }
    Present(messages, kSavedSeconds);
}

void MessageView::Present(const std::string& messages, float seconds) {
    Services::Current().Toasts().ShowToast(messages);
    if (Text* label = _label.Get()) label->SetText(messages);
    for (const Ref<GameObject>& notice : _answeredNotices)
        if (GameObject* object = notice.Get()) object->SetActive(false);
    // The old timer must go first. A saved message shown at 0 s would hide at 6 s; a plain one
    // replacing it at 5 s is due until 7 s and would otherwise vanish after one second.
    _hideCall.Kill();
    UIView::Show();
    // Holds a Ref instead of a bare this, so a view destroyed before the time is up is simply
    // skipped.
    _hideCall = Tweens::DelayedCall(seconds, [self = Ref<MessageView>(this)] {
        if (MessageView* view = self.Get()) view->Hide();
    });
}

void MessageView::SetLayout(const Layout& layout) {
    _label = layout.Label;
    _place = layout.Place;
    _placeLabel = layout.PlaceLabel;
    _openFolder.SetButton(layout.OpenFolder);
    if (GameObject* place = _place.Get()) place->SetActive(false);
}

void MessageView::AddAnsweredNotice(GameObject* notice) { _answeredNotices.emplace_back(notice); }

std::string MessageView::ShownText() const {
    const Text* label = _label.Get();
    return label ? label->GetText() : std::string();
}

std::string MessageView::ShownPlace() const {
    const GameObject* place = _place.Get();
    const Text* label = _placeLabel.Get();
    // The label keeps its last text while the pill is hidden, so the pill's active state decides
    // whether a place is reported.
    return place && label && place->ActiveSelf() ? label->GetText() : std::string();
}

void MessageView::OnDisable() { _hideCall.Kill(); }

}  // namespace hueleaf
