/*
 * Checks colour arithmetic, colour text and rectangle fitting against worked values. The colour
 * checks are rows of one table: each row pairs a callable with the outcome it should give, and one
 * parameterised test runs the callable, compares the kind of value that came back and then the
 * value itself. The layout checks need live objects, so they use a fixture with an opened scene,
 * whose services also keep the journal that shows logged errors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "game/base/Helpers.h"
#include "platform/JournalEntry.h"
#include "platform/services/Services.h"

namespace hueleaf {
namespace {

// What a colour operation produced: a colour, a list of them, a text or a yes/no.
using Outcome = std::variant<Color, std::vector<Color>, std::string, bool>;

// One row of the colour table. The operation is held as a callable so that it runs inside its own
// test, not while the table is being initialised, and a failure is reported under the row's name.
struct ColorCase {
    const char* name;
    std::function<Outcome()> run;
    // Must hold the same alternative that run returns. Text is spelled as std::string in the rows
    // so that a literal cannot be taken for the bool alternative.
    Outcome expected;
};

// The text reader as the saved data uses it: "#" in front, unreadable text is (0, 0, 0, 0).
Color ReadText(const std::string& text) {
    // On failure a fresh clear colour is returned, not this variable, so the result does not
    // depend on what a failed parse leaves behind.
    Color color = Color::Clear();
    if (!ColorUtility::TryParseHtmlString("#" + text, color)) return Color::Clear();
    return color;
}

// Every ordered comparison with it is false, so range checks can let it through. The table pins
// the outcome: white as a slider position, 00 as a colour channel.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
const Color kBase{0.2f, 0.4f, 0.6f, 1.0f};
// Differs from kBase in alpha alone, so rows that use it show what an operation does to alpha.
const Color kHalfAlpha{0.2f, 0.4f, 0.6f, 0.5f};
// The single-precision square of 0.00001: the smallest difference that still tells colours apart.
const float kStep = 0.00001f;

// Shades mix from black to the colour with weight 2f up to f = 0.5, then on to white with weight
// 2f - 1. At 0.25 the red 0.2 is halved to 0.1 and alpha 0.5 moves halfway to black's 1, giving
// 0.75; at 0.6 the weight is 0.2, so red is 0.2 + 0.8 * 0.2 = 0.36. Equality sums squared
// differences over the channels: two of 0.000008 make 1.28e-10, above the 1e-10 limit, though
// either alone would pass. Short hex digits are doubled, so A reads as AA, 170 / 255.
const ColorCase kColorCases[] = {
    // Shade by slider position.
    {"ShadeBelowZeroIsBlack", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, -1.0f)}; }, Color::Black()},
    {"ShadeAtZeroIsBlack", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, 0.0f)}; }, Color::Black()},
    {"ShadeAtQuarterIsHalfDark", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, 0.25f)}; },
     Color{0.1f, 0.2f, 0.3f, 1.0f}},
    {"ShadeAtHalfIsTheColour", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, 0.5f)}; }, kBase},
    {"ShadeAtThreeQuartersIsHalfLight", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, 0.75f)}; },
     Color{0.6f, 0.7f, 0.8f, 1.0f}},
    {"ShadeAtOneIsWhite", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, 1.0f)}; }, Color::White()},
    {"ShadeAboveOneIsWhite", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, 2.0f)}; }, Color::White()},
    {"ShadeOfNotANumberIsWhite", [] { return Outcome{Helpers::GetNewColorByFactor(kBase, kNaN)}; }, Color::White()},
    {"DarkHalfMixesAlphaTowardsBlack", [] { return Outcome{Helpers::GetNewColorByFactor(kHalfAlpha, 0.25f)}; },
     Color{0.1f, 0.2f, 0.3f, 0.75f}},
    {"HalfKeepsTheAlpha", [] { return Outcome{Helpers::GetNewColorByFactor(kHalfAlpha, 0.5f)}; }, kHalfAlpha},
    {"LightHalfIsAlwaysOpaque", [] { return Outcome{Helpers::GetNewColorByFactor(kHalfAlpha, 0.6f)}; },
     Color{0.36f, 0.52f, 0.68f, 1.0f}},
    // Darkening.
    {"DarkenScalesColourNotAlpha", [] { return Outcome{Helpers::GetDarkenColor({0.4f, 0.6f, 0.8f, 0.5f}, 0.5f)}; },
     Color{0.2f, 0.3f, 0.4f, 0.5f}},
    {"DarkenFactorIsLimitedToOne", [] { return Outcome{Helpers::GetDarkenColor({0.4f, 0.6f, 0.8f, 0.5f}, 3.0f)}; },
     Color{0.4f, 0.6f, 0.8f, 0.5f}},
    {"DarkenFactorIsLimitedToZero", [] { return Outcome{Helpers::GetDarkenColor({0.4f, 0.6f, 0.8f, 0.5f}, -1.0f)}; },
     Color{0.0f, 0.0f, 0.0f, 0.5f}},
    // Steps towards white.
    {"SameColorsStepByOneOverAmount", [] { return Outcome{Helpers::GetSameColors(4, {0.1f, 0.1f, 0.1f, 1.0f})}; },
     std::vector<Color>{{0.1f, 0.1f, 0.1f, 1}, {0.35f, 0.35f, 0.35f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.85f, 0.85f, 0.85f, 1}}},
    {"SameColorsAreNotLimited", [] { return Outcome{Helpers::GetSameColors(2, {0.8f, 0.9f, 1.0f, 0.3f})}; },
     std::vector<Color>{{0.8f, 0.9f, 1.0f, 0.3f}, {1.3f, 1.4f, 1.5f, 0.3f}}},
    {"NoSameColorsForZero", [] { return Outcome{Helpers::GetSameColors(0, kBase)}; }, std::vector<Color>{}},
    {"NoSameColorsForNegative", [] { return Outcome{Helpers::GetSameColors(-3, kBase)}; }, std::vector<Color>{}},
    // Equality with the exact threshold.
    {"TenThousandthsApartDiffer", [] { return Outcome{Color{0.5f, 0, 0, 1} == Color{0.50001f, 0, 0, 1}}; }, false},
    {"JustUnderTheStepAreEqual", [] { return Outcome{Color{0.5f, 0, 0, 1} == Color{0.500009f, 0, 0, 1}}; }, true},
    {"ExactlyTheThresholdDiffers", [] { return Outcome{Color{0, 0, 0, 0} == Color{kStep, 0, 0, 0}}; }, false},
    {"OneFloatBelowTheThresholdIsEqual",
     [] { return Outcome{Color{0, 0, 0, 0} == Color{0, 0, 0, std::nextafter(kStep, 0.0f)}}; }, true},
    {"DifferencesAddUp", [] { return Outcome{Color{0, 0, 0, 0} == Color{0.000008f, 0.000008f, 0, 0}}; }, false},
    // Colour to text.
    {"TextOfMixedChannels", [] { return Outcome{ColorUtility::ToHtmlStringRGB({0.5f, 0.25f, 0.75f, 1})}; },
     std::string("8040BF")},
    {"TextLimitsChannels", [] { return Outcome{ColorUtility::ToHtmlStringRGB({1.2f, -0.1f, 0, 1})}; }, std::string("FF0000")},
    {"TextDropsAlpha", [] { return Outcome{ColorUtility::ToHtmlStringRGB({1, 1, 1, 0})}; }, std::string("FFFFFF")},
    {"HalfStepRoundsToEvenZero", [] { return Outcome{ColorUtility::ToHtmlStringRGB({0.5f / 255.0f, 0, 0, 1})}; },
     std::string("000000")},
    {"OneAndAHalfRoundsToEvenTwo", [] { return Outcome{ColorUtility::ToHtmlStringRGB({1.5f / 255.0f, 0, 0, 1})}; },
     std::string("020000")},
    {"TwoAndAHalfRoundsToEvenTwo", [] { return Outcome{ColorUtility::ToHtmlStringRGB({2.5f / 255.0f, 0, 0, 1})}; },
     std::string("020000")},
    {"TextOfNotANumberIsZero", [] { return Outcome{ColorUtility::ToHtmlStringRGB({kNaN, 1, 0, 1})}; }, std::string("00FF00")},
    // Text to colour.
    {"ReadsEightyAsHalf", [] { return Outcome{ReadText("808080")}; }, Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}},
    {"ReadsShortForm", [] { return Outcome{ReadText("F0A")}; }, Color{1, 0, 0.6666667f, 1}},
    {"ReadsShortFormWithAlpha", [] { return Outcome{ReadText("F0A8")}; }, Color{1, 0, 0.6666667f, 0x88 / 255.0f}},
    {"ReadsLowerCase", [] { return Outcome{ReadText("ff00aa")}; }, Color{1, 0, 0xAA / 255.0f, 1}},
    {"ReadsLongFormWithAlpha", [] { return Outcome{ReadText("11223344")}; },
     Color{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x44 / 255.0f}},
    {"FiveDigitsAreUnreadable", [] { return Outcome{ReadText("12345")}; }, Color::Clear()},
    {"EmptyTextIsUnreadable", [] { return Outcome{ReadText("")}; }, Color::Clear()},
    {"NonHexDigitsAreUnreadable", [] { return Outcome{ReadText("GG0000")}; }, Color::Clear()},
    {"ASecondHashIsUnreadable", [] { return Outcome{ReadText("#FF0000")}; }, Color::Clear()},
    // 0.3 * 255 is 76.5 in single precision: the half goes to the even 76.
    {"StoredColourComesBackQuantisedAndOpaque",
     [] { return Outcome{ReadText(ColorUtility::ToHtmlStringRGB({0.3f, 0.61f, 0.999f, 0.2f}))}; },
     Color{76 / 255.0f, 156 / 255.0f, 1.0f, 1.0f}},
};

// Has no engine or services, so a row may use only operations that need neither.
class ColorCaseTest : public ::testing::TestWithParam<ColorCase> {};

// Compares channel by channel to within a few float steps instead of using Color's own ==, which
// is itself under test and accepts larger differences. The checks are non-fatal, so one failure
// can show several wrong channels.
void ExpectSameColor(const Color& actual, const Color& expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST_P(ColorCaseTest, GivesTheExpectedResult) {
    const ColorCase& c = GetParam();
    const Outcome actual = c.run();
    // Has to stop the test on a mismatch: the std::get calls below throw when the expected value
    // holds another alternative.
    ASSERT_EQ(actual.index(), c.expected.index());
    if (const auto* color = std::get_if<Color>(&actual)) {
        ExpectSameColor(*color, std::get<Color>(c.expected));
    } else if (const auto* colors = std::get_if<std::vector<Color>>(&actual)) {
        const auto& expected = std::get<std::vector<Color>>(c.expected);
        // Fatal as well, since the loop indexes both lists by the expected size. For an empty list
        // this is the whole check.
        ASSERT_EQ(colors->size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) ExpectSameColor((*colors)[i], expected[i]);
    } else {
        // Texts and yes/no results have no tolerance; the variant's == compares the held values
        // exactly.
        EXPECT_EQ(actual, c.expected);
    }
}

// The row name becomes part of the test name, so GoogleTest needs it to be unique and made only of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(ColorModel, ColorCaseTest, ::testing::ValuesIn(kColorCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Gives the layout tests an open, initially empty scene to create their objects in. GoogleTest
// builds a new fixture for each test, so neither objects nor journal entries carry over.
class LayoutHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Main", [](Scene&) {});
        engine.Scenes().OpenFirstScene("Main");
    }
    // The rectangle is created without a parent, so its size delta serves as its full size.
    RectTransform* MakeRect(const char* name, Vector2 size) {
        RectTransform* rect = GameObject::Create(name)->GetRectTransform();
        rect->SetSizeDelta(size);
        return rect;
    }
    // Declared before the engine so that it is destroyed after it.
    Services services;
    Engine engine;
};

// The expected scale is the smaller of target / fit over width and height. For {200, 100} into
// {100, 100} the quotients are 0.5 and 1, giving 0.5; for {50, 50} into {300, 200} they are 6 and
// 4, giving 4, so small rectangles are enlarged too.
struct FitCase {
    Vector2 fit;
    Vector2 target;
    float scale;
};

TEST_F(LayoutHelpersTest, FitToParentScalesUniformlyByTheTighterSide) {
    const FitCase cases[] = {
        {{200, 100}, {100, 100}, 0.5f},
        {{100, 400}, {100, 100}, 0.25f},
        {{50, 50}, {300, 200}, 4.0f},
        // 0/0 is not a number: the height quotient is taken.
        {{0, 100}, {0, 300}, 3.0f},
    };
    // The two rectangles are not linked as parent and child: the helper works from the sizes of
    // whatever pair it is given. The off-centre position is there to expose any unwanted move.
    for (const FitCase& c : cases) {
        RectTransform* fit = MakeRect("Fit", c.fit);
        fit->SetAnchoredPosition({12, -7});
        const RectTransform* target = MakeRect("Target", c.target);
        EXPECT_FLOAT_EQ(Helpers::FitToParent(*fit, *target), c.scale);
        // The returned factor must also have been applied, and to z as well as x and y.
        EXPECT_EQ(fit->LocalScale(), (Vector3{c.scale, c.scale, c.scale}));
        EXPECT_EQ(fit->AnchoredPosition(), (Vector2{12, -7})) << "position is not touched";
    }
}

// Every property starts away from its expected end value, the parent's pivot included, so a step
// left out of the helper shows up as a failure.
TEST_F(LayoutHelpersTest, MatchParentFillsTheParentExactly) {
    RectTransform* parent = MakeRect("Parent", {300, 200});
    parent->SetPivot({0.25f, 0.75f});
    RectTransform* child = GameObject::Create("Child", parent->GetGameObject())->GetRectTransform();
    child->SetSizeDelta({40, 50});
    child->SetAnchoredPosition({10, 20});
    child->SetLocalScale(2.0f);

    Helpers::MatchParent(*child, parent);

    EXPECT_EQ(child->AnchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(child->AnchorMax(), (Vector2{1, 1}));
    EXPECT_EQ(child->Pivot(), parent->Pivot());
    EXPECT_EQ(child->SizeDelta(), (Vector2{0, 0}));
    EXPECT_EQ(child->LocalScale(), (Vector3{1, 1, 1}));
    // With the anchors at the parent's corners, size is the parent's size plus the size delta: 300
    // x 200 plus zero.
    EXPECT_EQ(child->Size(), (Vector2{300, 200}));
    // Same pivot, no offset: the child's corners are the parent's.
    EXPECT_EQ(child->WorldBounds(), parent->WorldBounds());
}

// A null parent is a handled case: the call returns with the rectangle as it was and exactly one
// error in the journal.
TEST_F(LayoutHelpersTest, MatchParentWithoutParentLogsAndChangesNothing) {
    RectTransform* child = MakeRect("Child", {40, 50});
    child->SetAnchoredPosition({10, 20});
    Helpers::MatchParent(*child, nullptr);
    EXPECT_EQ(child->SizeDelta(), (Vector2{40, 50}));
    EXPECT_EQ(child->AnchoredPosition(), (Vector2{10, 20}));
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 1u);
}

}  // namespace
}  // namespace hueleaf
