/*
 * Presses Esc on the lobby's screens and checks what it closes, what shows afterwards, which gate
 * positions it passes and which sounds it plays. A table describes the screens, and one loop
 * opens, presses and compares for each row. The second test covers Esc on home, where the press is
 * not taken, and a gate that holds back an answer. Gate positions and held actions gather in the
 * fixture and sounds in the journal, so a test clears or counts them just before the press it
 * means to judge.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/BackKey.h"
#include "engine/ui/Keyboard.h"
#include "game/lobby/FirstOpenView.h"
#include "game/lobby/HomeView.h"
#include "game/lobby/PhotoPageView.h"
#include "game/lobby/MyWorkUIItem.h"
#include "game/lobby/PictureSelectView.h"
#include "game/lobby/PreviewPictureView.h"
#include "game/lobby/RateUsView.h"
#include "game/lobby/SettingsView.h"
#include "game/painting/DeleteAskView.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

// Esc in the real lobby layout, pressed on the keyboard as a player would.
class LobbyBackKeyTest : public LobbyFixture {
public:
    // Takes the test and ignores it, so that its address fits the table's function type without a
    // lambda in each row.
    template <class T>
    static UIView* ViewOf(LobbyBackKeyTest& /*test*/) {
        return UIManager::Instance()->GetView<T>();
    }
    template <class T>
    static void Show(LobbyBackKeyTest& /*test*/) {
        UIManager::Instance()->GetView<T>()->Show();
    }
    void OpenGallery(bool myWorks) { ShowPictureSelect(myWorks); }
    void OpenPreview() { ShowPreviewOfFirstWork(); }
    // Reaches the question through the preview's own delete button, so the preview lies beneath it
    // and is what Esc must uncover.
    void OpenDeleteQuestion() {
        OpenPreview();
        View<PreviewPictureView>()->OnDeleteButtonClick();
        Frames(1);
    }

protected:
    void SetUp() override {
        // The base comes first, then the catalogue and one saved work, then the lobby. The work is
        // what the preview and the delete question are about.
        LobbyFixture::SetUp();
        UseCatalogueOf(2);
        work = AddWork(1, "work");
        LoadLobby();
    }
    // Sends the key through the keyboard and lets a frame pass before the outcome is read.
    void PressEscape() {
        Keyboard::Current().KeyDown("Escape", false);
        Frames(1);
    }
    // Returns what was played since the journal began, oldest first, so a caller has to cut off
    // what came before its own action.
    [[nodiscard]] std::vector<std::string> Sounds() {
        std::vector<std::string> sounds;
        for (const auto& entry : services.GetJournal().Find("audio", "PlaySound")) sounds.push_back(entry.Args[0]);
        return sounds;
    }
    std::shared_ptr<MyWorkData> work;

public:
    // What the photo question was answered, in turn.
    std::vector<bool> photoAnswers;
};

// The views are given as functions and looked up while the case runs, not when the table is built.
struct BackCase {
    std::string name;
    std::function<void(LobbyBackKeyTest&)> open;
    std::function<UIView*(LobbyBackKeyTest&)> closes;     // the screen Esc takes away
    std::function<UIView*(LobbyBackKeyTest&)> uncovers;   // the screen showing after it
    std::vector<std::string> gate;                        // gate positions Esc passes
    std::vector<std::string> sounds;                      // what Esc plays
};

TEST_F(LobbyBackKeyTest, EscActsOnTheTopmostScreenAsItsOwnCloseButtonWould) {
    using T = LobbyBackKeyTest;
    // Gate positions and sounds are compared letter for letter and in order, so the spellings here
    // must match the strings the screens pass. An empty list demands that nothing was passed or
    // played.
    const std::vector<BackCase> cases{
        {"gallery goes home", [](T& t) { t.OpenGallery(false); }, &T::ViewOf<PictureSelectView>, &T::ViewOf<HomeView>,
         {}, {"Click"}},
        {"my works goes home", [](T& t) { t.OpenGallery(true); }, &T::ViewOf<PictureSelectView>, &T::ViewOf<HomeView>,
         {}, {"Click"}},
        {"first-open steps aside", &T::Show<FirstOpenView>, &T::ViewOf<FirstOpenView>, &T::ViewOf<HomeView>, {},
         {"Click"}},
        {"settings closes",
         [](T& t) {
             t.OpenGallery(false);
             T::Show<SettingsView>(t);
         },
         &T::ViewOf<SettingsView>, &T::ViewOf<PictureSelectView>, {"close"}, {"Click"}},
        {"rate-us closes",
         [](T& t) {
             t.OpenGallery(false);
             T::Show<RateUsView>(t);
         },
         &T::ViewOf<RateUsView>, &T::ViewOf<PictureSelectView>, {}, {"Click"}},
        {"preview leaves as its close button", [](T& t) { t.OpenPreview(); }, &T::ViewOf<PreviewPictureView>,
         &T::ViewOf<PictureSelectView>, {"galley"}, {}},
        {"delete question answers no", [](T& t) { t.OpenDeleteQuestion(); }, &T::ViewOf<DeleteAskView>,
         &T::ViewOf<PreviewPictureView>, {"colse_confirm"}, {"Click"}},
        {"photo question answers no",
         [](T& t) {
             t.OpenGallery(false);
             UIManager::Instance()->GetView<PhotoPageView>()->Ask({}, PhotoTracer::Detail::Medium, [&t](bool keep) { t.photoAnswers.push_back(keep); });
         },
         &T::ViewOf<PhotoPageView>, &T::ViewOf<PictureSelectView>, {}, {"Click"}},
    };
    for (const BackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each row from home alone, so a screen left over from the row before cannot take
        // the Esc or count as uncovered.
        UIManager::Instance()->CloseAllViews();
        View<HomeView>()->Show();
        c.open(*this);
        ASSERT_TRUE(c.closes(*this)->IsShowing());
        // Cleared after the screen is open, since the way there may pass the gate as well; what is
        // left belongs to Esc.
        gatePositions.clear();
        // The journal is not cleared but measured: with 3 sounds before and 4 after, just the last
        // one is compared with the row.
        const std::size_t soundsBefore = Sounds().size();
        PressEscape();
        EXPECT_FALSE(c.closes(*this)->IsShowing());
        EXPECT_TRUE(c.uncovers(*this)->IsShowing());
        EXPECT_EQ(gatePositions, c.gate);
        const std::vector<std::string> sounds = Sounds();
        EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<std::ptrdiff_t>(soundsBefore), sounds.end()),
                  c.sounds);
        // Checked after each row, as the work added in SetUp() must survive the delete question
        // and the other screens alike.
        EXPECT_EQ(DataManager::Instance()->GetMyWorkDatas().size(), 1u) << "no Esc deletes a work";
    }
    // The answers build up over the whole loop, so this also catches a second answer or one given
    // by another row.
    EXPECT_EQ(photoAnswers, std::vector<bool>{false}) << "Esc says no to the photo's page, once";
}

TEST_F(LobbyBackKeyTest, OnHomeEscDoesNothingAndADialogWaitsForItsGate) {
    // The first-open screen, up over home while the tutorial is not done, steps aside first.
    ASSERT_TRUE(View<FirstOpenView>()->IsShowing());
    // Press() reports whether the key was taken: true while the first-open screen is up, false on
    // home, which must stay open.
    EXPECT_TRUE(BackKey::Current().Press());
    Frames(1);
    EXPECT_FALSE(View<FirstOpenView>()->IsShowing());
    ASSERT_TRUE(View<HomeView>()->IsShowing());
    EXPECT_FALSE(BackKey::Current().Press()) << "home has nowhere to go back to";
    EXPECT_TRUE(View<HomeView>()->IsShowing());

    // While the gate holds the "no" answer the question stays up, as after a tap on "no".
    OpenDeleteQuestion();
    // Set once the question is up, so that opening it is not held back and the one action waiting
    // is Esc's.
    holdGate = true;
    gatePositions.clear();
    PressEscape();
    ASSERT_EQ(gatePositions, std::vector<std::string>{"colse_confirm"});
    // An ASSERT, because front() below would be undefined on an empty list.
    ASSERT_EQ(heldActions.size(), 1u);
    EXPECT_TRUE(View<DeleteAskView>()->IsShowing());
    // Runs the held action as the gate would on release; now the "no" goes through, and the
    // question closes over the preview.
    heldActions.front()();
    Frames(1);
    EXPECT_FALSE(View<DeleteAskView>()->IsShowing());
    EXPECT_TRUE(View<PreviewPictureView>()->IsShowing());
}

}  // namespace
}  // namespace hueleaf
