/*
 * Pins down the JSON text that GameDataJson makes from a GameData record and takes back again.
 * Writing is compared with literal documents, and the text is also parsed and dumped by
 * nlohmann::json as an independent judge. Reading is checked by round trips, by sparse documents
 * whose gaps must fall back to defaults, and by malformed documents that must be refused with a
 * message naming the offending place. A refused read must leave the caller's record as it was.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/data/GameDataJson.h"

namespace hueleaf {
namespace {

// Serves in both directions: a fresh record must write to this text, and reading an empty object
// must give a record that writes to it again. Changing a default or adding a field to GameData
// means changing this literal too.
constexpr const char* kDefaultDocument =
    R"({"PictureDatas":[],"MyWorkDatas":[],"IsMusicOn":true,"IsSoundOn":true,"IsVibrationOn":false,)"
    R"("IsCompleteTutorial":false,"IsFirstOpen":false})";

// Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
// that returns one. A refusal therefore marks the test failed but the caller still goes on with
// the record, so check list sizes before indexing into it.
GameData Read(const std::string& text) {
    GameData data;
    std::string problem;
    EXPECT_TRUE(GameDataJson::Read(text, data, problem)) << problem;
    return data;
}

// Each switch is the opposite of its value in kDefaultDocument, so a field that is skipped when
// writing or reading falls back to its default and shows up as a difference.
GameData SwitchesAwayFromTheirDefaults() {
    GameData data;
    data.IsMusicOn = false;
    data.IsSoundOn = false;
    data.IsVibrationOn = true;
    data.IsCompleteTutorial = true;
    data.IsFirstOpen = true;
    return data;
}

TEST(GameDataJsonTest, FreshRecordWritesTheDefaultDocumentByteForByte) {
    EXPECT_EQ(GameDataJson::Write(GameData{}), kDefaultDocument);
}

// Every field away from its default, an escaped text, an empty slot in a list: the whole text is
// held byte for byte, so the key order, the spellings and the escapes cannot drift.
TEST(GameDataJsonTest, EveryFieldIsWrittenInItsPlaceByteForByte) {
    GameData data = SwitchesAwayFromTheirDefaults();
    auto picture = std::make_shared<PictureData>();
    picture->ConfigID = -7;
    picture->IsComplete = true;
    // The second layer holds the largest 32-bit number, a text with quotes, and kinds cast from 9
    // and -1. The kinds must come out as those plain numbers, not be clamped or replaced.
    picture->LayerDatas = {{3, "FF8800", static_cast<ColorType>(1), static_cast<OverlayType>(2)},
                           {2147483647, "say \"hi\"", static_cast<ColorType>(9), static_cast<OverlayType>(-1)}};
    // The writer drops the empty slot: three slots go in, but the expected text holds two entries
    // and no null. The default picture at the end shows that an empty layer list is still written,
    // as [].
    data.PictureDatas = {picture, nullptr, std::make_shared<PictureData>()};
    auto work = std::make_shared<MyWorkData>();
    work->ID = "0b6f6a4e-1f5e-4c3a-9d2b-7c1e2f3a4b5c";
    work->ConfigID = 12;
    work->LayerDatas = {{1, "ABCDEF", static_cast<ColorType>(2), static_cast<OverlayType>(0)}};
    data.MyWorkDatas = {work};

    EXPECT_EQ(GameDataJson::Write(data),
              R"({"PictureDatas":[{"ConfigID":-7,"IsComplete":true,"IsUnlock":false,"LayerDatas":[)"
              R"({"ID":3,"Color":"FF8800","ColorType":1,"OverlayType":2},)"
              R"({"ID":2147483647,"Color":"say \"hi\"","ColorType":9,"OverlayType":-1}]},)"
              R"({"ConfigID":0,"IsComplete":false,"IsUnlock":false,"LayerDatas":[]}],)"
              R"("MyWorkDatas":[{"ID":"0b6f6a4e-1f5e-4c3a-9d2b-7c1e2f3a4b5c","ConfigID":12,"LayerDatas":[)"
              R"({"ID":1,"Color":"ABCDEF","ColorType":2,"OverlayType":0}]}],)"
              R"("IsMusicOn":false,"IsSoundOn":false,"IsVibrationOn":true,"IsCompleteTutorial":true,"IsFirstOpen":true})");
    // The size must count the text as written, not as held in memory. The eight characters of say
    // "hi" take ten once both quotes are escaped, and the empty slot adds nothing.
    EXPECT_EQ(GameDataJson::WrittenSize(data), GameDataJson::Write(data).size());
}

TEST(GameDataJsonTest, PictureEntryWithOneBlackFlatLayerReadsAsItsKnownText) {
    GameData data;
    auto picture = std::make_shared<PictureData>();
    picture->ConfigID = 1;
    picture->IsComplete = true;
    picture->IsUnlock = true;
    picture->LayerDatas.push_back({1, "000000", ColorType::Normal, OverlayType::Normal});
    data.PictureDatas.push_back(picture);

    const std::string text = GameDataJson::Write(data);
    const std::string entry =
        R"({"ConfigID":1,"IsComplete":true,"IsUnlock":true,"LayerDatas":[{"ID":1,"Color":"000000","ColorType":0,"OverlayType":0}]})";
    // Searching backwards from position 0 can match at the start of the text and nowhere else, so
    // this is a starts-with check. The closing bracket after the entry also proves that the list
    // holds nothing more.
    EXPECT_EQ(text.rfind(std::string(R"({"PictureDatas":[)") + entry + "]", 0), 0u) << text;
}

TEST(GameDataJsonTest, EveryFieldSurvivesARoundTripIncludingUnnamedPaintKinds) {
    GameData data = SwitchesAwayFromTheirDefaults();
    auto picture = std::make_shared<PictureData>();
    picture->ConfigID = -7;
    picture->IsUnlock = true;
    picture->LayerDatas = {{3, "FF8800", ColorType::Gradient, OverlayType::Heart},
                           {2147483647, "\"q\\u\"", static_cast<ColorType>(9), static_cast<OverlayType>(-1)}};
    data.PictureDatas.push_back(picture);
    auto work = std::make_shared<MyWorkData>();
    work->ID = "0b6f6a4e-1f5e-4c3a-9d2b-7c1e2f3a4b5c";
    work->ConfigID = 12;
    work->LayerDatas = {{1, "ABCDEF", ColorType::Overlay, OverlayType::Snow}};
    data.MyWorkDatas.push_back(work);

    const GameData read = Read(GameDataJson::Write(data));
    // Comparing the two texts covers the fields that are not checked one by one below.
    EXPECT_EQ(GameDataJson::Write(read), GameDataJson::Write(data));
    ASSERT_EQ(read.PictureDatas.size(), 1u);
    EXPECT_EQ(read.PictureDatas[0]->LayerDatas, picture->LayerDatas);
    EXPECT_EQ(read.MyWorkDatas[0]->ID, work->ID);
    EXPECT_TRUE(read.IsVibrationOn);
    EXPECT_FALSE(read.IsMusicOn);
}

TEST(GameDataJsonTest, TextsAreWrittenExactlyAsTheJsonLibraryWritesThem) {
    const std::string texts[] = {"0b6f6a4e-1f5e-4c3a-9d2b-7c1e2f3a4b5c", "say \"hi\"", "back\\slash", "tab\tline\n",
                                 std::string("\x01\x1F\x7F", 3), "\xC3\xA9\xE6\x97\xA5", "broken \xFF utf-8", ""};
    for (const std::string& text : texts) {
        GameData data;
        auto work = std::make_shared<MyWorkData>();
        work->ID = text;
        // The same text goes into the work's ID and into a layer's colour, so both places that
        // write texts face each sample.
        work->LayerDatas = {{1, text, ColorType::Normal, OverlayType::Normal}};
        data.MyWorkDatas.push_back(work);
        const std::string written = GameDataJson::Write(data);
        // ordered_json keeps keys in the order they were read, while the plain json type sorts
        // them by name and would make the dump differ. Passing false turns a parse failure into a
        // discarded value instead of an exception, so the next line can report it.
        const auto tree = nlohmann::ordered_json::parse(written, nullptr, false);
        ASSERT_FALSE(tree.is_discarded()) << written;
        EXPECT_EQ(tree.dump(), written);
        // The byte FF cannot occur in valid UTF-8. As the written text has to parse as JSON, that
        // byte cannot have been kept, and the sample is left out of the comparison with its
        // original.
        if (text.find('\xFF') == std::string::npos) {
            EXPECT_EQ(Read(written).MyWorkDatas.at(0)->LayerDatas.at(0).Color, text);
        }
    }
}

TEST(GameDataJsonTest, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    const GameData read = Read(
        R"({"Future":{"x":[1,2]},"IsSoundOn":false,"PictureDatas":[{"ConfigID":4,"Extra":"y"}],)"
        R"("MyWorkDatas":[{"LayerDatas":[{"ID":2}]}]})");
    EXPECT_TRUE(read.IsMusicOn);
    EXPECT_FALSE(read.IsSoundOn);
    EXPECT_FALSE(read.IsFirstOpen);
    ASSERT_EQ(read.PictureDatas.size(), 1u);
    EXPECT_EQ(read.PictureDatas[0]->ConfigID, 4);
    EXPECT_FALSE(read.PictureDatas[0]->IsUnlock);
    EXPECT_TRUE(read.PictureDatas[0]->LayerDatas.empty());
    ASSERT_EQ(read.MyWorkDatas.size(), 1u);
    EXPECT_EQ(read.MyWorkDatas[0]->ID, "");
    EXPECT_EQ(read.MyWorkDatas[0]->ConfigID, 0);
    EXPECT_EQ(read.MyWorkDatas[0]->LayerDatas.at(0), (LayerData{2, "", ColorType::Normal, OverlayType::Normal}));
    // An empty object is accepted and means all defaults. That differs from an object that has
    // keys of which none is known, which the next test expects to be refused.
    EXPECT_EQ(GameDataJson::Write(Read("{}")), kDefaultDocument);
    // Nesting up to the limit is still a document; brackets inside texts do not count.
    std::string deepest = "1";
    // The loop adds one bracket fewer than the limit, since the enclosing object is a level too:
    // 63 lists inside one object make 64 levels.
    for (std::size_t i = 1; i < GameDataJson::kMaxNesting; ++i) deepest = "[" + deepest + "]";
    // The switch stands after the deep value, so finding it false proves that reading carried on
    // past that value.
    EXPECT_FALSE(Read(R"({"Future":)" + deepest + R"(,"IsSoundOn":false})").IsSoundOn);
    EXPECT_EQ(Read(R"({"MyWorkDatas":[{"ID":")" + std::string(500, '[') + R"("}]})").MyWorkDatas.at(0)->ID,
              std::string(500, '['));
}

TEST(GameDataJsonTest, DocumentWithAValueOfTheWrongKindIsUnreadableAndSaysWhere) {
    struct Case {
        std::string text;
        const char* place;  // must appear in the problem
    };
    // Deep enough to overflow the stack of a recursive reader, in lists and in objects.
    const auto nested = [](std::size_t depth, const std::string& open, const std::string& close) {
        // The openings are joined first and the closings after them, so depth 2 with square
        // brackets gives [[]].
        std::string text;
        for (std::size_t i = 0; i < depth; ++i) text += open;
        for (std::size_t i = 0; i < depth; ++i) text += close;
        return text;
    };
    // Several cases sit one step past a value accepted elsewhere: kMaxNesting lists inside an
    // object make 65 levels, and 2147483648 is one more than the largest ConfigID. Indexes in a
    // place count from 0, so a bad colour in the second layer of the second picture is
    // PictureDatas[1].LayerDatas[1].Color. The key ismusicon is refused because keys must match in
    // case.
    const Case cases[] = {
        {R"({"IsMusicOn":)" + nested(50000, "[", "]") + R"(,"IsSoundOn":true})", "deeper than 64 levels"},
        {R"({"Future":)" + nested(50000, "{\"a\":", "}") + "}", "deeper than 64 levels"},
        {R"({"Future":)" + nested(GameDataJson::kMaxNesting, "[", "]") + R"(,"IsSoundOn":true})", "deeper than 64 levels"},
        {R"({"Saved":{"MyWorkDatas":[{"ID":"precious"}]}})", "none of the saved game data's keys"},
        {R"({"ismusicon":false})", "none of the saved game data's keys"},
        {"", "JSON"},
        {R"({"IsMusicOn":true)", "JSON"},
        {"[]", "array"},
        {"\"GAME\"", "string"},
        {R"({"IsMusicOn":"yes"})", "IsMusicOn"},
        {R"({"IsFirstOpen":1})", "IsFirstOpen"},
        {R"({"PictureDatas":{}})", "PictureDatas"},
        {R"({"PictureDatas":[5]})", "PictureDatas[0]"},
        {R"({"PictureDatas":[{"ConfigID":"1"}]})", "PictureDatas[0].ConfigID"},
        {R"({"PictureDatas":[{"ConfigID":2147483648}]})", "PictureDatas[0].ConfigID"},
        {R"({"PictureDatas":[{"ConfigID":-2147483649}]})", "PictureDatas[0].ConfigID"},
        {R"({"PictureDatas":[{"ConfigID":1.5}]})", "PictureDatas[0].ConfigID"},
        {R"({"PictureDatas":[{},{"LayerDatas":[{"ID":1},{"Color":7}]}]})", "PictureDatas[1].LayerDatas[1].Color"},
        {R"({"MyWorkDatas":[{"ID":null}]})", "MyWorkDatas[0].ID"},
        {R"({"MyWorkDatas":[{"LayerDatas":[{"ColorType":"Gradient"}]}]})", "MyWorkDatas[0].LayerDatas[0].ColorType"},
        {R"({"MyWorkDatas":[{"LayerDatas":[{"OverlayType":true}]}]})", "MyWorkDatas[0].LayerDatas[0].OverlayType"},
    };
    for (const Case& c : cases) {
        GameData data;
        // The default is false, so a reader that cleared the record before finding the error would
        // be caught as well as one that filled it halfway.
        data.IsFirstOpen = true;  // must be left alone
        std::string problem;
        // The nested documents run to more than 100000 characters, so failure messages show just
        // the beginning.
        const std::string shown = c.text.substr(0, 80);
        EXPECT_FALSE(GameDataJson::Read(c.text, data, problem)) << shown;
        EXPECT_NE(problem.find(c.place), std::string::npos) << shown << " -> " << problem;
        EXPECT_TRUE(data.IsFirstOpen) << shown;
    }
}

TEST(GameDataJsonTest, LimitsOfThirtyTwoBitsAreReadExactly) {
    // The lowest value needs care because its digits without the sign, 2147483648, do not fit in
    // 32 signed bits. A reader that gathers the digits as a positive 32-bit number and negates
    // afterwards would overflow.
    const GameData read = Read(R"({"PictureDatas":[{"ConfigID":-2147483648},{"ConfigID":2147483647}]})");
    EXPECT_EQ(read.PictureDatas[0]->ConfigID, INT32_MIN);
    EXPECT_EQ(read.PictureDatas[1]->ConfigID, INT32_MAX);
}

}  // namespace
}  // namespace hueleaf
