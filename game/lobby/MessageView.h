#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "game/base/UIView.h"
#include "game/lobby/ButtonBinding.h"

namespace hueleaf {

class Button;
class GameObject;
class Text;

// A short notice: the text goes to the system's toast and is shown in the game as a pill that
// fades away on its own after kShowSeconds of real time. A new message replaces the one showing.
// A saved picture's message also says where the file went and, where the system can show
// folders, offers to open that folder; it stays kSavedSeconds so the button can be reached.
class MessageView : public UIView {
    HUELEAF_COMPONENT(MessageView)
public:
    static constexpr float kShowSeconds = 2.0f;
    static constexpr float kSavedSeconds = 6.0f;

    struct Layout {
        Text* Label = nullptr;
        // The second pill under the message: where the file went, and the button that opens it.
        GameObject* Place = nullptr;
        Text* PlaceLabel = nullptr;
        Button* OpenFolder = nullptr;
    };

    void Show(const std::string& messages);
    // The message of a file saved at `path` by the photo album.
    void ShowSaved(const std::string& messages, const std::string& path);

    void SetLayout(const Layout& layout);
    // Notices that a message answers ("Saving to your album..."): each message puts them away, so
    // the question and its answer never stand together.
    void AddAnsweredNotice(GameObject* notice);
    [[nodiscard]] std::string ShownText() const;
    [[nodiscard]] std::string ShownPlace() const;

protected:
    void OnDisable() override;

private:
    using UIView::Show;
    void Present(const std::string& messages, float seconds);

    Ref<Text> _label;
    Ref<GameObject> _place;
    Ref<Text> _placeLabel;
    ButtonBinding _openFolder;
    std::vector<Ref<GameObject>> _answeredNotices;
    Tween _hideCall;
};

}  // namespace hueleaf
