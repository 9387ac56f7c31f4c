/*
 * Puts the lobby's art and colours onto the basic shapes of LayoutKit. Sprites are fetched by
 * short name through Art, wrapped in images by ArtImage, and the buttons, backdrop and no-network
 * band are built on those two. A button's component sits on the same object as its face, while
 * icons and labels are children that let taps through. The button builders add no click listeners,
 * so wiring is up to the caller.
 */
#include "game/scenes/LobbyLayoutKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "game/lobby/NoInternetView.h"
#include "game/scenes/LayoutKit.h"
#include "platform/services/Services.h"

namespace hueleaf {

Color LobbyLayoutKit::Ink() { return LayoutKit::Rgb(150, 84, 120); }
Color LobbyLayoutKit::Rose() { return LayoutKit::Rgb(246, 130, 176); }
Color LobbyLayoutKit::Sky() { return LayoutKit::Rgb(102, 178, 240); }
Color LobbyLayoutKit::Mist() { return LayoutKit::Rgb(196, 188, 206); }
Color LobbyLayoutKit::Gold() { return LayoutKit::Rgb(247, 186, 52); }

std::shared_ptr<const Sprite> LobbyLayoutKit::Art(const std::string& name) {
    return SpriteStore::Current().Get("ui/lobby/" + name);
}

Image* LobbyLayoutKit::ArtImage(const std::string& name, GameObject* parent, std::shared_ptr<const Sprite> sprite,
                                const Color& tint) {
    Image* image = LayoutKit::AddImage(name, parent, tint);
    image->SetSprite(std::move(sprite));
    return image;
}

Image* LobbyLayoutKit::Backdrop(GameObject* root, const std::string& art, const Color& tint) {
    // The object is named "Background" whatever art it shows, so a lookup by the art's name will
    // not find it.
    Image* backdrop = ArtImage("Background", root, Art(art), tint);
    // Its round shapes stay round on a wide window.
    backdrop->GetGameObject()->AddComponent<ScreenFill>()->SetKeepsAspect(true);
    return backdrop;
}

Button* LobbyLayoutKit::IconButton(const std::string& name, GameObject* parent, const std::string& icon,
                                   const Color& disc) {
    Image* face = ArtImage(name, parent, Art("disc"), disc);
    Image* glyph = ArtImage("Icon", face->GetGameObject(), Art(icon), Color::White());
    // The inset keeps the icon off the disc's rim: on an 88 wide button it gets a box of 60, and
    // its own proportions are kept within that.
    LayoutKit::Stretch(*glyph->GetRectTransform(), 14.0f);
    glyph->SetPreserveAspect(true);
    glyph->SetRaycastTarget(false);
    return face->GetGameObject()->AddComponent<Button>();
}

Button* LobbyLayoutKit::PillButton(const std::string& name, GameObject* parent, const std::string& label,
                                   const Color& face, int fontSize) {
    // The face may come out darker than the colour passed in. Gold, for one, has a contrast below
    // 2 with white, so it is darkened until the label reaches kTextContrast.
    Image* pill = ArtImage(name, parent, Art("tab"), LayoutKit::Legible(face));
    Text* text = Label("Label", pill->GetGameObject(), label, fontSize, Color::White(), true);
    LayoutKit::Stretch(*text->GetRectTransform());
    return pill->GetGameObject()->AddComponent<Button>();
}

Text* LobbyLayoutKit::Label(const std::string& name, GameObject* parent, const std::string& text, int fontSize,
                            const Color& color, bool bold) {
    Text* label = LayoutKit::AddText(name, parent, text, fontSize, color);
    label->SetBold(bold);
    return label;
}

void LobbyLayoutKit::PlaceCentred(RectTransform& rect, float centreX, float centreY, float width, float height) {
    // Anchored at the parent's top left like LayoutKit::PlaceFromTop, but with the pivot in the
    // middle, so a change of scale leaves the centre where it is.
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({width, height});
    rect.SetAnchoredPosition({centreX, -centreY});
}

Button* LobbyLayoutKit::NoInternetBand(GameObject* parent) {
    // Above the banner's strip (the bottom 160), so the banner never covers its text or button.
    Image* band = ArtImage("Band", parent, Art("tab"), LayoutKit::Rgb(90, 70, 110));
    // The band runs from 1570 to 1750 of 1920, which clears the banner's strip by 10.
    LayoutKit::CentreFromTop(*band->GetRectTransform(), 1570.0f, 1040.0f, 180.0f);
    Image* icon = ArtImage("Icon", band->GetGameObject(), Art("icon_wifi_off"), Color::White());
    LayoutKit::PlaceFromTop(*icon->GetRectTransform(), 50.0f, 35.0f, 110.0f, 110.0f);
    Text* text = Label("Message", band->GetGameObject(), "No internet connection", 46, Color::White(), true);
    // Inside the 1040 wide band the icon ends at 160, the message takes 180 to 720 and the button
    // 740 to 1000, so a longer message has only 540 to fit in.
    LayoutKit::PlaceFromTop(*text->GetRectTransform(), 180.0f, 30.0f, 540.0f, 120.0f);
    Button* ok = PillButton("OkButton", band->GetGameObject(), "Settings", Rose(), 44);
    LayoutKit::PlaceFromTop(*ok->GetRectTransform(), 740.0f, 40.0f, 260.0f, 100.0f);
    // Left out where nothing can show the network settings (a desktop without such a program, a
    // browser): a button that does nothing is worse than none.
    ok->GetGameObject()->SetActive(Services::Current().Activities().CanStartActivity(NoInternetView::kWifiSettingsAction));
    // The button is returned even when it has been switched off, so callers can wire it without
    // checking.
    return ok;
}

void LobbyLayoutKit::PlaceInHeaderBand(RectTransform& title, float panelHeight, float width) {
    // Of the panel art's height: from below the dashed border to the band's lower edge.
    constexpr float kBandTop = 0.04f, kBandBottom = 0.165f;
    // Fractions, because the band stretches with the panel: a height of 1400 gives 56 to 231, and
    // one of 760 gives about 30 to 125.
    const float top = kBandTop * panelHeight, bottom = kBandBottom * panelHeight;
    LayoutKit::CentreFromTop(title, top, width, bottom - top);
}

}  // namespace hueleaf
