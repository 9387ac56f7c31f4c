/*
 * Builds the settings and rate-us dialogs as separate canvases, rate-us sorted above settings (35
 * over 30). Both start from the same veil, panel, heading and corner close button, then place
 * their own controls in panel coordinates and hand them to their view through SetLayout. The two
 * meet only in OpenRateUs, which finds the rate dialog through the UIManager, so that manager has
 * to know the view by the time the settings' rate button is pressed. Child names such as "Panel"
 * and "Stars" are part of the contract, because they are looked up again by name.
 */
#include "game/scenes/LobbyDialogsLayout.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/UIManager.h"
#include "game/lobby/ClickFeedback.h"
#include "game/lobby/RateAudioPlayer.h"
#include "game/lobby/RateUsView.h"
#include "game/lobby/ReviewClient.h"
#include "game/lobby/SettingsView.h"
#include "game/lobby/SwitchButton.h"
#include "game/scenes/LayoutKit.h"
#include "game/scenes/LobbyLayoutKit.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

using K = LobbyLayoutKit;

// The panel is centred across the 1080 layout, from x 100 to 980. With a centre of 960 and a
// height of 1400 it runs from y 260 to 1660, which leaves the banner's strip at the bottom free.
Image* Panel(GameObject* root, float centreY, float height) {
    K::Backdrop(root, "veil", LayoutKit::Rgb(60, 30, 50, 120));
    Image* panel = K::ArtImage("Panel", root, K::Art("panel"), Color::White());
    K::PlaceCentred(*panel->GetRectTransform(), 540.0f, centreY, 880.0f, height);
    return panel;
}

// Reads the panel's height to find the header band, so the panel must have its size before this is
// called. The centred title spans x 120 to 760 of the 880 wide panel, and the close button starts
// at 768.
Text* Heading(Image* panel, const std::string& text) {
    Text* heading = K::Label("Title", panel->GetGameObject(), text, 64, K::Ink(), true);
    // 640 wide: clear of the corner close button on the right.
    K::PlaceInHeaderBand(*heading->GetRectTransform(), panel->GetRectTransform()->GetRect().height, 640.0f);
    return heading;
}

// Inside the header band, right of the title: it overlaps neither the title nor the panel's edge.
Button* CornerClose(GameObject* panel) {
    Button* close = K::IconButton("CloseButton", panel, "icon_close", K::Rose());
    LayoutKit::PlaceFromTop(*close->GetRectTransform(), 768.0f, 22.0f, 88.0f, 88.0f);
    return close;
}

// A settings row: a label on the left, a switch on the right.
SwitchButton* SwitchRow(GameObject* panel, const std::string& name, const std::string& label, float top) {
    // The label ends at x 570 and the switch starts at 590. The switch is 100 high in a row of
    // 110, hence the 5 added to its top to centre it.
    Text* text = K::Label(name + "Label", panel, label, 58, K::Ink());
    text->SetAlignment(TextAnchor::MiddleLeft);
    LayoutKit::PlaceFromTop(*text->GetRectTransform(), 90.0f, top, 480.0f, 110.0f);
    Image* face = K::ArtImage(name + "Switch", panel, K::Art("switch_on"), Color::White());
    LayoutKit::PlaceFromTop(*face->GetRectTransform(), 590.0f, top + 5.0f, 200.0f, 100.0f);
    face->GetGameObject()->AddComponent<Button>();
    auto* toggle = face->GetGameObject()->AddComponent<SwitchButton>();
    toggle->SetSprites(K::Art("switch_on"), K::Art("switch_off"));
    return toggle;
}

// Where reminders cannot reach the player (a browser), their row says so in place of its switch.
void SayNoReminders(GameObject* panel, SwitchButton* reminders, float top) {
    // The switch is only deactivated, not destroyed, so the pointer that BuildSettings passes on
    // to the view stays usable.
    reminders->GetGameObject()->SetActive(false);
    Text* note = K::Label("RemindersUnavailable", panel, "Not in a browser", 40, K::Ink());
    note->SetAlignment(TextAnchor::MiddleRight);
    LayoutKit::PlaceFromTop(*note->GetRectTransform(), 430.0f, top, 440.0f, 110.0f);
}

}  // namespace

// Does nothing if the UIManager has no rate dialog. If the panel or its stars are not found, the
// dialog still opens, only without the restart of the stars.
void LobbyDialogsLayout::OpenRateUs() {
    auto* dialog = UIManager::Instance()->GetView<RateUsView>();
    if (dialog == nullptr) return;
    GameObject* panel = dialog->GetGameObject()->FindChild("Panel");
    if (GameObject* stars = panel ? panel->FindChild("Stars") : nullptr) {
        // Off and then on, because switching on stars that are still active from an earlier
        // opening would change nothing and the chime would not start again. On the first opening
        // they are already off, as BuildRateUs leaves them.
        stars->SetActive(false);
        stars->SetActive(true);
    }
    dialog->Show();
}

SettingsView* LobbyDialogsLayout::BuildSettings() {
    GameObject* root = LayoutKit::CanvasRoot("SettingsView", 30);
    // Six switch rows and two buttons: rows 130 apart keep the panel inside the smallest window.
    Image* panel = Panel(root, 960.0f, 1400.0f);
    GameObject* content = panel->GetGameObject();
    Heading(panel, "Settings");
    Button* close = CornerClose(content);
    SwitchButton* sound = SwitchRow(content, "Sound", "Sound", 255.0f);
    SwitchButton* music = SwitchRow(content, "Music", "Music", 385.0f);
    SwitchButton* vibrate = SwitchRow(content, "Vibration", "Vibration", 515.0f);
    SwitchButton* reminders = SwitchRow(content, "Reminders", "Reminders", 645.0f);
    // The note takes the same top as the reminders row, 645, so the two numbers must change
    // together.
    if (!Services::Current().Notifications().CanRemind()) SayNoReminders(content, reminders, 645.0f);
    SwitchButton* noAds = SwitchRow(content, "NoAds", "No ads", 775.0f);
    SwitchButton* analytics = SwitchRow(content, "Analytics", "Analytics", 905.0f);
    // The last switch row ends at 1015 (905 + 110). The buttons below it take 1055 to 1185 and
    // 1210 to 1350, leaving 50 to the panel's lower edge; another row needs a taller panel or
    // tighter spacing.
    Button* privacy = K::PillButton("PrivacyButton", content, "Privacy choices", K::Sky(), 54);
    LayoutKit::CentreFromTop(*privacy->GetRectTransform(), 1055.0f, 520.0f, 130.0f);
    Button* rate = K::PillButton("RateButton", content, "Rate us", K::Gold(), 60);
    LayoutKit::CentreFromTop(*rate->GetRectTransform(), 1210.0f, 520.0f, 140.0f);
    auto* view = root->AddComponent<SettingsView>();
    // The rate dialog takes the settings' place rather than stacking on it.
    rate->onClick.AddListener([settings = Ref<SettingsView>(view)] {
        ClickFeedback::Play();
        // The Ref is tested when the button is pressed, so a settings view that is gone by then is
        // skipped and the rate dialog still opens.
        if (settings) settings->Hide();
        OpenRateUs();
    });
    view->SetLayout({.contentPanel = panel->GetRectTransform(),
                     .closeButton = close,
                     .soundSwitch = sound,
                     .musicSwitch = music,
                     .vibrateSwitch = vibrate,
                     .remindersSwitch = reminders,
                     .noAdsSwitch = noAds,
                     .analyticsSwitch = analytics,
                     .privacyButton = privacy});
    LayoutKit::BackPresses(*view, close);
    return view;
}

RateUsView* LobbyDialogsLayout::BuildRateUs() {
    GameObject* root = LayoutKit::CanvasRoot("RateUsView", 35);
    Image* panel = Panel(root, 900.0f, 760.0f);
    GameObject* content = panel->GetGameObject();
    Heading(panel, "Enjoying Hueleaf?");
    Text* ask = K::Label("Ask", content, "Tap a star to rate us", 50, K::Ink());
    LayoutKit::CentreFromTop(*ask->GetRectTransform(), 230.0f, 760.0f, 80.0f);
    Button* close = CornerClose(content);

    GameObject* stars = GameObject::Create("Stars", content);
    // Five stars of 140 at a step of 160 leave gaps of 20, and the last runs from 640 to 780,
    // which is exactly this width.
    LayoutKit::CentreFromTop(*stars->GetRectTransform(), 350.0f, 780.0f, 140.0f);
    std::vector<Ref<Button>> buttons;
    std::vector<Ref<Image>> images;
    for (int i = 0; i < 5; ++i) {
        Image* star = K::ArtImage("Star", stars, K::Art("star_silver"), Color::White());
        LayoutKit::PlaceFromTop(*star->GetRectTransform(), static_cast<float>(i) * 160.0f, 0.0f, 140.0f, 140.0f);
        // Both lists grow in the same pass, so an index means the same star in each: its picture
        // in one and its button in the other.
        images.emplace_back(star);
        buttons.emplace_back(star->GetGameObject()->AddComponent<Button>());
    }
    Button* rate = K::PillButton("RateButton", content, "Rate 5 stars", K::Gold(), 54);
    LayoutKit::CentreFromTop(*rate->GetRectTransform(), 560.0f, 520.0f, 130.0f);
    // The chime plays each time the stars are brought up (OpenRateUs), not when the lobby loads.
    stars->AddComponent<RateAudioPlayer>()->SetSound(kRateChime);
    stars->SetActive(false);

    auto* client = root->AddComponent<ReviewClient>();
    auto* view = root->AddComponent<RateUsView>();
    // The two lists are moved into the layout and must not be used after this call.
    view->SetLayout({.btnArray = std::move(buttons),
                     .imgArray = std::move(images),
                     .goldStar = K::Art("star_gold"),
                     .silverStar = K::Art("star_silver"),
                     .reviewClient = client,
                     .btnClose = close,
                     .btnRate = rate});
    Ref<RateUsView> dialog = view;
    close->onClick.AddListener([dialog] {
        ClickFeedback::Play();
        if (dialog) dialog->Hide();
    });
    rate->onClick.AddListener([dialog] {
        // Counted from 0 as in the lists above, 4 is the fifth star, in line with the button's
        // label.
        if (dialog) dialog->RateForUs(4);
    });
    LayoutKit::BackPresses(*view, close);
    return view;
}

}  // namespace hueleaf
