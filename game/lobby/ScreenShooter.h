#pragma once
#include <memory>
#include <string>
#include <utility>

#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "platform/RgbImage.h"

namespace hueleaf {

class FrameCapture;
class RectTransform;

// Exports what the player sees of a picture: at the end of the frame it copies the screen under
// its rectangle and hands it to the photo album as "<n>.png" in "HueleafGallery". The player is
// told the outcome only once the album has answered: a failed save is never shown as success.
class ScreenShooter : public Component {
    HUELEAF_COMPONENT(ScreenShooter)
public:
    static constexpr const char* kAlbumName = "HueleafGallery";
    static constexpr const char* kSuccessMessage = "Save picture successfully!";
    static constexpr const char* kFailureMessage = "Could not save the picture.";

    // Starts the export and returns at once; the capture happens after this frame is drawn.
    void Capture();

    // On-screen size of a rectangle: |top-right − bottom-left| per axis, so mirrored corners
    // still give a positive size.
    [[nodiscard]] static std::pair<float, float> GetRectRealResolution(const RectTransform& rectTransform);
    // The screen area read for a rectangle of that size centred at `centre`: lower-left corner,
    // width and height, in screen pixels with the origin at the lower left.
    [[nodiscard]] static Rect ReadArea(Vector2 centre, float width, float height);
    // "<number>.png" for a number drawn from 0 to 998.
    [[nodiscard]] static std::string FileName(int number);
    // "Media save result: True <path>".
    [[nodiscard]] static std::string ResultLogLine(bool success, const std::string& path);
    // Hands `image` to the photo album as "<n>.png" in the game's album and, once the album has
    // answered, logs the outcome and tells the player through the message screen, if `owner`
    // (the exporter on that screen) is still there. Every export of a picture ends here.
    static void SaveToAlbum(const RgbImage& image, Ref<Component> owner);
    // The export's outcome on the message screen: the success message with where the file at
    // `path` went, or the failure message.
    static void TellPlayer(bool success, const std::string& path = {});

    // Set in the layout; its pivot must be its centre.
    void SetRect(RectTransform* rect);
    // Set in the layout: what reads the drawn frame.
    void SetCapture(std::shared_ptr<const FrameCapture> capture);

private:
    Task<> ExportRoutine();

    Ref<RectTransform> rectT;
    std::shared_ptr<const FrameCapture> _capture;
};

}  // namespace hueleaf
