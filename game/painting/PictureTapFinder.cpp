/*
 * Finds a point where a layer is the first hit by raycasting over a grid laid on its rectangle.
 * SampleGrid tests the cells, BestSample picks the hit best surrounded by other hits, and
 * FindLayerLocalPoint repeats both on finer grids until one yields a point. FindLayerPoint then
 * turns that local point into a screen point. The answer holds for the scene as it stands at the
 * call.
 */
#include "game/painting/PictureTapFinder.h"

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/painting/Picture.h"
#include "game/painting/PictureLayer.h"

namespace hueleaf {

namespace {

// Coarse first: most regions are found at once; thin ones need the finer grid.
constexpr std::array<int, 3> kGridSizes = {16, 48, 128};

struct Sample {
    Vector2 local;
    bool hit = false;
};

// Costs one raycast per cell: 256 for size 16, but 16384 for size 128. The half step samples cell
// centres: with a width of 160 and size 16, column 0 lies 5 from the left edge.
std::vector<Sample> SampleGrid(const PictureLayer& layer, int size) {
    const RectTransform* rect = layer.GetRectTransform();
    const Rect own = rect->GetRect();
    std::vector<Sample> samples(static_cast<std::size_t>(size) * size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            const Vector2 local{own.x + (column + 0.5f) / size * own.width, own.y + (row + 0.5f) / size * own.height};
            Sample& sample = samples[static_cast<std::size_t>(row) * size + column];
            sample.local = local;
            sample.hit = PictureTapFinder::IsTopmostAt(layer, rect->TransformPoint(local));
        }
    return samples;
}

// The hit with the most hitting neighbours (deepest inside the visible part), nearest the centre
// on ties.
std::optional<Vector2> BestSample(const std::vector<Sample>& samples, int size) {
    std::optional<Vector2> best;
    int bestScore = -1;
    float bestDistance = 0.0f;
    const float middle = (size - 1) / 2.0f;
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column) {
            if (!samples[static_cast<std::size_t>(row) * size + column].hit) continue;
            int score = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int r = row + dy, c = column + dx;
                    // The cell counts itself, so a hit scores 1 to 9. Neighbours off the grid add
                    // nothing, so a corner cell reaches 4 at most.
                    score += r >= 0 && c >= 0 && r < size && c < size && samples[static_cast<std::size_t>(r) * size + c].hit;
                }
            const float distance = (row - middle) * (row - middle) + (column - middle) * (column - middle);
            // A score of -1 to start with lets the first hit win. On a full tie the earlier cell
            // in row order stays.
            if (score > bestScore || (score == bestScore && distance < bestDistance)) {
                bestScore = score, bestDistance = distance;
                best = samples[static_cast<std::size_t>(row) * size + column].local;
            }
        }
    return best;
}

}  // namespace

bool PictureTapFinder::IsTopmostAt(const PictureLayer& layer, Vector2 screen) {
    const auto hits = EventSystem::Current().RaycastAll(screen);
    // With no hits at all the tap reaches nothing, and front() must not be read.
    return !hits.empty() && hits.front().gameObject == layer.GetGameObject();
}

std::optional<Vector2> PictureTapFinder::FindLayerLocalPoint(const PictureLayer& layer) {
    if (!layer.GetGameObject()->ActiveInHierarchy()) return std::nullopt;
    for (int size : kGridSizes)
        if (auto point = BestSample(SampleGrid(layer, size), size)) return point;
    return std::nullopt;
}

std::optional<Vector2> PictureTapFinder::FindLayerPoint(const Picture& picture, int layerId) {
    const PictureLayer* layer = picture.GetLayer(layerId);
    if (layer == nullptr) return std::nullopt;
    const auto local = FindLayerLocalPoint(*layer);
    if (!local) return std::nullopt;
    return layer->GetRectTransform()->TransformPoint(*local);
}

}  // namespace hueleaf
