/*
 * Prepare and SetColours only record what a cell should show; Get builds the copy from that record
 * when first asked. Prepare must come first, because the hash that identifies the kept miniature
 * includes the template's hash.
 */
#include "game/lobby/CellPicture.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/lobby/MiniatureCache.h"
#include "game/lobby/PictureMiniature.h"
#include "game/painting/Picture.h"

namespace hueleaf {

void CellPicture::Prepare(const PictureConfig& config, RectTransform* container) {
    _config = config;
    _container = container;
    _prepared = container != nullptr;
}

void CellPicture::SetColours(std::string owner, const std::vector<LayerData>& layers, Paint paint) {
    _owner = std::move(owner);
    _hash = MiniatureCache::HashOf(_config.TemplateHash, layers);
    _paint = std::move(paint);
    // A copy already built is repainted at once; otherwise Get paints it when it is made.
    if (Picture* picture = _picture.Get(); picture && _paint) _paint(*picture);
}

Picture* CellPicture::Built() const { return _picture.Get(); }

Picture* CellPicture::Get() {
    if (Picture* picture = _picture.Get()) return picture;
    RectTransform* container = _container.Get();
    if (!_prepared || _failed || container == nullptr) return nullptr;
    Picture* picture = PictureMiniature::Place(_config, *container);
    _picture = picture;
    // Drop does not clear this, so a missing template is tried once.
    _failed = picture == nullptr;
    if (picture == nullptr) return nullptr;
    if (_paint) _paint(*picture);
    if (_covered) picture->GetGameObject()->SetActive(false);
    return picture;
}

std::optional<PixelBuffer> CellPicture::LoadKept() const {
    // No owner means there is no name to look up in the cache.
    if (_owner.empty()) return std::nullopt;
    return MiniatureCache::Load(_owner, _hash);
}

void CellPicture::Drop() {
    if (Picture* picture = _picture.Get()) Object::Destroy(picture->GetGameObject());
    // Cleared at once so the next Get builds anew from the recorded config and paint.
    _picture = Ref<Picture>();
    _covered = false;
}

void CellPicture::ForgetKept() const {
    if (!_owner.empty()) MiniatureCache::Forget(_owner);
}

void CellPicture::Keep(const PixelBuffer& pixels) {
    // Affects copies that Get makes later; one already built is not hidden here.
    _covered = true;
    if (!_owner.empty()) MiniatureCache::Store(_owner, _hash, pixels);
}

}  // namespace hueleaf
