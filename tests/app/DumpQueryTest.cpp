/*
 * Checks how a pointer is walked through a JSON dump and how the values found there are compared.
 * One constant document stands in for a dump; the lookup tests and part of the containment test
 * read it and nothing changes it, so the tests can run in any order. The number test builds its
 * own small values instead.
 */
#include "app/DumpQuery.h"

#include <gtest/gtest.h>

namespace hueleaf {
namespace {

// The odd entries are there on purpose. LoadingBar has two Image components, so the type name
// "Image" gives the first one (fill 0.5) while index 2 gives the second (fill 1). "done/ads" has a
// slash in its key, which a pointer must write as "~1". "Item[0]" puts brackets inside a bracketed
// path, so the selector must not end at the inner one.
const nlohmann::ordered_json kDump = nlohmann::ordered_json::parse(R"({
  "scene": "Lobby", "frame": 430, "time": 7.049180327868852,
  "objects": [
    {"path": "Canvas", "components": [{"type": "Canvas", "enabled": true}]},
    {"path": "Canvas/List/Item[0]/Label", "components": [{"type": "Text", "text": "a/b"}]},
    {"path": "Canvas/InitView/LoadingBar", "components": [
        {"type": "RectTransform"}, {"type": "Image", "fill": 0.5}, {"type": "Image", "fill": 1}]}
  ],
  "store": {"GAME_DATA": "{\"IsMusicOn\":true}", "done/ads": 1},
  "journal": ["log", {"service": "audio", "call": "PlayMusic", "args": ["BGM"]}]
})");

struct FindCase {
    const char* pointer;
    nlohmann::ordered_json expected;
};

TEST(DumpQueryTest, FindsByPointerObjectPathAndComponentType) {
    const FindCase cases[] = {
        {"/scene", "Lobby"},
        {"/objects/0/path", "Canvas"},
        {"/objects/[Canvas/InitView/LoadingBar]/components/Image/fill", 0.5},
        {"/objects/[Canvas/InitView/LoadingBar]/components/2/fill", 1},
        {"/objects/[Canvas/List/Item[0]/Label]/components/Text/text", "a/b"},
        {"/store/done~1ads", 1},
        {"", kDump},
    };
    for (const auto& c : cases) {
        std::string problem;
        const auto found = DumpQuery::Find(kDump, c.pointer, problem);
        ASSERT_TRUE(found.has_value()) << c.pointer << ": " << problem;
        EXPECT_EQ(*found, c.expected) << c.pointer;
    }
}

TEST(DumpQueryTest, MissingValuesSayWhereTheWalkStopped) {
    // The second text must appear in the reported problem: the step that failed, then the part
    // already walked. With three objects, "/objects/9" fails on "9" under "/objects".
    const std::pair<const char*, const char*> cases[] = {
        {"/scenes", "\"scenes\" under \"/\""},
        {"/objects/9", "\"9\" under \"/objects\""},
        {"/objects/[Canvas/Nope]/path", "\"[Canvas/Nope]\" under \"/objects\""},
        {"/objects/0/components/Image", "\"Image\" under \"/objects/0/components\""},
        {"/objects/[Canvas", "unclosed"},
        {"scene", "starts with '/'"},
    };
    for (const auto& [pointer, mentioned] : cases) {
        std::string problem;
        EXPECT_FALSE(DumpQuery::Find(kDump, pointer, problem).has_value()) << pointer;
        EXPECT_NE(problem.find(mentioned), std::string::npos) << pointer << ": " << problem;
    }
}

TEST(DumpQueryTest, NumbersMatchWithinFloatNoiseOnly) {
    using J = nlohmann::ordered_json;
    // The two differ by about 0.0000003, which counts as noise; the 0.05 two lines on does not.
    EXPECT_TRUE(DumpQuery::Matches(J(7.0491803), J(7.04918)));
    EXPECT_TRUE(DumpQuery::Matches(J(1), J(1.0)));
    EXPECT_FALSE(DumpQuery::Matches(J(7.05), J(7.0)));
    EXPECT_FALSE(DumpQuery::Matches(J(0.001), J(0)));
    EXPECT_TRUE(DumpQuery::Matches(J::parse("[1, 0.5]"), J::parse("[1.0, 0.50000001]")));
    EXPECT_FALSE(DumpQuery::Matches(J::parse("[1]"), J::parse("[1, 2]")));
    EXPECT_FALSE(DumpQuery::Matches(J("1"), J(1)));
    // Key order must not matter here, although ordered_json's own comparison looks at it.
    EXPECT_TRUE(DumpQuery::Matches(J::parse(R"({"a":1,"b":[true]})"), J::parse(R"({"b":[true],"a":1.0})")));
    EXPECT_FALSE(DumpQuery::Matches(J::parse(R"({"a":1,"b":2})"), J::parse(R"({"a":1})")));
}

TEST(DumpQueryTest, ContainsByKindOfValue) {
    using J = nlohmann::ordered_json;
    EXPECT_TRUE(DumpQuery::Contains(J("        42%"), "42%"));
    EXPECT_FALSE(DumpQuery::Contains(J("        42%"), "43%"));
    EXPECT_TRUE(DumpQuery::Contains(kDump["store"], "GAME_DATA"));
    EXPECT_FALSE(DumpQuery::Contains(kDump["store"], "IsMusicOn")) << "objects match keys, not values";
    EXPECT_TRUE(DumpQuery::Contains(kDump["journal"], "PlayMusic"));
    EXPECT_FALSE(DumpQuery::Contains(kDump["journal"], "Vibrate"));
    // Text elements match on a part, so "lo" is found in "log".
    EXPECT_TRUE(DumpQuery::Contains(kDump["journal"], "lo")) << "a text element";
    EXPECT_TRUE(DumpQuery::Contains(J(430), "43"));
}

}  // namespace
}  // namespace hueleaf
