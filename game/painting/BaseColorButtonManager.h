#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "game/painting/BaseColorButton.h"
#include "game/content/BaseColorButtonConfigCollection.h"

namespace hueleaf {

class BaseColorButton;
class RectTransform;

// The colour-group row: one button per catalogue group, and the highlight of the picked one.
class BaseColorButtonManager : public Component {
    HUELEAF_COMPONENT(BaseColorButtonManager)
public:
    // The buttons made by SpawnBaseColorButtons, in catalogue order.
    std::vector<Ref<BaseColorButton>> ColorButtons;

    // One copy of the template per group, under the row container. Called once per scene.
    void SpawnBaseColorButtons();
    void OnBaseColorButtonClick(BaseColorButton* baseColorButton);

    // Set in the layout. The template is an inactive object of the scene; its copies are shown.
    void SetConfigs(std::shared_ptr<const BaseColorButtonConfigCollection> configs) { _configs = std::move(configs); }
    void SetBaseColorButtonTemplate(BaseColorButton* buttonTemplate) { _baseColorButtonTemplate = buttonTemplate; }
    void SetButtonContainer(RectTransform* container) { _buttonContainer = container; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const BaseColorButtonConfigCollection> _configs;
    Ref<BaseColorButton> _baseColorButtonTemplate;
    Ref<RectTransform> _buttonContainer;
    std::uint64_t _clickBinding = 0;
};

}  // namespace hueleaf
