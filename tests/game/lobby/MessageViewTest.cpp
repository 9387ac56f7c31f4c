#include "game/lobby/MessageView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/JournalEntry.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;

class MessageViewTest : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(1);
        LoadLobby();
        view = View<MessageView>();
    }
    MessageView* view = nullptr;
};

TEST_F(MessageViewTest, ShowsTheTextAsAShortToastThatGoesOnItsOwnEvenWithGameTimeStopped) {
    engine.timeScale = 0.0f;
    view->Show("first");
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->ShownText(), "first");
    EXPECT_EQ(LastArg("toast", "ShowToast"), "first");
    Advance(1.5);
    // A new message replaces the old one and gets its own full time.
    view->Show("second");
    // By now 3.0 seconds have passed since the first message but only 1.5 since the second; the
    // next step makes that 2.1, so the display time lies between those two.
    Advance(1.5);
    EXPECT_TRUE(view->IsShowing());
    EXPECT_EQ(view->ShownText(), "second");
    Advance(0.6);
    EXPECT_FALSE(view->IsShowing());
}

// A saved picture's message says where the file went; the button that opens its folder is there
// only where the album can open folders, and opens that one.
TEST_F(MessageViewTest, ASavedPictureSaysWhereItWentAndOpensItsFolderWhereItCan) {
    GameObject* open = view->GetGameObject()->FindChild("Toast")->FindChild("Place")->FindChild("OpenFolderButton");
    for (const bool opensFolders : {false, true}) {
        SCOPED_TRACE(opensFolders ? "folders open" : "no file manager");
        album->SetOpensFolders(opensFolders);
        std::string path;
        album->SaveImage(RgbImage{4, 4, std::vector<std::uint8_t>(48, 255)}, "HueleafGallery", "5.png",
                         [&path](bool, const std::string& saved) { path = saved; });
        view->ShowSaved("Saved", path);
        EXPECT_EQ(view->ShownText(), "Saved");
        EXPECT_EQ(view->ShownPlace(), "In " + path);
        EXPECT_EQ(open->ActiveInHierarchy(), opensFolders);
        if (opensFolders) {
            open->GetComponent<Button>()->onClick.Invoke();
            const auto opened = services.GetJournal().Find("album", "OpenFolder");
            ASSERT_EQ(opened.size(), 1u);
            EXPECT_EQ(opened[0].Args[0], path);
            EXPECT_EQ(opened[0].Args[1], true);
        }
        Advance(MessageView::kShowSeconds + 0.5);
        EXPECT_TRUE(view->IsShowing()) << "the button stays within reach longer than a plain message";
        // A plain message after it has no place line.
        view->Show("plain");
        EXPECT_EQ(view->ShownPlace(), "");
        EXPECT_FALSE(open->ActiveInHierarchy());
    }
}

}  // namespace
}  // namespace hueleaf
