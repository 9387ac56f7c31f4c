/*
 * Writes suggested-colouring files into a temporary folder and checks what
 * SuggestedColouring::Read makes of them. Groups and Manifest supply the colours and regions that
 * a file is checked against, and Good supplies a file that fits both. One test checks the values
 * taken from that sound file. The other applies one damage at a time to a fresh copy and expects a
 * CatalogueError that names the file and the problem. The expected messages depend on the helpers'
 * ids, names and counts, so these have to change together.
 */
#include "game/content/SuggestedColouring.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/CatalogueError.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using Json = nlohmann::json;

// Two groups as the colour catalogue has them: a plain one and a textured one.
std::vector<ColorGroupConfig> Groups() {
    // The ids 4 and 17 differ from the positions 0 and 1, so taking a group's id for its index
    // would fail the tests.
    ColorGroupConfig plain;
    plain.ID = 4;
    plain.ColorName = "Green";
    // Two shades, numbered from zero, so shade 1 is the last valid one and shade 2 is already past
    // the end.
    plain.VariantColors = {{0.8f, 0.9f, 0.8f, 1.0f}, {0.3f, 0.7f, 0.2f, 1.0f}};
    ColorGroupConfig shiny;
    shiny.ID = 17;
    shiny.ColorName = "Sparkle";
    shiny.Type = ColorType::Overlay;
    shiny.OverlayType = OverlayType::Shiny;
    shiny.VariantColors = {{0.9f, 0.9f, 0.7f, 1.0f}, {0.9f, 0.8f, 0.2f, 1.0f}, {0.7f, 0.6f, 0.1f, 1.0f}};
    return {plain, shiny};
}

PictureManifest Manifest() {
    PictureManifest manifest;
    manifest.Source = "all/garden";
    // Only the element names are filled in. Their order matters, since entry i of a file's regions
    // has to name element i.
    for (const char* element : {"grass", "leaf", "star"}) manifest.Regions.push_back({element, {}, {}});
    return manifest;
}

// Number 1 is used by two regions and number 2 by one, so moving the star to number 1 leaves
// number 2 unwanted. Each call returns a new document, so damages do not add up.
Json Good() {
    return Json::parse(R"({"source": "all/garden",
        "palette": [{"number": 1, "group": 4, "shade": 1}, {"number": 2, "group": 17, "shade": 2}],
        "regions": [{"element": "grass", "number": 1}, {"element": "leaf", "number": 1},
                    {"element": "star", "number": 2}]})");
}

TEST(SuggestedColouringTest, ASoundFileGivesEachRegionItsNumberAndEachNumberItsGroupsPaint) {
    testing::TempFolder folder;
    const auto file = folder / "garden.colouring.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before Read
    // opens the file.
    std::ofstream(file) << Good().dump();
    const SuggestedColouring colouring = SuggestedColouring::Read(file, Manifest(), Groups());
    EXPECT_EQ(colouring.Numbers, (std::vector<int>{1, 1, 2}));
    ASSERT_EQ(colouring.Palette.size(), 2u);
    // Palette number n sits at index n - 1. Number 1 names group 4 and shade 1, which is the
    // second colour of the first group.
    EXPECT_EQ(colouring.Palette[0].Color, Groups()[0].VariantColors[1]);
    EXPECT_EQ(colouring.Palette[0].Type, ColorType::Normal);
    EXPECT_EQ(colouring.Palette[1].Color, Groups()[1].VariantColors[2]);
    // The paint's type and overlay come from the group, as the file itself gives only a group and
    // a shade.
    EXPECT_EQ(colouring.Palette[1].Type, ColorType::Overlay);
    EXPECT_EQ(colouring.Palette[1].OverlayType, OverlayType::Shiny);
    EXPECT_EQ(SuggestedColouring::FileFor(folder / "garden.json"), file);
}

// The change is made in place on a parsed document, and problem is a fragment that the message
// must contain, not the whole message.
struct Damage {
    const char* name;
    std::function<void(Json&)> apply;
    const char* problem;
};

TEST(SuggestedColouringTest, ADamagedOrStaleFileIsRefusedNamingTheFileAndTheProblem) {
    // Some damages break several rules, so the expected text also fixes which check comes first.
    // The group 4294967300 is 2^32 + 4: cut to 32 bits it would become 4, a valid group, so the
    // range has to be checked before narrowing.
    const Damage damages[] = {
        {"not an object", [](Json& s) { s = Json::array({1, 2}); }, "must be a JSON object"},
        {"no source", [](Json& s) { s.erase("source"); }, "key 'source' not found"},
        {"another picture's", [](Json& s) { s["source"] = "all/castle"; }, "it is for \"all/castle\", not \"all/garden\""},
        {"source not a text", [](Json& s) { s["source"] = 7; }, "it is for 7"},
        {"no palette", [](Json& s) { s.erase("palette"); }, "key 'palette' not found"},
        {"empty palette", [](Json& s) { s["palette"] = Json::array(); }, "\"palette\" must be a list of 1 to 16 colours"},
        {"palette of 17",
         [](Json& s) {
             // Adds 15 entries to the existing 2, one more than the limit of 16. They all repeat
             // one colour, so the length has to be checked before repeats are.
             for (int i = 3; i <= 17; ++i) s["palette"].push_back({{"number", i}, {"group", 4}, {"shade", 0}});
         },
         "\"palette\" must be a list of 1 to 16 colours"},
        {"palette entry not an object", [](Json& s) { s["palette"][1] = "gold"; }, "palette[1] must be an object"},
        {"numbers out of order", [](Json& s) { s["palette"][1]["number"] = 3; }, "palette[1] must have the number 2"},
        {"unknown group", [](Json& s) { s["palette"][0]["group"] = 99; }, "names the colour group 99, which the palette does not have"},
        {"shade past the group's", [](Json& s) { s["palette"][0]["shade"] = 2; }, "names shade 2 of Green, which has 2"},
        {"negative shade", [](Json& s) { s["palette"][1]["shade"] = -1; }, "names shade -1 of Sparkle"},
        {"shade as a text", [](Json& s) { s["palette"][1]["shade"] = "2"; }, "palette[1] \"shade\" must be a whole number"},
        {"shade with a fraction", [](Json& s) { s["palette"][1]["shade"] = 1.5; }, "\"shade\" must be a whole number"},
        {"group past 32 bits", [](Json& s) { s["palette"][0]["group"] = 4294967300LL; }, "\"group\" is out of range"},
        {"repeated colour", [](Json& s) { s["palette"][1] = {{"number", 2}, {"group", 4}, {"shade", 1}}; },
         "palette[1] repeats an earlier colour"},
        {"a region too few", [](Json& s) { s["regions"].erase(2); }, "must list the template's 3 regions"},
        {"a region too many", [](Json& s) { s["regions"].push_back({{"element", "sun"}, {"number", 1}}); },
         "must list the template's 3 regions"},
        {"regions not a list", [](Json& s) { s["regions"] = {{"grass", 1}}; }, "must list the template's 3 regions"},
        {"region of another element", [](Json& s) { s["regions"][1]["element"] = "stem"; },
         "regions[1] is \"stem\" but the template's region is \"leaf\""},
        {"region without its element", [](Json& s) { s["regions"][0].erase("element"); }, "key 'element' not found"},
        {"element not a text", [](Json& s) { s["regions"][0]["element"] = 3; }, "regions[0] must name its element"},
        {"number zero", [](Json& s) { s["regions"][0]["number"] = 0; }, "regions[0] has the number 0, which the palette"},
        {"number past the palette", [](Json& s) { s["regions"][2]["number"] = 3; }, "regions[2] has the number 3"},
        {"a colour no region wants", [](Json& s) { s["regions"][2]["number"] = 1; }, "palette number 2 is wanted by no region"},
    };
    testing::TempFolder folder;
    const auto file = folder / "garden.colouring.json";
    const auto refused = [&](const std::string& text, const char* problem) {
        std::ofstream(file, std::ios::trunc) << text;
        try {
            (void)SuggestedColouring::Read(file, Manifest(), Groups());
            // Without this, a file that is accepted would pass unnoticed, because no exception
            // would reach the checks below.
            ADD_FAILURE() << "the suggestion was accepted";
        } catch (const CatalogueError& error) {
            const std::string message = error.what();
            // A match at position 0 means that the message starts with the file's path.
            EXPECT_EQ(message.rfind(file.string() + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(problem), std::string::npos) << message;
        }
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        Json suggestion = Good();
        damage.apply(suggestion);
        refused(suggestion.dump(), damage.problem);
    }
    const std::string good = Good().dump();
    // The cuts leave an empty text, a lone opening brace, half the document, and everything but
    // the closing brace.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, good.size() / 2, good.size() - 1}) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        refused(good.substr(0, cut), "parse error");
    }
    // One byte over the limit. Spaces alone would also be a parse error, so this message shows
    // that the size is checked before parsing.
    refused(std::string(SuggestedColouring::kMaxFileBytes + 1, ' '), "too large for a suggested colouring");
    std::filesystem::remove(file);
    EXPECT_THROW((void)SuggestedColouring::Read(file, Manifest(), Groups()), CatalogueError) << "a missing file";
    // The file was removed first because a folder cannot be created under a name that a file still
    // holds.
    std::filesystem::create_directory(file);
    EXPECT_THROW((void)SuggestedColouring::Read(file, Manifest(), Groups()), CatalogueError) << "a folder in its place";
}

}  // namespace
}  // namespace hueleaf
