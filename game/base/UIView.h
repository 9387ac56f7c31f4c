#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hueleaf {

class Canvas;
class CanvasGroup;

// Base of every screen. A screen is invisible from creation until shown: its canvas decides
// whether it is drawn, its fade group whether its controls take input. Screens are registered by
// the scene's UIManager under their Key and change state only through Show and Hide.
class UIView : public Component {
public:
    UIView();
    UIView(const UIView& other);
    UIView& operator=(const UIView&) = delete;
    ~UIView() override;
    // Every screen object that exists (templates and inactive ones too), in creation order: what
    // needs the screens of the running scenes filters these instead of walking every object.
    [[nodiscard]] static const std::vector<UIView*>& All();

    // The concrete class name, namespace included (not the game's own): "HomeView".
    [[nodiscard]] virtual std::string Key() const;
    // Called once by UIManager at registration: hidden again, the fade group left as it is.
    virtual void Init();
    // Shows a hidden screen; a shown one is left alone.
    virtual void Show();
    // Hides a shown screen; a hidden one is left alone.
    virtual void Hide();
    // Draw order of the screen's canvas (higher on top).
    virtual void SetSortOrder(int order);

    [[nodiscard]] bool IsShowing() const { return _isShowing; }
    // Draw order of the screen's canvas as drawn (0 without a canvas).
    [[nodiscard]] int SortOrder() const;

    // What the back key does while this is the topmost showing screen that has such an action;
    // set by the layout (usually: what the screen's own close or "no" button does).
    void SetBackAction(std::function<void()> action) { _backAction = std::move(action); }
    [[nodiscard]] bool HasBackAction() const { return static_cast<bool>(_backAction); }
    void Back() const { _backAction(); }

    void DescribeState(StateWriter& writer) const override;

    // Set by layout code when it builds the screen (the creation step finds them too).
    void SetCanvas(Canvas* canvas);
    void SetCanvasGroup(CanvasGroup* canvasGroup);

protected:
    // Creation step: find the own canvas and fade group and switch the canvas off. Derived
    // screens that override it call this first.
    void Awake() override;

    bool _isShowing = false;
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;

private:
    std::function<void()> _backAction;
};

}  // namespace hueleaf
