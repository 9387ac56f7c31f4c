/*
 * Hands each dropped path to the background import, without a completion callback.
 */
#include "game/lobby/PictureDropListener.h"

#include "game/lobby/PictureImportFlow.h"

namespace hueleaf {

void PictureDropListener::FileDropped(const std::string& path) {
    PictureImportFlow::ImportInBackground(path);
}

}  // namespace hueleaf
