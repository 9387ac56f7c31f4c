#pragma once
#include <cstddef>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/render/PixelRect.h"
#include "engine/render/PreparedCommand.h"

namespace hueleaf {

// Which part of each entry of a draw list still shows once the opaque entries drawn after it are
// laid on top: an entry wholly under them need not be drawn, one partly under them is drawn only
// where it shows (a gallery cell's card under its miniature, the backdrop under the miniatures).
// An entry hides what its geometry promises to paint opaque (PreparedCommand::hides), cut to the
// clips around it; inside a mask it hides nothing, since the mask can fade it.
class OcclusionCuller {
public:
    enum class Showing { Whole, Partly, Not };

    // Notes the entries of `list` that hide what is under them.
    void Gather(const DrawList& list, const std::vector<PreparedCommand>& prepared);
    // How much of entry `index`, whose pixels lie in `bounds`, shows inside `area`. For Partly,
    // `pieces` is set to the rectangles where it shows.
    Showing Show(std::size_t index, const PixelRect& bounds, const std::vector<PixelRect>& area,
                 std::vector<PixelRect>& pieces);

private:
    struct Occluder {
        std::size_t index;
        PixelRect hides;
    };
    std::vector<Occluder> _occluders;  // in drawing order
    std::vector<PixelRect> _clips;     // scratch: the clips open while gathering
    std::vector<PixelRect> _left;      // scratch: what is left after one cut
};

}  // namespace hueleaf
