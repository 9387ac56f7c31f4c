#include "game/data/GameDataReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/data/GameDataJson.h"

namespace hueleaf {
namespace {

struct Outcome {
    bool Readable = false;
    std::string Problem;
    std::string Written;  // the data read, written out again
};

template <class Reader>
Outcome ReadWith(Reader read, const std::string& text) {
    GameData data;
    data.IsVibrationOn = true;  // shows whether a refused read left the record alone
    Outcome outcome;
    outcome.Readable = read(text, data, outcome.Problem);
    outcome.Written = GameDataJson::Write(data);
    return outcome;
}

// The fast reader must accept, refuse and report exactly as the tree reader does.
void ExpectSameAsTreeReader(const std::string& text) {
    const Outcome tree = ReadWith(
        [](const std::string& t, GameData& d, std::string& p) { return GameDataJson::Read(t, d, p); }, text);
    const Outcome fast = ReadWith(
        [](const std::string& t, GameData& d, std::string& p) { return GameDataReader::Read(t, d, p); }, text);
    EXPECT_EQ(fast.Readable, tree.Readable) << text;
    EXPECT_EQ(fast.Problem, tree.Problem) << text;
    EXPECT_EQ(fast.Written, tree.Written) << text;
}

TEST(GameDataReaderTest, AcceptsRefusesAndNamesProblemsAsTheTreeReader) {
    const std::vector<std::string> documents = {
        // Not JSON, in the document or under keys the game does not know.
        "", " ", "{", "}", "{} x", "{}{}", "{} ]", "[1 2]", "[1,]", R"({"a":1,})", "tru", "nul", "[01]", "+1", ".5",
        R"({"Extra":[1 2]})", R"({"Extra":{"a" 1}})", R"({"Extra":"\x"})", R"({"Extra":"\ud800"})",
        R"({"Extra":"\udc00"})", "{\"Extra\":\"a\x01b\"}", "{\"Extra\":\"\xff\"}", R"({"Extra":1e400})",
        R"({"Extra":-})", R"({"Extra":1.})", R"({"Extra":1e})", R"({"IsMusicOn":fals})",
        // Documents that are not objects.
        "5", "-0", "1.5", "null", "true", R"("text")", "[]", "[{}]",
        // Accepted shapes: defaults, unknown keys, byte-order mark, escapes, big numbers elsewhere.
        "{}", "\xEF\xBB\xBF{}", " \t\r\n{ } \n", R"({"Extra":18446744073709551616,"More":[null,{"x":[]}]})",
        R"({"Extra":-9223372036854775809,"E2":1E5,"E3":-0.0e-2})",
        R"({"IsMusicOn":false,"IsSoundOn":false,"IsVibrationOn":true,"IsCompleteTutorial":true,"IsFirstOpen":true})",
        R"({"\u0049sMusicOn":false})",
        R"({"MyWorkDatas":[{"ID":"a\"b\\c\u00e9\ud83d\ude00","ConfigID":-0,"LayerDatas":[{"ID":2147483647,"Color":"\n"}]}]})",
        R"({"PictureDatas":[{"ConfigID":-2147483648,"IsComplete":true,"LayerDatas":[{"ColorType":7,"OverlayType":-3}]}]})",
        // Duplicate keys: the last one counts, also when the first was of the wrong kind.
        R"({"IsMusicOn":1,"IsMusicOn":false})", R"({"IsMusicOn":false,"IsMusicOn":1})",
        R"({"MyWorkDatas":"x","MyWorkDatas":[{"ID":"w"}]})", R"({"MyWorkDatas":[{"ID":"w"}],"MyWorkDatas":[]})",
        R"({"PictureDatas":[{"LayerDatas":[{"ID":1}],"LayerDatas":[{"ID":2},{"ID":3}]}]})",
        R"({"PictureDatas":[{"ConfigID":"x","ConfigID":4}]})",
        // Wrong kinds, each named with its place; the first in reading order is the one named.
        R"({"IsMusicOn":1})", R"({"IsSoundOn":"yes"})", R"({"IsFirstOpen":null})", R"({"IsVibrationOn":[]})",
        R"({"IsCompleteTutorial":{}})", R"({"IsMusicOn":1.5})", R"({"PictureDatas":{}})", R"({"MyWorkDatas":3})",
        R"({"PictureDatas":[1]})", R"({"PictureDatas":[{},[],"x"]})", R"({"MyWorkDatas":[{"ID":5}]})",
        R"({"MyWorkDatas":[{"ConfigID":2147483648}]})", R"({"MyWorkDatas":[{"ConfigID":-2147483649}]})",
        R"({"MyWorkDatas":[{"ConfigID":9223372036854775808}]})", R"({"MyWorkDatas":[{"ConfigID":18446744073709551616}]})",
        R"({"MyWorkDatas":[{"ConfigID":1e2}]})", R"({"MyWorkDatas":[{"ConfigID":true}]})",
        R"({"MyWorkDatas":[{"LayerDatas":[{"ID":1},{"Color":7}]}]})",
        R"({"MyWorkDatas":[{"LayerDatas":[{"OverlayType":"1","ColorType":"2"}]}]})",
        R"({"IsMusicOn":1,"MyWorkDatas":[{"ID":2}],"PictureDatas":[{"IsUnlock":0}]})",
        R"({"MyWorkDatas":[{"LayerDatas":[{"ID":"x"}]},{"ID":1}]})",
        R"({"PictureDatas":[{"LayerDatas":7}],"Extra":[1 2]})",
    };
    for (const std::string& document : documents) ExpectSameAsTreeReader(document);
}

// Documents the writer makes, of many shapes and sizes, read back the same by both readers.
TEST(GameDataReaderTest, ReadsWrittenDocumentsOfManyShapesAsTheTreeReader) {
    std::mt19937 random(14);
    const std::vector<std::string> colours = {"F682B0", "", "a\"b", "\\", "\t\x01", "\xC3\xA9", "\xE2\x82\xAC"};
    for (int round = 0; round < 40; ++round) {
        GameData data;
        data.IsMusicOn = random() % 2 == 0;
        data.IsFirstOpen = random() % 2 == 0;
        const auto layers = [&] {
            std::vector<LayerData> list(random() % 6);
            for (LayerData& layer : list)
                layer = {static_cast<std::int32_t>(random()), colours[random() % colours.size()],
                         static_cast<ColorType>(random() % 5), static_cast<OverlayType>(random() % 9)};
            return list;
        };
        for (unsigned i = random() % 5; i > 0; --i) {
            auto picture = std::make_shared<PictureData>();
            picture->ConfigID = static_cast<std::int32_t>(random()) - 1000;
            picture->IsComplete = random() % 2 == 0;
            picture->LayerDatas = layers();
            data.PictureDatas.push_back(picture);
        }
        for (unsigned i = random() % 5; i > 0; --i) {
            auto work = std::make_shared<MyWorkData>();
            work->ID = "work-" + std::to_string(random());
            work->ConfigID = static_cast<std::int32_t>(random() % 300);
            work->LayerDatas = layers();
            data.MyWorkDatas.push_back(work);
        }
        const std::string text = GameDataJson::Write(data);
        ExpectSameAsTreeReader(text);
        GameData read;
        std::string problem;
        ASSERT_TRUE(GameDataReader::Read(text, read, problem)) << problem;
        EXPECT_EQ(GameDataJson::Write(read), text);
    }
}

}  // namespace
}  // namespace hueleaf
