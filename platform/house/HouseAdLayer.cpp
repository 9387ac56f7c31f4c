/*
 * Builds and drives two canvases: a full-screen ad and a banner strip. Each is built by the first
 * call that has an ad for it, then refilled and switched on or off, so showing another ad just
 * swaps sprites, texts and callbacks. The full-screen ad's close button and the back key both go
 * through Close, which refuses until the countdown has run out. The banner is on screen when two
 * flags agree: it has been filled, and it is wanted.
 */
#include "platform/house/HouseAdLayer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SpriteStore.h"
#include "engine/ui/BackKey.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenFill.h"
#include "engine/ui/Text.h"
#include "platform/house/HouseAdCountdown.h"

namespace hueleaf {

namespace {

const Color kVeil{0.08f, 0.06f, 0.12f, 1.0f};
// Dark enough for the white labels on it (4.5:1).
const Color kRose{0.78f, 0.24f, 0.44f, 1.0f};
const Color kInk{0.22f, 0.18f, 0.30f, 1.0f};
const Color kPaper{0.99f, 0.97f, 0.95f, 1.0f};

// Anchored at (ax, ay) of the parent with the same pivot, `size` big, offset by `at`.
void Place(RectTransform& rect, Vector2 anchor, Vector2 size, Vector2 at) {
    rect.SetAnchors(anchor, anchor);
    // With both anchors on one point the size delta is the plain size, and the matching pivot
    // makes `at` an inset from that corner or edge: anchor (1, 1) with (-40, -55) sits 40 in from
    // the right and 55 down from the top.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
}

// Makes the rect exactly cover its parent, whatever size that has.
void Stretch(RectTransform& rect) {
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetOffsetMin({0.0f, 0.0f});
    rect.SetOffsetMax({0.0f, 0.0f});
}

Image* AddImage(const std::string& name, GameObject* parent, const Color& color, const std::string& sprite = "") {
    Image* image = GameObject::Create(name, parent)->AddComponent<Image>();
    image->SetColor(color);
    if (!sprite.empty()) image->SetSprite(SpriteStore::Current().Get(sprite));
    return image;
}

Text* AddText(const std::string& name, GameObject* parent, int size, const Color& color, TextAnchor alignment) {
    Text* text = GameObject::Create(name, parent)->AddComponent<Text>();
    text->SetFontSize(size);
    text->SetColor(color);
    text->SetAlignment(alignment);
    // Texts let taps through to what lies beneath, such as the pill its label is stretched over.
    text->SetRaycastTarget(false);
    return text;
}

GameObject* AddRoot(const std::string& name, int order) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Canvas>()->SetSortingOrder(order);
    Engine::Current().Scenes().DontDestroyOnLoad(*root);
    return root;
}

// A rose pill with a white label; returns the label.
Text* AddPill(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 at, int fontSize,
              const std::function<void()>& onClick) {
    Image* pill = AddImage(name, parent, kRose);
    Place(*pill->GetRectTransform(), anchor, size, at);
    pill->GetGameObject()->AddComponent<Button>()->onClick.AddListener(onClick);
    Text* label = AddText("Label", pill->GetGameObject(), fontSize, Color::White(), TextAnchor::MiddleCenter);
    label->SetBold(true);
    Stretch(*label->GetRectTransform());
    return label;
}

}  // namespace

void HouseAdLayer::BuildFullScreen() {
    GameObject* root = AddRoot("HouseAdFullScreen", kFullScreenOrder);
    _fullScreen = root;
    // Over every screen, the ad takes the back key while it is up: nothing until its close
    // button shows, then the same as that button.
    _backKeyHandler = BackKey::Current().AddHandler(kFullScreenOrder, [this] {
        // The handler stays registered while the ad is hidden, so it has to decline the key then.
        if (!IsFullScreenUp()) return false;
        (void)Close();
        // The key counts as handled even when Close refused, so a press during the countdown does
        // nothing else.
        return true;
    });
    // The veil takes every tap that misses the ad's own controls: the game underneath is covered,
    // beside the ad too on a landscape screen.
    AddImage("Veil", root, kVeil)->GetGameObject()->AddComponent<ScreenFill>();
    _art = AddImage("Art", root, Color::White());
    // Measured down from the top edge: the art covers 190 to 1470, the headline 1490 to 1640 and
    // the pill 1670 to 1820. Changing one height means moving whatever stands below it.
    Place(*_art->GetRectTransform(), {0.5f, 1.0f}, {960.0f, 1280.0f}, {0.0f, -190.0f});
    _headline = AddText("Headline", root, 58, Color::White(), TextAnchor::MiddleCenter);
    _headline->SetBold(true);
    _headline->SetWrap(true);
    Place(*_headline->GetRectTransform(), {0.5f, 1.0f}, {960.0f, 150.0f}, {0.0f, -1490.0f});
    // The callback looks up _handlers at the moment of the tap, so this one button serves
    // whichever ad is up.
    _callToAction = AddPill("CallToAction", root, {0.5f, 1.0f}, {620.0f, 150.0f}, {0.0f, -1670.0f}, 56, [this] {
        if (_handlers.OnClick) _handlers.OnClick();
    });
    Text* badge = AddText("AdBadge", root, 36, Color::White(), TextAnchor::MiddleLeft);
    badge->SetText("Ad");
    Place(*badge->GetRectTransform(), {0.0f, 1.0f}, {120.0f, 90.0f}, {60.0f, -70.0f});
    _countdownLabel = AddText("Countdown", root, 52, Color::White(), TextAnchor::MiddleCenter);
    Place(*_countdownLabel->GetRectTransform(), {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -55.0f});
    Image* close = AddImage("CloseButton", root, Color::White(), "ads/close");
    // The same spot and size as the countdown label, which it replaces when the time is up.
    Place(*close->GetRectTransform(), {1.0f, 1.0f}, {120.0f, 120.0f}, {-40.0f, -55.0f});
    close->GetGameObject()->AddComponent<Button>()->onClick.AddListener([this] { (void)Close(); });
    _closeButton = close->GetGameObject();
    _countdown = root->AddComponent<HouseAdCountdown>();
}

HouseAdLayer::~HouseAdLayer() {
    // The handler captures this layer, so it must not outlive it. The engine or its BackKey may
    // already be gone by now, hence both checks.
    if (Engine::HasCurrent())
        if (auto* backKey = Engine::Current().Find<BackKey>()) backKey->RemoveHandler(_backKeyHandler);
}

bool HouseAdLayer::ShowFullScreen(const HouseAdCreative& creative, double countdownSeconds, Handlers handlers) {
    // Refusing before anything is touched leaves the ad that is up with its own handlers and
    // countdown.
    if (IsFullScreenUp()) return false;
    if (!_fullScreen) BuildFullScreen();
    _handlers = std::move(handlers);
    _art->SetSprite(SpriteStore::Current().Get("ads/" + creative.Art + "_full"));
    _headline->SetText(creative.Headline);
    _callToAction->SetText(creative.CallToAction);
    _fullScreen->SetActive(true);
    _countdown->Begin(countdownSeconds, *_countdownLabel, *_closeButton);
    return true;
}

// The root's active flag is the whole state; there is no separate flag to keep in step with it.
bool HouseAdLayer::IsFullScreenUp() const { return _fullScreen && _fullScreen->ActiveSelf(); }

void HouseAdLayer::TakeDown() {
    if (_fullScreen) _fullScreen->SetActive(false);
}

// An empty result means the ad was closed; otherwise the text says why not.
std::string HouseAdLayer::Close() {
    if (!IsFullScreenUp()) return "no full-screen ad is on screen";
    // Rounded up, so that 2.1 s left reads "3 s" and 0.4 s reads "1 s" rather than 0 while the
    // button is still missing.
    if (_countdown->Remaining() > 0.0)
        return "the close button appears in " + std::to_string(static_cast<int>(std::ceil(_countdown->Remaining()))) +
               " s";
    // Down before OnClose runs, or a ShowFullScreen called from that handler would be refused.
    TakeDown();
    // The handler may put the next ad up, so it gets its own copy of itself.
    const Handlers handlers = std::move(_handlers);
    // Cleared before the call, not after: OnClose may have stored the next ad's handlers here. The
    // explicit reset is needed because a moved-from std::function is left in an unspecified state.
    _handlers = {};
    if (handlers.OnClose) handlers.OnClose();
    return "";
}

// Leaves the ad up and does not wait for the countdown, just like a tap on the pill.
std::string HouseAdLayer::Click() {
    if (!IsFullScreenUp()) return "no full-screen ad is on screen";
    if (_handlers.OnClick) _handlers.OnClick();
    return "";
}

void HouseAdLayer::BuildBanner() {
    GameObject* root = AddRoot("HouseAdBanner", kBannerOrder);
    // Along the whole bottom of a wide window too, the height the screens keep free for it, rather
    // than a portrait-wide strip centred across the landscape layout's columns.
    root->GetComponent<Canvas>()->SetFollowsOrientation(true);
    _banner = root;
    Image* strip = AddImage("Strip", root, kPaper);
    RectTransform& rect = *strip->GetRectTransform();
    // The anchors span the parent's width, so a size delta of 0 across means full width, and
    // kBannerHeight is the actual height.
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    rect.SetPivot({0.5f, 0.0f});
    rect.SetSizeDelta({0.0f, kBannerHeight});
    rect.SetAnchoredPosition({0.0f, 0.0f});
    strip->GetGameObject()->AddComponent<Button>()->onClick.AddListener([this] {
        if (_bannerClick) _bannerClick();
    });
    _bannerIcon = AddImage("Icon", strip->GetGameObject(), Color::White());
    // The whole strip is one button; its icon, texts and pill ignore taps so that they land on the
    // strip.
    _bannerIcon->SetRaycastTarget(false);
    Place(*_bannerIcon->GetRectTransform(), {0.0f, 0.5f}, {128.0f, 128.0f}, {24.0f, 0.0f});
    _bannerHeadline = AddText("Headline", strip->GetGameObject(), 38, kInk, TextAnchor::MiddleLeft);
    _bannerHeadline->SetBold(true);
    _bannerHeadline->SetWrap(true);
    // The icon covers 24 to 152 from the left, the headline 176 to 776. The pill takes the last
    // 274 on the right, so the two stay apart on a strip at least 1050 wide.
    Place(*_bannerHeadline->GetRectTransform(), {0.0f, 0.5f}, {600.0f, 130.0f}, {176.0f, 0.0f});
    Text* badge = AddText("AdBadge", strip->GetGameObject(), 32, kInk, TextAnchor::UpperLeft);
    badge->SetText("Ad");
    Place(*badge->GetRectTransform(), {0.0f, 1.0f}, {60.0f, 40.0f}, {8.0f, -2.0f});
    Image* pill = AddImage("CallToAction", strip->GetGameObject(), kRose);
    pill->SetRaycastTarget(false);
    Place(*pill->GetRectTransform(), {1.0f, 0.5f}, {250.0f, 100.0f}, {-24.0f, 0.0f});
    _bannerCallToAction = AddText("Label", pill->GetGameObject(), 36, Color::White(), TextAnchor::MiddleCenter);
    _bannerCallToAction->SetBold(true);
    Stretch(*_bannerCallToAction->GetRectTransform());
    // Starts hidden; FillBanner decides on showing it once the content is in.
    root->SetActive(false);
}

void HouseAdLayer::FillBanner(const HouseAdCreative& creative, std::function<void()> onClick) {
    if (!_banner) BuildBanner();
    _bannerIcon->SetSprite(SpriteStore::Current().Get("ads/" + creative.Art + "_icon"));
    _bannerHeadline->SetText(creative.Headline);
    _bannerCallToAction->SetText(creative.CallToAction);
    _bannerClick = std::move(onClick);
    _bannerFilled = true;
    // Filling does not show the strip by itself: an earlier SetBannerVisible(true) is honoured
    // here, and without one the ad waits hidden.
    _banner->SetActive(_bannerWanted);
}

void HouseAdLayer::SetBannerVisible(bool visible) {
    // Remembered even when no banner exists yet, so the calls may come in either order.
    _bannerWanted = visible;
    // An empty strip is never drawn: the banner appears with its first ad.
    if (_banner) _banner->SetActive(visible && _bannerFilled);
}

bool HouseAdLayer::IsBannerOnScreen() const { return _banner && _banner->ActiveSelf(); }

void HouseAdLayer::RemoveBanner() {
    if (_banner) Object::Destroy(_banner.Get());
    // With the reference dropped, the next FillBanner builds a new strip.
    _banner = nullptr;
    _bannerClick = {};
    _bannerFilled = false;
    // The wish is forgotten too: after a removal, a newly filled banner stays hidden until
    // SetBannerVisible(true) is called again.
    _bannerWanted = false;
}

}  // namespace hueleaf
