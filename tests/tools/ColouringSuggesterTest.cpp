/*
 * Runs the colouring suggester on small pictures drawn in code and checks the numbers and palette
 * it gives back. Sketch paints shapes into a RegionMap, Suggest turns that map and the catalogue's
 * colour groups into a Suggestion, and RegionGraph, built from the same map, says which regions
 * touch and which count as one part. The checks are on rules such as contrast, sharing, palette
 * size and colour group, not on exact colours.
 */
#include "tools/colouring/ColouringSuggester.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>

#include "tools/colouring/ColourDistance.h"
#include "tools/colouring/ColourGroupFile.h"
#include "tools/colouring/ColourRoles.h"
#include "tools/colouring/RegionGraph.h"

namespace hueleaf::tools {
namespace {

std::vector<ColourGroup> CatalogueGroups() {
    // The environment variable HUELEAF_ASSETS must be set to the folder that holds `catalogues`.
    return ColourGroupFile::Read(std::filesystem::path(std::getenv("HUELEAF_ASSETS")) / "catalogues" / "colors.json");
}

// A made-up picture drawn region by region: each shape paints the pixels it covers.
struct Sketch {
    int Size;
    // Owners has one entry per pixel, row by row: 0 for no region, otherwise the region's index
    // plus one. In a sketch of 120, pixel (3, 2) is entry 2 * 120 + 3 = 243.
    RegionMap Map;

    explicit Sketch(int size = 120) : Size(size) {
        Map.Width = Map.Height = Size;
        Map.Owners.assign(static_cast<std::size_t>(Size) * Size, 0);
    }
    // The name goes in first, so Names.size() is already the owner number: the first shape paints
    // 1 and returns index 0. Later shapes paint over earlier ones, so a background must be added
    // before what lies on it.
    std::size_t Add(const std::string& name, const std::function<bool(int, int)>& covers) {
        Map.Names.push_back(name);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x)
                if (covers(x, y)) Map.Owners[static_cast<std::size_t>(y) * Size + x] = static_cast<std::uint16_t>(Map.Names.size());
        return Map.Names.size() - 1;
    }
    // Right and bottom are exclusive, so a box ending at 60 and one starting at 60 touch without
    // overlapping.
    std::size_t Box(const std::string& name, int left, int top, int right, int bottom) {
        return Add(name, [=](int x, int y) { return x >= left && x < right && y >= top && y < bottom; });
    }
    std::size_t Disc(const std::string& name, int cx, int cy, int r) {
        return Add(name, [=](int x, int y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
    }
};

std::uint32_t Colour(const Suggestion& s, std::size_t region) {
    return s.Palette[static_cast<std::size_t>(s.Numbers[region] - 1)].Rgb;
}

// A patchwork of unnamed blocks of many sizes, rows offset like bricks, every block touching
// several others.
Sketch Patchwork() {
    Sketch sketch;
    int n = 0;
    for (int row = 0; row < 6; ++row)
        for (int x = -(row % 2) * 9; x < 120; ++n) {
            // Widths run from 12 to 28: n = 0, 1, 2, 3 gives 12, 19, 26, 16. Odd rows start at -9,
            // and as a block is at least 12 wide, the one cut off at the left edge keeps at least
            // 3 pixels.
            const int width = 12 + (n * 7) % 17;
            sketch.Box("", std::max(x, 0), row * 20, std::min(x + width, 120), row * 20 + 20);
            x += width;
        }
    return sketch;
}

// A grid of 144 parts, each of its own size: more parts than sixteen colours, so numbers repeat.
Sketch Grid() {
    // Column c is 8 + 2c wide and row r is 8 + 2r high, so no two parts agree in both. The twelve
    // columns add up to 228 of the 240 pixels; the strip left over keeps owner 0.
    Sketch sketch(240);
    for (int row = 0, top = 0; row < 12; top += 8 + 2 * row++)
        for (int column = 0, left = 0; column < 12; left += 8 + 2 * column++)
            sketch.Box("", left, top, left + 8 + 2 * column, top + 8 + 2 * row);
    return sketch;
}

TEST(ColouringSuggesterTest, RegionsThatTouchDifferClearlyUnlessTheyAreOnePart) {
    Sketch named;
    named.Box("sky", 0, 0, 120, 60);
    named.Box("grass", 0, 60, 120, 120);
    named.Box("leaf", 10, 50, 30, 70);
    named.Box("leaf-2", 30, 50, 50, 70);
    named.Box("stem", 20, 70, 40, 110);
    named.Disc("sun", 90, 25, 12);
    const std::pair<const char*, Sketch> cases[] = {{"patchwork", Patchwork()}, {"grid", Grid()}, {"named garden", named}};
    const std::vector<ColourGroup> groups = CatalogueGroups();
    for (const auto& [name, sketch] : cases) {
        SCOPED_TRACE(name);
        const Suggestion suggestion = ColouringSuggester::Suggest(sketch.Map, groups);
        const RegionGraph graph(sketch.Map);
        ASSERT_EQ(suggestion.Numbers.size(), sketch.Map.Names.size());
        int pairs = 0;
        for (std::size_t a = 0; a < graph.Count(); ++a)
            for (std::size_t b : graph.Neighbours(a)) {
                // Regions of one class may share a colour although they touch, as "leaf" and
                // "leaf-2" do along x = 30.
                if (graph.Classes()[a] == graph.Classes()[b]) continue;
                ++pairs;
                EXPECT_GE(ColourDistance::Between(Colour(suggestion, a), Colour(suggestion, b)), ColouringSuggester::kClearDifference)
                    << sketch.Map.Names[a] << " #" << a << " and " << sketch.Map.Names[b] << " #" << b;
            }
        EXPECT_GT(pairs, 4) << "the sketch has neighbours to tell apart";
    }
}

TEST(ColouringSuggesterTest, RegionsRepeatingOnePartShareOneColour) {
    Sketch sketch;
    sketch.Box("", 0, 0, 120, 120);
    const std::size_t pearls[] = {sketch.Disc("", 20, 20, 8), sketch.Disc("", 60, 20, 8), sketch.Disc("", 100, 20, 8)};
    // One shape and its mirror image, apart.
    const auto wedge = [](int left, bool mirrored) {
        // dx counts columns from the thin end, and each column is dx pixels high: wedge(10, false)
        // grows from x = 11 to 29, wedge(80, true) from x = 99 down to 81.
        return [=](int x, int y) {
            const int dx = mirrored ? left + 20 - x : x - left;
            return dx >= 0 && dx < 20 && y >= 50 && y < 50 + dx;
        };
    };
    const std::size_t wedges[] = {sketch.Add("", wedge(10, false)), sketch.Add("", wedge(80, true))};
    const std::size_t odd = sketch.Box("", 40, 90, 80, 100);
    const std::size_t petals[] = {sketch.Disc("petal", 20, 100, 6), sketch.Box("petal-2", 95, 85, 115, 115)};
    // Both are 15 by 15 and they meet at x = 55: here equal shapes must not share a number.
    const std::size_t tiles[] = {sketch.Box("", 40, 40, 55, 55), sketch.Box("", 55, 40, 70, 55)};
    const Suggestion s = ColouringSuggester::Suggest(sketch.Map, CatalogueGroups());
    EXPECT_EQ(s.Numbers[pearls[0]], s.Numbers[pearls[1]]);
    EXPECT_EQ(s.Numbers[pearls[0]], s.Numbers[pearls[2]]);
    EXPECT_EQ(s.Numbers[wedges[0]], s.Numbers[wedges[1]]) << "a mirrored repeat is a repeat";
    EXPECT_EQ(s.Numbers[petals[0]], s.Numbers[petals[1]]) << "parts named as one share, whatever their shape";
    const RegionGraph graph(sketch.Map);
    // Compared by class and not by number, because different parts can repeat a number, as they
    // must in Grid.
    EXPECT_NE(graph.Classes()[odd], graph.Classes()[pearls[0]]) << "another shape is another part";
    EXPECT_NE(s.Numbers[tiles[0]], s.Numbers[tiles[1]]) << "identical tiles side by side are told apart";
}

TEST(ColouringSuggesterTest, ThePaletteHoldsSixToSixteenColoursAndEveryNumberIsUsed) {
    Sketch few;  // eight unnamed parts in a row
    // Heights run from 30 to 100, so no part repeats another's shape.
    for (int i = 0; i < 8; ++i) few.Box("", i * 15, 0, i * 15 + 15, 30 + i * 10);
    const std::pair<const char*, Sketch> cases[] = {{"eight parts", few}, {"many parts", Grid()}, {"patchwork", Patchwork()}};
    for (const auto& [name, sketch] : cases) {
        SCOPED_TRACE(name);
        const Suggestion s = ColouringSuggester::Suggest(sketch.Map, CatalogueGroups());
        EXPECT_GE(s.Palette.size(), ColouringSuggester::kMinPalette);
        EXPECT_LE(s.Palette.size(), ColouringSuggester::kMaxPalette);
        // The set sorts and drops duplicates. As many distinct numbers as colours, with 1 the
        // lowest and the palette's size the highest, means that no number in between is left out.
        const std::set<int> used(s.Numbers.begin(), s.Numbers.end());
        EXPECT_EQ(used.size(), s.Palette.size());
        EXPECT_EQ(*used.begin(), 1);
        EXPECT_EQ(*used.rbegin(), static_cast<int>(s.Palette.size()));
    }
}

TEST(ColouringSuggesterTest, LargeBackgroundsTakeLightTintsAndPartsTheColourTheirNameSuggests) {
    Sketch sketch;
    const std::size_t wall = sketch.Box("", 0, 0, 120, 120);
    const std::size_t sea = sketch.Box("sea", 0, 70, 120, 120);
    const std::size_t head = sketch.Disc("head", 40, 40, 10);
    const std::size_t leaf = sketch.Disc("leaf-3", 90, 40, 6);
    // The subject decides what a part's name suggests: for the turtle a head is green, while the
    // last check looks up the same "head" for a bunny and expects greys.
    sketch.Map.Subject = "mermaid/happy-sea-turtle";
    const std::vector<ColourGroup> groups = CatalogueGroups();
    const Suggestion s = ColouringSuggester::Suggest(sketch.Map, groups);
    for (std::size_t background : {wall, sea})
        EXPECT_GE(ColourDistance::Lightness(Colour(s, background)), ColouringSuggester::kBackgroundLightness) << background;
    const auto groupName = [&](std::size_t region) {
        for (const ColourGroup& g : groups)
            if (g.Id == s.Palette[static_cast<std::size_t>(s.Numbers[region] - 1)].Group) return g.Name;
        return std::string("none");
    };
    EXPECT_EQ(groupName(head), "Green") << "a turtle's head";
    EXPECT_EQ(groupName(leaf), "Green");
    EXPECT_EQ(ColourRoles::For("head", "anime/bunny-eating-a-dumpling").front().Group, "Greys") << "a bunny's head";
}

TEST(ColouringSuggesterTest, AMapThatDoesNotAddUpIsRefused) {
    RegionMap map;
    map.Width = map.Height = 2;
    // A 2 by 2 map needs four owners, none above the number of names, and owner 2 has no name
    // here. The last map below is sound, so only the empty group list can be refused.
    map.Owners = {0, 1, 2, 0};
    map.Names = {"a"};
    EXPECT_THROW((void)ColouringSuggester::Suggest(map, CatalogueGroups()), std::invalid_argument) << "an owner without a name";
    map.Owners = {0, 1};
    EXPECT_THROW((void)ColouringSuggester::Suggest(map, CatalogueGroups()), std::invalid_argument) << "too few pixels";
    map.Owners = {0, 1, 1, 0};
    EXPECT_THROW((void)ColouringSuggester::Suggest(map, {}), std::invalid_argument) << "no colour groups";
}

TEST(RegionGraphTest, AStemIsTheNameWithoutItsCount) {
    // A trailing count goes, with or without a dash, and so does a side mark after a dash:
    // "hair-l1" loses both. "ear" keeps its r for want of a dash, and "-r" alone stays whole.
    const std::pair<const char*, const char*> cases[] = {
        {"daisy-petal-12", "daisy-petal"}, {"bubble4", "bubble"}, {"sky", "sky"}, {"hueleaf-shape-3", ""}, {"", ""}, {"12", ""},
        {"hair-l1", "hair"}, {"hand-right", "hand"}, {"eye-r", "eye"}, {"-r", "-r"}, {"ear", "ear"},
    };
    for (const auto& [name, stem] : cases) EXPECT_EQ(RegionGraph::Stem(name), stem) << name;
}

}  // namespace
}  // namespace hueleaf::tools
