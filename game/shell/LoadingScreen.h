#pragma once
#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "game/base/SingletonMono.h"

namespace hueleaf {

class GameObject;

class Canvas;
class CanvasGroup;
class Image;
class RectTransform;

// The overlay shown for a fixed time while a scene change is under way, optionally with a
// preview of the picture being opened. Its time is the caller's, not the load's: it may hide
// before the new scene is activated. It lives for the whole run, on its own object.
class LoadingScreen : public SingletonMono<LoadingScreen> {
    HUELEAF_COMPONENT(LoadingScreen)
public:
    // Puts the overlay up (if it is not already) and takes it down `loadingTime` seconds later.
    // Returns at once. A second Show while it is up does not extend it.
    void Show(float loadingTime, bool isShowPicture);
    void ShowCanvas();
    void Hide();
    // Shows the preview panel, fills its square over `loadingTime` and places the selected
    // picture in the container. A missing picture leaves the container empty.
    void PlayPictureLoadingAnimation(float loadingTime);

    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    // The root of the picture preview on the overlay, or none.
    [[nodiscard]] GameObject* CurrentPreview() const;

    void DescribeState(StateWriter& writer) const override;

    // Set in the layout.
    void SetLoadingSquareImage(Image* image);
    void SetPictureContainer(RectTransform* container);
    void SetPictureLoadingPanel(GameObject* panel);
    void SetCanvas(Canvas* canvas);
    void SetCanvasGroup(CanvasGroup* canvasGroup);

protected:
    // Creation: survives scene loads, finds its canvas and fade group, starts hidden.
    void Awake() override;

private:
    Task<> HideAfter(float loadingTime);
    void PlacePreview();
    void RemovePreview();

    Ref<Image> _loadingSquareImage;
    Ref<RectTransform> _pictureContainer;
    Ref<GameObject> _pictureLoadingPanel;
    bool _isShowing = false;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<GameObject> _currentPreview;
};

}  // namespace hueleaf
