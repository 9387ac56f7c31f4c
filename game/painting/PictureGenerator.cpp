/*
 * Prepares a raw picture in one pass: it makes sure the root has a Picture, turns each child but
 * the last into a tappable layer, then recentres the children and sizes the root. The position
 * among the children decides both a layer's id and which child is the outline, so the children
 * must be in their final order beforehand.
 */
#include "game/painting/PictureGenerator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"

namespace hueleaf {

void PictureGenerator::Finish(GameObject& rawPicture) { rawPicture.AddComponent<PictureGenerator>()->Generator(); }

void PictureGenerator::Generator() {
    GameObject* root = GetGameObject();
    if (root->GetComponent<Picture>() == nullptr) root->AddComponent<Picture>();
    const std::size_t count = root->ChildCount();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* child = root->GetChild(i);
        // Written as a sum so that no unsigned subtraction is needed. A root with a single child
        // has an outline and no layers.
        if (i + 1 == count) {
            // The outline is drawn over the regions but must let every tap through to them.
            if (Image* outline = child->GetComponent<Image>()) outline->SetRaycastTarget(false);
            continue;
        }
        PictureLayer* layer = child->GetComponent<PictureLayer>();
        if (layer == nullptr) layer = child->AddComponent<PictureLayer>();
        // The button has to exist before Generate, which looks it up and keeps it.
        if (child->GetComponent<Button>() == nullptr) child->AddComponent<Button>();
        layer->Generate(static_cast<int>(i));
    }
    FitParentToChildren(*root->GetRectTransform());
    // Comes last because the steps above still use this component.
    Object::Destroy(this);
}

void PictureGenerator::FitParentToChildren(RectTransform& parent) {
    const GameObject* owner = parent.GetGameObject();
    if (owner->ChildCount() == 0) return;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < owner->ChildCount(); ++i) {
        const RectTransform* child = owner->GetChild(i)->GetRectTransform();
        // Treats the anchored position as the child's middle, so the box is right only for
        // children with a centred pivot; scale and rotation are not considered.
        const Vector2 centre = child->AnchoredPosition(), half = child->Size() * 0.5f;
        // The first child sets the box. Starting from the zeros would pull the origin into it even
        // when all children lie to one side.
        if (i == 0) {
            minX = centre.x - half.x, maxX = centre.x + half.x;
            minY = centre.y - half.y, maxY = centre.y + half.y;
            continue;
        }
        minX = std::min(minX, centre.x - half.x), maxX = std::max(maxX, centre.x + half.x);
        minY = std::min(minY, centre.y - half.y), maxY = std::max(maxY, centre.y + half.y);
    }
    // Children spanning 10 to 110 across have their centre at 60; after the shift they span -50 to
    // 50 and the parent is 100 wide.
    const Vector3 centre{minX + (maxX - minX) / 2, minY + (maxY - minY) / 2, 0.0f};
    for (std::size_t i = 0; i < owner->ChildCount(); ++i) {
        RectTransform* child = owner->GetChild(i)->GetRectTransform();
        child->SetLocalPosition(child->LocalPosition() - centre);
    }
    parent.SetSize({maxX - minX, maxY - minY});
}

}  // namespace hueleaf
