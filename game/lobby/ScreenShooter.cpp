/*
 * Copies the screen pixels under a rectangle and sends them to the photo album. Capture starts a
 * routine that waits for the end of the frame, measures the rectangle, reads that area and passes
 * the image to SaveToAlbum, whose callback logs the outcome and reports it through TellPlayer.
 * Both the rectangle and the frame reader must be set by the time the routine wakes, or it logs an
 * error and stops.
 */
#include "game/lobby/ScreenShooter.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/RectTransform.h"
#include "game/base/UIManager.h"
#include "game/lobby/MessageView.h"
#include "platform/FrameCapture.h"
#include "platform/Log.h"
#include "platform/services/Services.h"

namespace hueleaf {

void ScreenShooter::SetRect(RectTransform* rect) { rectT = rect; }

void ScreenShooter::SetCapture(std::shared_ptr<const FrameCapture> capture) { _capture = std::move(capture); }

void ScreenShooter::Capture() { StartRoutine(*this, ExportRoutine()); }

std::pair<float, float> ScreenShooter::GetRectRealResolution(const RectTransform& rectTransform) {
    const auto corners = rectTransform.GetWorldCorners();
    // Corners 0 and 2 are diagonal opposites, so their differences span the full width and height.
    return {std::abs(corners[2].x - corners[0].x), std::abs(corners[2].y - corners[0].y)};
}

Rect ScreenShooter::ReadArea(Vector2 centre, float width, float height) {
    // Centre (540, 960) with a size of 800 by 600 gives the corner (140, 660).
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

std::string ScreenShooter::FileName(int number) { return std::to_string(number) + ".png"; }

std::string ScreenShooter::ResultLogLine(bool success, const std::string& path) {
    return std::string("Media save result: ") + (success ? "True" : "False") + " " + path;
}

Task<> ScreenShooter::ExportRoutine() {
    co_await EndOfFrame();
    // Looked up after the wait, since the rectangle may have been destroyed in the meantime.
    RectTransform* rect = rectT.Get();
    if (rect == nullptr || _capture == nullptr) {
        Log::Error(rect == nullptr ? "Export: no rectangle to capture" : "Export: no frame capture");
        co_return;
    }
    const auto [width, height] = GetRectRealResolution(*rect);
    const Vector3 position = rect->Position();
    const RgbImage image = _capture->Read(ReadArea({position.x, position.y}, width, height));
    SaveToAlbum(image, Ref<Component>(this));
}

void ScreenShooter::SaveToAlbum(const RgbImage& image, Ref<Component> owner) {
    const std::string fileName = FileName(Services::Current().DeviceInfo().RandomRange(0, 999));
    Services::Current().Album().SaveImage(image, kAlbumName, fileName,
                                          [owner = std::move(owner)](bool success, const std::string& path) {
                                              // Logged before the owner check, so the outcome is
                                              // recorded even when the screen has gone.
                                              Log::Info(ResultLogLine(success, path));
                                              // The screen's scene may be gone by the time the album answers.
                                              if (owner) TellPlayer(success, path);
                                          });
}

void ScreenShooter::TellPlayer(bool success, const std::string& path) {
    auto* message = UIManager::Instance()->GetView<MessageView>();
    if (message == nullptr) return;
    if (success)
        message->ShowSaved(kSuccessMessage, path);
    else
        message->Show(kFailureMessage);
}

}  // namespace hueleaf
