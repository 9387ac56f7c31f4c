#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/content/PictureConfigCollection.h"
#include "game/content/PictureTemplate.h"
#include "game/painting/Picture.h"

namespace hueleaf::testing {

// A picture catalogue of bare pictures (a root with a Picture, no layers), enough for the shell:
// it only places, previews and counts pictures.
struct TestPicture {
    int id;
    bool isAds = false;
};

inline std::shared_ptr<PictureConfigCollection> MakeCatalogue(const std::vector<TestPicture>& pictures) {
    auto catalogue = std::make_shared<PictureConfigCollection>();
    for (const TestPicture& picture : pictures) {
        auto tree = GameObject::CreateTemplate("Picture" + std::to_string(picture.id));
        tree->AddComponent<Picture>();
        tree->GetRectTransform()->SetSizeDelta({1000.0f, 500.0f});
        PictureConfig config;
        config.ID = picture.id;
        config.IsAds = picture.isAds;
        config.Template = PictureTemplate::FromTree(std::move(tree));
        catalogue->Configs.push_back(std::move(config));
    }
    return catalogue;
}

}  // namespace hueleaf::testing
