#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/base/PictureTheme.h"

namespace hueleaf {

class PictureSelectView;
class ThemeSelectButton;

// The theme filter of the gallery: highlights the chosen tab and shows only that theme's cells.
class GalleryThemeController : public Component {
    HUELEAF_COMPONENT(GalleryThemeController)
public:
    GalleryThemeController() = default;
    // A copy listens to nothing until it becomes active itself.
    GalleryThemeController(const GalleryThemeController& other);

    // Marks and filters; leaves the ad cards where they are.
    void SelectTheme(PictureTheme theme);
    // A tab tap: feedback, filter, then the ad cards follow the new set of visible cells.
    void OnThemeButtonClick(PictureTheme theme);

    // Set in the layout.
    void SetLayout(PictureSelectView* pictureSelectView, std::vector<Ref<ThemeSelectButton>> themeSelectButtons);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<PictureSelectView> _pictureSelectView;
    std::vector<Ref<ThemeSelectButton>> _themeSelectButtons;
    std::vector<Event<PictureTheme>::Handle> _listening;
};

}  // namespace hueleaf
