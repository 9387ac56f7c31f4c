/*
 * Turns a coloured picture into an album image in two stages. Export looks up the template and
 * builds the draw list at once; ExportRoutine composites that list on a worker, polls for the end
 * and hands the pixels to ScreenShooter.
 */
#include "game/lobby/FullSizeExporter.h"

#include <chrono>
#include <future>
#include <string>

#include "engine/async/Routine.h"
#include "engine/async/ScopedCount.h"
#include "engine/async/Wait.h"
#include "engine/core/GameObject.h"
#include "engine/render/Compositor.h"
#include "game/content/ConfigManager.h"
#include "game/content/PictureConfigCollection.h"
#include "game/lobby/FullSizePicture.h"
#include "game/lobby/ScreenShooter.h"
#include "platform/Log.h"

namespace hueleaf {

int FullSizeExporter::_running = 0;

void FullSizeExporter::Export(std::int32_t pictureId, const Picture& shown) {
    const auto catalogue = ConfigManager::Instance()->GetConfig<PictureConfigCollection>();
    const PictureConfig* entry = catalogue ? catalogue->GetPicture(pictureId) : nullptr;
    const GameObject* full = entry != nullptr ? entry->Template.Get() : nullptr;
    if (full == nullptr) {
        Log::Error("Full-size export: picture " + std::to_string(pictureId) + " has no template");
        ScreenShooter::TellPlayer(false);
        return;
    }
    // The routine owns its list by value, so the drawing is fixed at this call and later painting
    // does not reach it.
    StartRoutine(*this, ExportRoutine(FullSizePicture::Draw(*full, shown, FullSizePicture::kSize)));
}

Task<> FullSizeExporter::ExportRoutine(DrawList list) {
    const ScopedCount running(_running);
    // Made and dropped here on the main thread: a compositor sets up the shared font library.
    Compositor compositor;
    RgbImage image;
    // Declared last, so a routine ended early waits for the worker before the rest goes.
    std::future<void> drawn = std::async(std::launch::async, [&compositor, &list, &image] {
        image = FullSizePicture::Composite(compositor, list, FullSizePicture::kSize);
    });
    // The zero timeout only asks whether the worker is done, so the main thread never blocks here.
    co_await WaitUntil([&drawn] { return drawn.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    // Rethrows an exception from the worker, in which case the save below is not reached.
    drawn.get();
    ScreenShooter::SaveToAlbum(image, Ref<Component>(this));
}

}  // namespace hueleaf
