/*
 * Clones a catalogue entry's miniature template into a container and returns its Picture,
 * initialised first and given its ID after; an entry without a template is logged and yields null,
 * which callers must handle.
 */
#include "game/lobby/PictureMiniature.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/content/PictureConfig.h"
#include "game/painting/Picture.h"
#include "platform/Log.h"

namespace hueleaf {

Picture* PictureMiniature::Place(const PictureConfig& config, RectTransform& container) {
    const GameObject* source = config.Template.Miniature();
    if (source == nullptr) {
        Log::Error("Lobby: picture " + std::to_string(config.ID) + " has no template to show");
        return nullptr;
    }
    Picture* picture = Instantiate(*source, container.GetGameObject())->GetComponent<Picture>();
    picture->Init(container, false);
    picture->SetID(config.ID);
    return picture;
}

}  // namespace hueleaf
