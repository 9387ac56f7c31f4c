/*
 * Looks up overlay sprites in a catalogue that the first successful call fetches and later calls
 * share.
 */
#include "game/painting/LayerOverlayHelper.h"

#include "game/content/ConfigManager.h"
#include "game/content/OverlaySpriteConfigCollection.h"

namespace hueleaf {

std::shared_ptr<const ::hueleaf::OverlaySpriteConfigCollection> LayerOverlayHelper::OverlaySpriteConfigCollection;

std::shared_ptr<const Sprite> LayerOverlayHelper::GetOverlaySprite(OverlayType type) {
    if (!OverlaySpriteConfigCollection)
        OverlaySpriteConfigCollection = ConfigManager::Instance()->GetConfig<::hueleaf::OverlaySpriteConfigCollection>();
    // A failed fetch leaves the pointer empty, so the next call asks ConfigManager again.
    if (!OverlaySpriteConfigCollection) return nullptr;
    return OverlaySpriteConfigCollection->GetOverlay(type);
}

}  // namespace hueleaf
