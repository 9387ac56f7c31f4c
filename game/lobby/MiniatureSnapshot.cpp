#include "game/lobby/MiniatureSnapshot.h"

#include <cmath>
#include <cstring>
#include <optional>

#include "engine/async/Routine.h"
#include "engine/async/Wait.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TreeVersion.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/base/UIView.h"
#include "game/lobby/CellPicture.h"
#include "game/lobby/MiniatureCache.h"
#include "game/painting/Picture.h"

namespace hueleaf {
namespace {

int SortOrderOf(const UIView& view) {
    const Canvas* canvas = view.GetComponent<Canvas>();
    return canvas ? canvas->SortingOrder() : 0;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

// Something of a layer that is no screen of the game (the ad network's banner, its full-screen
// ad) is drawn over `cell`, above a screen drawn at `order`.
bool IsUnderAnotherLayer(const GameObject& root, int order, const Rect& cell) {
    const Canvas* canvas = root.GetComponent<Canvas>();
    if (canvas == nullptr || root.GetComponent<UIView>() != nullptr || !canvas->IsDrawn() ||
        canvas->SortingOrder() <= order)
        return false;
    for (const Graphic* graphic : root.GetComponentsInChildren<Graphic>())
        if (graphic->IsActiveAndEnabled() && graphic->GetColor().a > 0.0f &&
            Overlaps(graphic->GetRectTransform()->WorldBounds(), cell))
            return true;
    return false;
}

Picture* PictureIn(const RectTransform& container) {
    for (const auto& child : container.GetGameObject()->Children())
        if (auto* picture = child->GetComponent<Picture>(); picture && child->ActiveSelf()) return picture;
    return nullptr;
}

}  // namespace

void MiniatureSnapshot::SetLayout(RectTransform* container, ScrollRect* scroll, UIView* view) {
    _container = container;
    _scroll = scroll;
    _view = view;
}

PixelRect MiniatureSnapshot::FramePixels(const Rect& world, int frameHeight) {
    const int left = static_cast<int>(std::floor(world.x));
    const int right = static_cast<int>(std::ceil(world.xMax()));
    const int top = frameHeight - static_cast<int>(std::ceil(world.yMax()));
    const int bottom = frameHeight - static_cast<int>(std::floor(world.y));
    return {left, top, right - left, bottom - top};
}

void MiniatureSnapshot::Attach(GameObject& object, CellPicture& cell) {
    if (auto* snapshot = object.GetComponent<MiniatureSnapshot>())
        snapshot->_cell = &cell;
    else
        (void)cell.Get();
}

bool MiniatureSnapshot::NeedsFollowing() const {
    return _pending || (_taken && _cell != nullptr && !MiniatureCache::Folder().empty());
}

void MiniatureSnapshot::Look() {
    if (_taken && IsOutgrown()) Retake();
    if (_taken && _cell != nullptr && !MiniatureCache::Folder().empty() && !IsNearView()) Release();
    if (_taken || _pending) return;
    // A cell partly in view (a row half under the grid's edge) shows its picture already; only its
    // snapshot waits until the whole of it is in view.
    if (_cell != nullptr && _cell->Built() == nullptr) {
        if (IsPartlyInView()) BringIntoView();
        return;
    }
    if (!IsReady()) return;
    _pending = true;
    StartRoutine(*this, TakeAtEndOfFrame());
}

void MiniatureSnapshot::BringIntoView() {
    if (std::optional<PixelBuffer> kept = _cell->LoadKept()) {
        ShowKept(std::move(*kept));
        return;
    }
    // Drawn from the next frame on, and snapped once it has been.
    (void)_cell->Get();
}

// Within a cell's height of the viewport. The points sampled down the cell's middle are half a
// cell apart, so a viewport (taller than that) cannot slip between them.
bool MiniatureSnapshot::IsNearView() const {
    const RectTransform* container = _container.Get();
    const ScrollRect* scroll = _scroll.Get();
    if (!container || !scroll) return true;
    const Rect bounds = container->WorldBounds();
    const float x = bounds.x + bounds.width * 0.5f;
    for (float y = bounds.y - bounds.height; y <= bounds.yMax() + bounds.height; y += bounds.height * 0.5f)
        if (scroll->ViewportContains({x, y})) return true;
    return bounds.height <= 0.0f;
}

// The cell is drawn at another size than its snapshot was read at (the window was resized): the
// snapshot would show scaled, blurry in a grown window. Two pixels of slack: a cell at a
// fractional place covers one more or one fewer whole pixel as it scrolls.
bool MiniatureSnapshot::IsOutgrown() const {
    const Rect bounds = _container.Get()->WorldBounds();
    return std::abs(bounds.width - _snappedSize.x) > 2.0f || std::abs(bounds.height - _snappedSize.y) > 2.0f;
}

// The picture is drawn again and snapped afresh at the new size.
void MiniatureSnapshot::Retake() {
    GameObject* container = _container.Get()->GetGameObject();
    if (GameObject* snapshot = container->FindChild("Snapshot")) Object::Destroy(snapshot);
    for (const auto& child : container->Children())
        if (child->GetComponent<Picture>() != nullptr) child->SetActive(true);
    _taken = false;
}

// The pixels are on disk and the picture can be made again: both are let go until the cell nears
// the viewport again.
void MiniatureSnapshot::Release() {
    if (GameObject* snapshot = _container.Get()->GetGameObject()->FindChild("Snapshot")) Object::Destroy(snapshot);
    _cell->Drop();
    _taken = false;
}

bool MiniatureSnapshot::IsPartlyInView() const {
    const RectTransform* container = _container.Get();
    const UIView* view = _view.Get();
    const ScrollRect* scroll = _scroll.Get();
    if (!container || !view || !scroll || !view->IsShowing()) return false;
    // Corners, edge middles and centre: a cell shorter than the viewport shows one of them.
    const Rect bounds = container->WorldBounds();
    for (const float u : {0.0f, 0.5f, 1.0f})
        for (const float v : {0.0f, 0.5f, 1.0f})
            if (scroll->ViewportContains({bounds.x + bounds.width * u, bounds.y + bounds.height * v})) return true;
    return false;
}

bool MiniatureSnapshot::IsInView() const {
    const RectTransform* container = _container.Get();
    const UIView* view = _view.Get();
    const ScrollRect* scroll = _scroll.Get();
    if (!container || !view || !scroll || !view->IsShowing()) return false;
    for (const Vector3& corner : container->GetWorldCorners())
        if (!scroll->ViewportContains({corner.x, corner.y})) return false;
    return true;
}

// The picture is drawn whole and nothing covers it: the picture also shows under a toast or a
// dialog, but the snapshot waits until they are gone.
bool MiniatureSnapshot::IsReady() const {
    const RectTransform* container = _container.Get();
    const UIView* view = _view.Get();
    return container && view && PictureIn(*container) != nullptr && IsInView() && !IsCovered(*view, container->WorldBounds());
}

// Another screen drawn above this one (a dialog, the toast, the loading overlay), or an ad drawn
// over the cell, would end up in the snapshot. Asked only by a cell about to be snapped; the ad
// layers are a few roots of a few images each.
bool MiniatureSnapshot::IsCovered(const UIView& view, const Rect& cell) {
    const int order = SortOrderOf(view);
    for (const UIView* other : ScreensOfRunningScenes())
        if (other != &view && other->IsShowing() && SortOrderOf(*other) >= order) return true;
    SceneManager& scenes = Engine::Current().Scenes();
    for (Scene* scene : {scenes.ActiveScene(), scenes.PersistentScene()}) {
        if (scene == nullptr) continue;
        for (const auto& root : scene->Roots())
            if (IsUnderAnotherLayer(*root, order, cell)) return true;
    }
    return false;
}

// Found again only after the trees changed: a lobby of thousands of cells is not walked for each
// cell that checks.
const std::vector<const UIView*>& MiniatureSnapshot::ScreensOfRunningScenes() {
    static std::uint64_t foundAt = 0;
    static const Engine* foundFor = nullptr;
    static std::vector<const UIView*> screens;
    if (foundAt == TreeVersion::Current() && foundFor == &Engine::Current()) return screens;
    screens.clear();
    SceneManager& scenes = Engine::Current().Scenes();
    for (const UIView* view : UIView::All()) {
        const GameObject* object = view->GetGameObject();
        const Scene* scene = object != nullptr ? object->GetScene() : nullptr;
        if (view->IsAlive() && scene != nullptr && (scene == scenes.ActiveScene() || scene == scenes.PersistentScene()) &&
            object->ActiveInHierarchy())
            screens.push_back(view);
    }
    foundAt = TreeVersion::Current();
    foundFor = &Engine::Current();
    return screens;
}

Task<> MiniatureSnapshot::TakeAtEndOfFrame() {
    co_await EndOfFrame();
    _pending = false;
    // Checked again: this frame is the one drawn, and it must still show the cell whole.
    if (IsReady()) Take();
}

void MiniatureSnapshot::Take() {
    RectTransform* container = _container.Get();
    Picture* picture = PictureIn(*container);
    const FrameBuffer& frame = RenderSystem::Current().Frame();
    const PixelRect area = FramePixels(container->WorldBounds(), frame.Height()).Intersect(frame.Bounds());
    if (area.Empty()) return;

    PixelBuffer pixels;
    pixels.width = area.width;
    pixels.height = area.height;
    pixels.stride = area.width * 4;
    pixels.format = PixelFormat::Argb32Premultiplied;
    pixels.bytes.resize(static_cast<std::size_t>(pixels.stride) * static_cast<std::size_t>(area.height));
    const std::uint8_t* source = frame.Data();
    const int frameStride = frame.Stride();
    for (int row = 0; row < area.height; ++row)
        std::memcpy(&pixels.bytes[static_cast<std::size_t>(row * pixels.stride)],
                    source + static_cast<std::ptrdiff_t>((area.y + row) * frameStride + area.x * 4),
                    static_cast<std::size_t>(pixels.stride));

    if (_cell != nullptr) _cell->Keep(pixels);
    ShowSnapshot(std::move(pixels), area, frame.Height());
    picture->GetGameObject()->SetActive(false);
}

void MiniatureSnapshot::ShowSnapshot(PixelBuffer pixels, const PixelRect& framePixels, int frameHeight) {
    RectTransform* container = _container.Get();
    Image* image = GameObject::Create("Snapshot", container->GetGameObject())->AddComponent<Image>();
    image->SetSprite(Sprite::Make("lobby/snapshot", std::move(pixels)));
    image->SetRaycastTarget(false);
    RectTransform* rect = image->GetRectTransform();
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    // The snapshot covers exactly the whole pixels it was read from.
    const Vector2 scale{container->LossyScale().x, container->LossyScale().y};
    rect->SetSizeDelta({static_cast<float>(framePixels.width) / scale.x, static_cast<float>(framePixels.height) / scale.y});
    rect->SetPosition({static_cast<float>(framePixels.x) + static_cast<float>(framePixels.width) * 0.5f,
                       static_cast<float>(frameHeight - framePixels.y) - static_cast<float>(framePixels.height) * 0.5f,
                       0.0f});
    const Rect bounds = container->WorldBounds();
    _snappedSize = {bounds.width, bounds.height};
    _taken = true;
}

// A miniature kept from an earlier visit goes where this frame would have snapped it.
void MiniatureSnapshot::ShowKept(PixelBuffer pixels) {
    const int frameHeight = RenderSystem::Current().Frame().Height();
    const PixelRect area = FramePixels(_container.Get()->WorldBounds(), frameHeight);
    if (area.width != pixels.width || area.height != pixels.height) {
        // Kept at another size (the layout changed): made afresh.
        (void)_cell->Get();
        return;
    }
    _cell->SetCovered();
    ShowSnapshot(std::move(pixels), area, frameHeight);
}

}  // namespace hueleaf
