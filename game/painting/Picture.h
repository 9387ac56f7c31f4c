#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/base/ColorType.h"
#include "game/base/OverlayType.h"
#include "game/data/LayerColouring.h"

namespace hueleaf {

struct LayerData;
struct MyWorkData;
struct PictureData;
class PictureLayer;
struct PictureConfig;

// The root of a picture: indexes its layers by id, places itself into a container, paints layers,
// loads saved colours and produces its saved form.
class Picture : public Component {
    HUELEAF_COMPONENT(Picture)
public:
    Picture() = default;
    // A copy shows the same layers (the map follows the copy's own layers) but belongs to no
    // catalogue entry until its owner says which: its ID starts at 0.
    Picture(const Picture& other);

    // The catalogue ID of the picture; 0 until the owner sets it.
    [[nodiscard]] std::int32_t ID() const { return _id; }
    void SetID(std::int32_t id) { _id = id; }

    // Collects the layers, moves the picture under `parent`, fits it inside and centres it, and
    // makes it paintable or not. Stops at a second layer with an id already seen.
    void Init(RectTransform& parent, bool isPaintable);
    void LoadConfig(const PictureConfig& config);
    // Paints the record's layers. An entry naming a layer this picture lacks (the art changed
    // after it was saved) is skipped and reported once; the others are painted.
    void LoadData(const PictureData& data);
    void LoadData(const MyWorkData& data);
    void SetPaintable(bool isEnable);
    void PaintLayer(int layerId, Color color, ColorType colorType, OverlayType overlay);
    // The layer with that id, or none.
    [[nodiscard]] PictureLayer* GetLayer(int layerId) const;
    // Every layer white and Normal, then the game data is written (the stored progress of this
    // picture is unchanged until its owner saves it).
    void OnReset();
    // A new record listing every layer, painted or not, in region order.
    [[nodiscard]] PictureData GetPictureData() const;
    // Whether any layer's colour is not white (white gradients and overlays count as unpainted).
    [[nodiscard]] bool IsCanSave() const;

    // How many layers are coloured, by LayerColouring's rule, out of all of them.
    [[nodiscard]] LayerColouring::Count Progress() const;
    // Goes up with every paint of a layer and every loaded record, so a watcher can tell that the
    // colours may have changed without comparing them.
    [[nodiscard]] std::uint64_t Revision() const { return _revision; }

    // The layers in region order (the order Init found them).
    [[nodiscard]] std::vector<PictureLayer*> Layers() const;

    void DescribeState(StateWriter& writer) const override;

private:
    void LoadLayers(const std::vector<LayerData>& layers);

    std::int32_t _id = 0;
    Ref<RectTransform> _rectTransform;
    // Insertion order is region order; the index gives direct look-up by id.
    std::vector<Ref<PictureLayer>> _layers;
    std::unordered_map<int, std::size_t> _layerIndex;
    std::uint64_t _revision = 0;
};

}  // namespace hueleaf
