/*
 * Covers the question asked about a traced photo: the page image made from its masks, and the
 * dialog that lets the player keep it, refuse it or ask for another step of detail. Ask hands the
 * dialog two callbacks, which the fixture turns into entries in answers and retraced. A tap on a
 * step only requests a new trace; ShowPage then delivers the result, and the tests call it
 * themselves. An open question counts as refused when it is closed or replaced.
 */
#include "game/lobby/PhotoPageView.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/UIManager.h"
#include "tests/game/lobby/LobbyFixture.h"

namespace hueleaf {
namespace {

using testing::LobbyFixture;
using Detail = PhotoTracer::Detail;

// Makes a solid rectangle at a page position, one byte per pixel with no row padding, so the
// stride equals the width.
PictureTemplateWriter::Placed Filled(int x, int y, int width, int height) {
    PictureTemplateWriter::Placed placed;
    placed.X = x;
    placed.Y = y;
    placed.Mask.width = width;
    placed.Mask.height = height;
    placed.Mask.stride = width;
    placed.Mask.bytes.assign(static_cast<std::size_t>(width) * height, 255);
    return placed;
}

TEST(PhotoPageLines, ThePageIsTheRegionsExtentFramedWithItsLinesInPlace) {
    LineArtTemplate::Masks masks;
    // Together the regions span x 100 to 150 and y 50 to 90, which gives the 50 x 40 page. The
    // outline at (120, 70) lies 20 pixels in from that corner both ways, so with the frame it
    // starts at (26, 26) and, being 4 x 3, ends at (29, 28).
    masks.Regions = {Filled(100, 50, 30, 40), Filled(130, 50, 20, 40)};
    masks.Outline = Filled(120, 70, 4, 3);
    const PixelBuffer page = PhotoPageView::LinesOf(masks);
    // 50 x 40 of page and a 6-pixel frame round it.
    ASSERT_EQ(page.width, 62);
    ASSERT_EQ(page.height, 52);
    EXPECT_EQ(page.AlphaAt(0, 0), 255) << "frame";
    EXPECT_EQ(page.AlphaAt(61, 51), 255) << "frame";
    EXPECT_EQ(page.AlphaAt(6, 6), 0) << "paper";
    EXPECT_EQ(page.AlphaAt(6 + 20, 6 + 20), 255) << "the outline's first pixel";
    EXPECT_EQ(page.AlphaAt(6 + 23, 6 + 22), 255) << "the outline's last pixel";
    EXPECT_EQ(page.AlphaAt(6 + 24, 6 + 20), 0) << "beside the outline";
    EXPECT_EQ(PhotoPageView::LinesOf({}).width, 0) << "no page, nothing to show";
}

// The members are public because the acts in AnswerCase reach them through a PhotoPageViewTest
// reference, which protected access would forbid even inside a test derived from it.
class PhotoPageViewTest : public LobbyFixture {
public:
    void SetUp() override {
        LobbyFixture::SetUp();
        UseCatalogueOf(1);
        LoadLobby();
        question = View<PhotoPageView>();
        masks.Regions = {Filled(0, 0, 64, 48)};
        masks.Outline = Filled(10, 10, 20, 2);
    }
    // A question left open is answered as the scene goes, after this fixture's own records.
    void TearDown() override {
        question->Hide();
        LobbyFixture::TearDown();
    }
    void Ask() {
        // Medium is the step shown at first and belongs to the button Detail1, as Detail2 does to
        // High.
        question->Ask(masks, Detail::Medium, [this](bool keep) { answers.push_back(keep); },
                      [this](Detail detail) { retraced.push_back(detail); });
    }
    Button* ButtonNamed(const std::string& name) {
        return question->GetGameObject()->FindChild("Panel")->FindChild(name)->GetComponent<Button>();
    }
    std::string Status() {
        return question->GetGameObject()->FindChild("Panel")->FindChild("Status")->GetComponent<Text>()->GetText();
    }
    PhotoPageView* question = nullptr;
    LineArtTemplate::Masks masks;
    // A list rather than a single flag, so that a second answer to the same question shows up.
    std::vector<bool> answers;
    std::vector<Detail> retraced;
};

struct AnswerCase {
    const char* name;
    std::function<void(PhotoPageViewTest&)> act;
    bool keep;
    // The act asks about another page, itself answered no as the dialog is closed.
    bool asksAgain = false;
};

TEST_F(PhotoPageViewTest, EveryWayOutAnswersOnceAndOnlyKeepSaysYes) {
    const std::vector<AnswerCase> cases{
        {"keep", [](PhotoPageViewTest& t) { t.ButtonNamed("KeepButton")->onClick.Invoke(); }, true},
        {"no", [](PhotoPageViewTest& t) { t.ButtonNamed("NoButton")->onClick.Invoke(); }, false},
        {"back key", [](PhotoPageViewTest& t) { t.question->Back(); }, false},
        {"all screens closed", [](PhotoPageViewTest&) { UIManager::Instance()->CloseAllViews(); }, false},
        {"another photo asked about", [](PhotoPageViewTest& t) { t.Ask(); }, false, true},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.name);
        answers.clear();
        Ask();
        ASSERT_TRUE(question->IsShowing());
        c.act(*this);
        Frames(1);
        ASSERT_EQ(answers, std::vector<bool>{c.keep});
        question->Hide();
        // Hiding adds nothing once the question is answered. In the last case the act's own Ask
        // has refused the first question and opened a second, which Hide refuses in turn, giving
        // {false, false}.
        const std::vector<bool> expected = c.asksAgain ? std::vector<bool>{c.keep, false} : std::vector<bool>{c.keep};
        EXPECT_EQ(answers, expected) << "answered twice";
    }
}

TEST_F(PhotoPageViewTest, AnotherStepOfDetailIsTracedAndThePageCannotBeKeptUntilItIsShown) {
    Ask();
    // The text before any request is remembered, so the test compares against it without depending
    // on its wording.
    const std::string idle = Status();
    ButtonNamed("Detail1")->onClick.Invoke();
    EXPECT_TRUE(retraced.empty()) << "the step shown is not traced again";
    ButtonNamed("Detail2")->onClick.Invoke();
    ASSERT_EQ(retraced, std::vector<Detail>{Detail::High});
    EXPECT_FALSE(ButtonNamed("KeepButton")->IsInteractable()) << "the page is about to change";
    EXPECT_NE(Status(), idle);
    // Plays the part of the finished trace, since the fixture's callback only records the request.
    // Until this call Keep stays disabled, or the player could keep a page that is about to be
    // replaced.
    question->ShowPage(masks, Detail::High);
    EXPECT_TRUE(ButtonNamed("KeepButton")->IsInteractable());
    EXPECT_EQ(Status(), idle);
    ButtonNamed("KeepButton")->onClick.Invoke();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PhotoPageViewTest, APageThatCannotBeTracedAgainHasNoStepsAndAQuestionOfItsOwn) {
    auto steps = [this] {
        return ButtonNamed("Detail0")->GetGameObject()->ActiveSelf() && ButtonNamed("Detail2")->GetGameObject()->ActiveSelf();
    };
    // The lambda's name hides the fixture's member, which is why the dialog is reached through
    // this->question here.
    auto question = [this] {
        return this->question->GetGameObject()->FindChild("Panel")->FindChild("Question")->GetComponent<Text>()->GetText();
    };
    Ask();
    const std::string photo = question();
    EXPECT_TRUE(steps());
    // An empty retrace callback is what takes the steps away, and the last argument replaces the
    // question's text. Both last for this question alone, as the plain Ask after it shows.
    this->question->Ask(masks, Detail::Medium, [this](bool keep) { answers.push_back(keep); }, {}, "Join them?");
    EXPECT_EQ(question(), "Join them?");
    EXPECT_FALSE(steps());
    Ask();
    EXPECT_EQ(question(), photo) << "the layout's question comes back";
    EXPECT_TRUE(steps());
}

}  // namespace
}  // namespace hueleaf
