#pragma once
#include <cstdint>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/draw/DrawList.h"

namespace hueleaf {

class Picture;

// Saves a picture at full size into the photo album: the picture alone, drawn from its template
// with the colours of the copy on display (see FullSizePicture), as "<n>.png" in the same album
// and under the same naming rules as the screen capture. The drawing is read from the objects at
// once; the pixels are drawn on a worker thread, so the screen keeps answering meanwhile. The
// player is told the outcome only once the album has answered.
class FullSizeExporter : public Component {
    HUELEAF_COMPONENT(FullSizeExporter)
public:
    // Starts the export of catalogue picture `pictureId` coloured as `shown` and returns at once.
    // A picture the catalogue does not know is reported to the player as a failed save.
    void Export(std::int32_t pictureId, const Picture& shown);
    // Exports started and not yet handed to the album (the headless driver waits for none).
    [[nodiscard]] static int Running() { return _running; }

private:
    Task<> ExportRoutine(DrawList list);

    static int _running;
};

}  // namespace hueleaf
