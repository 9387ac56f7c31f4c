#include "game/painting/PictureTapAssist.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRaycaster.h"
#include "game/painting/GameplayController.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"

namespace hueleaf {

namespace {

struct Candidate {
    PictureLayer* layer = nullptr;
    const Image* image = nullptr;
    // Tests the many points of one search without walking the hierarchy for each.
    Image::HitProbe probe;
};

// As the raycaster would count it: a region the player can tap now.
bool IsTappable(const PictureLayer& layer, const Image* image) {
    const Button* button = layer.GetButton();
    return image != nullptr && image->RaycastTarget() && image->IsActiveAndEnabled() && button != nullptr &&
           button->IsInteractable() && CanvasGroup::AllowsRaycasts(*layer.GetGameObject());
}

float DistanceToRect(Vector2 point, const Rect& rect) {
    const float dx = std::max({rect.x - point.x, 0.0f, point.x - rect.xMax()});
    const float dy = std::max({rect.y - point.y, 0.0f, point.y - rect.yMax()});
    return std::hypot(dx, dy);
}

// The layers whose rectangle comes within the radius, in drawing order: the rest cannot be hit.
std::vector<Candidate> NearbyLayers(const Picture& picture, Vector2 screen, float radius) {
    std::vector<Candidate> near;
    for (PictureLayer* layer : picture.Layers()) {
        if (DistanceToRect(screen, layer->GetRectTransform()->WorldBounds()) > radius) continue;
        const Image* image = layer->GetComponent<Image>();
        if (IsTappable(*layer, image)) near.push_back({layer, image, image->MakeHitProbe()});
    }
    return near;
}

// Whole-pixel steps within the radius, nearest first (ties in a fixed order).
std::vector<Vector2> DiscOffsets(float radius) {
    std::vector<Vector2> offsets;
    const int reach = static_cast<int>(std::floor(radius));
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (dx * dx + dy * dy <= radius * radius) offsets.push_back({static_cast<float>(dx), static_cast<float>(dy)});
    std::stable_sort(offsets.begin(), offsets.end(),
                     [](Vector2 a, Vector2 b) { return a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y; });
    return offsets;
}

}  // namespace

float PictureTapAssist::RadiusPixels() { return kRadiusReference * Screen::ReferenceScale(); }

PictureLayer* PictureTapAssist::FindNearestLayer(const Picture& picture, Vector2 screen, float radius) {
    const std::vector<Candidate> near = NearbyLayers(picture, screen, radius);
    if (near.empty()) return nullptr;
    for (const Vector2 offset : DiscOffsets(radius)) {
        const Vector2 point = screen + offset;
        // Drawn last is on top: that is the layer a tap here reaches.
        for (auto candidate = near.rbegin(); candidate != near.rend(); ++candidate)
            if (candidate->probe.Hits(point) && UIRaycaster::InsideClips(*candidate->image, point)) return candidate->layer;
    }
    return nullptr;
}

void PictureTapAssist::OnPointerClick(PointerEventData& eventData) {
    const Picture* picture = _screen ? _screen->CurrentPicture() : nullptr;
    if (picture == nullptr) return;
    PictureLayer* layer = FindNearestLayer(*picture, eventData.Position, RadiusPixels());
    // Through the region's own button, as a tap on it would go.
    if (layer != nullptr) layer->GetButton()->OnPointerClick(eventData);
}

}  // namespace hueleaf
