/*
 * Keeps the list of live screens and switches a single screen on and off. The constructors add to
 * the registry and the destructor removes, so a pointer taken from All holds only while its screen
 * lives. Awake fills in a missing canvas and fade group, Init resets the screen, and Show and Hide
 * change flag, canvas and group together. A missing part is skipped, and the flag still changes.
 */
#include "game/base/UIView.h"

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/StateWriter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/base/TypeKey.h"

namespace hueleaf {

namespace {
// Main thread only, like the objects themselves.
std::vector<UIView*>& Registry() {
    static std::vector<UIView*> views;
    return views;
}
}  // namespace

UIView::UIView() { Registry().push_back(this); }

// The members are copied by hand, so a field added to the class must be added here too.
UIView::UIView(const UIView& other)
    : Component(other), _isShowing(other._isShowing), _canvas(other._canvas), _canvasGroup(other._canvasGroup),
      _backAction(other._backAction) {
    Registry().push_back(this);
}

UIView::~UIView() { std::erase(Registry(), this); }

const std::vector<UIView*>& UIView::All() { return Registry(); }

std::string UIView::Key() const { return TypeKey::FullName(typeid(*this)); }

void UIView::Awake() {
    if (!_canvas) _canvas = GetComponent<Canvas>();
    if (!_canvasGroup) _canvasGroup = GetComponent<CanvasGroup>();
    if (_canvas) _canvas->SetEnabled(false);
}

void UIView::Init() {
    // Not done through Hide, which returns early on a hidden screen and would also switch off the
    // fade group's input.
    if (_canvas) _canvas->SetEnabled(false);
    _isShowing = false;
}

void UIView::Show() {
    if (_isShowing) return;
    _isShowing = true;
    if (_canvas) _canvas->SetEnabled(true);
    if (_canvasGroup) _canvasGroup->SetInteractable(true);
}

void UIView::Hide() {
    if (!_isShowing) return;
    _isShowing = false;
    if (_canvas) _canvas->SetEnabled(false);
    if (_canvasGroup) _canvasGroup->SetInteractable(false);
}

void UIView::SetSortOrder(int order) {
    if (_canvas) _canvas->SetSortingOrder(order);
}

int UIView::SortOrder() const { return _canvas ? _canvas->EffectiveSortingOrder() : 0; }

void UIView::DescribeState(StateWriter& writer) const {
    writer.Set("key", Key());
    writer.Set("showing", _isShowing);
}

void UIView::SetCanvas(Canvas* canvas) { _canvas = canvas; }

void UIView::SetCanvasGroup(CanvasGroup* canvasGroup) { _canvasGroup = canvasGroup; }

}  // namespace hueleaf
