#include "game/lobby/PictureDropListener.h"

#include "game/lobby/PictureImportFlow.h"

namespace hueleaf {

void PictureDropListener::FileDropped(const std::string& path) {
    bool imported = false;
    (void)PictureImportFlow::Import(path, imported);
}

}  // namespace hueleaf
