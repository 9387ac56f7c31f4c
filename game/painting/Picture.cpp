/*
 * Keeps a picture's layers in found order, with a map from id to position, and routes painting,
 * loading and saving through them. Init has to run first, since the other methods see only the
 * layers it collected. Loads and paints also raise a revision number, which is how observers learn
 * that colours may have changed. The colours themselves live in the layers, so saving and counting
 * read them from there.
 */
#include "game/painting/Picture.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/StateWriter.h"
#include "game/base/Helpers.h"
#include "game/content/PictureConfig.h"
#include "game/data/DataManager.h"
#include "game/data/MyWorkData.h"
#include "game/data/PictureData.h"
#include "game/painting/PictureLayer.h"
#include "platform/Log.h"

namespace hueleaf {

// The ID and the revision are left out on purpose and start again at 0.
Picture::Picture(const Picture& other)
    : Component(other), _rectTransform(other._rectTransform), _layers(other._layers), _layerIndex(other._layerIndex) {}

void Picture::Init(RectTransform& parent, bool isPaintable) {
    _layers.clear();
    _layerIndex.clear();
    for (PictureLayer* layer : GetGameObject()->GetComponentsInChildren<PictureLayer>(false)) {
        // The size before the append is the index the layer is about to get, so map and list stay
        // in step. On a repeated id the return below also skips the placing and SetPaintable,
        // leaving only the layers collected so far.
        if (!_layerIndex.emplace(layer->Id(), _layers.size()).second) {
            // Ids are unique in every template the picture tool writes; a duplicate means the
            // template is broken, and painting by id would be ambiguous.
            Log::Error("Picture " + std::to_string(_id) + ": two layers have the id " + std::to_string(layer->Id()));
            return;
        }
        _layers.emplace_back(layer);
    }
    RectTransform* own = GetRectTransform();
    _rectTransform = own;
    GetGameObject()->SetParent(parent.GetGameObject(), true);
    Helpers::FitToParent(*own, parent);
    own->SetAnchoredPosition({own->AnchoredPosition().x, 0.0f});
    own->SetAnchoredPosition({0.0f, 0.0f});
    // Works through the collected layers, so it has to follow the loop above.
    SetPaintable(isPaintable);
}

void Picture::LoadConfig(const PictureConfig& config) { _id = config.ID; }

void Picture::LoadData(const PictureData& data) { LoadLayers(data.LayerDatas); }

void Picture::LoadData(const MyWorkData& data) { LoadLayers(data.LayerDatas); }

void Picture::LoadLayers(const std::vector<LayerData>& layers) {
    // One load counts as one change however many layers it paints, because the loop calls the
    // layers directly and not PaintLayer. Layers the record does not name keep their present
    // colour.
    ++_revision;
    std::size_t skipped = 0;
    int firstSkipped = 0;
    for (const LayerData& saved : layers) {
        PictureLayer* layer = GetLayer(saved.ID);
        if (layer == nullptr) {
            // The art changed after this was saved: keep whatever still fits.
            if (skipped++ == 0) firstSkipped = saved.ID;
            continue;
        }
        Color color = Color::Clear();
        // Records hold the hex digits without the leading mark the parser needs. Text that cannot
        // be parsed paints the layer clear.
        if (!ColorUtility::TryParseHtmlString("#" + saved.Color, color)) color = Color::Clear();
        layer->PaintColor(color, saved.ColorType, saved.OverlayType);
    }
    if (skipped > 0)
        Log::Warning("Picture " + std::to_string(_id) + ": skipped " + std::to_string(skipped) +
                     " saved layer(s) it does not have (first id " + std::to_string(firstSkipped) + ")");
}

void Picture::SetPaintable(bool isEnable) {
    for (const auto& layer : _layers)
        if (layer) layer->SetEnable(isEnable);
}

// An unknown id does nothing and leaves the revision alone, so observers do not recount for it.
void Picture::PaintLayer(int layerId, Color color, ColorType colorType, OverlayType overlay) {
    if (PictureLayer* layer = GetLayer(layerId)) {
        layer->PaintColor(color, colorType, overlay);
        ++_revision;
    }
}

PictureLayer* Picture::GetLayer(int layerId) const {
    // The stored positions stay valid because the list and the map are refilled together in Init
    // and not reordered afterwards.
    const auto found = _layerIndex.find(layerId);
    return found == _layerIndex.end() ? nullptr : _layers[found->second].Get();
}

void Picture::OnReset() {
    // Going through PaintLayer raises the revision once per layer, so observers should test for a
    // different value, not for a step of one.
    for (const auto& layer : _layers)
        if (layer) PaintLayer(layer->Id(), Color::White(), ColorType::Normal, OverlayType::Normal);
    DataManager::Instance()->Save();
}

PictureData Picture::GetPictureData() const {
    PictureData data;
    data.ConfigID = _id;
    data.LayerDatas.reserve(_layers.size());
    for (const auto& layer : _layers) {
        if (!layer) continue;
        // Only red, green and blue are stored, so a layer's alpha does not survive saving and
        // loading.
        data.LayerDatas.push_back({layer->Id(), ColorUtility::ToHtmlStringRGB(layer->CurrentColor()), layer->CurrentType(),
                                   layer->CurrentOverlay()});
    }
    return data;
}

// Looks at the colour alone, while Progress leaves the decision to each layer, which also weighs
// fill type and overlay. The two can disagree, so one cannot stand in for the other.
bool Picture::IsCanSave() const {
    for (const auto& layer : _layers)
        if (layer && layer->CurrentColor() != Color::White()) return true;
    return false;
}

LayerColouring::Count Picture::Progress() const {
    LayerColouring::Count count;
    for (const auto& layer : _layers) {
        if (!layer) continue;
        ++count.Total;
        count.Coloured += layer->IsColoured() ? 1 : 0;
    }
    return count;
}

std::vector<PictureLayer*> Picture::Layers() const {
    std::vector<PictureLayer*> layers;
    for (const auto& layer : _layers)
        if (layer) layers.push_back(layer.Get());
    return layers;
}

void Picture::DescribeState(StateWriter& writer) const { writer.Set("id", _id); }

}  // namespace hueleaf
