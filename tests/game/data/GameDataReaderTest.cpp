/*
 * Holds GameDataReader to the behaviour of GameDataJson::Read, which acts as the reference. Most
 * tests send a document through both readers and require the same verdict, the same problem text
 * and the same resulting record, so expected results are seldom spelled out. The documents are
 * hand-picked, generated from a fixed seed, nested up to and past the depth limit, or cut and bent
 * from written text. A separate test covers the extra answer GameDataReader can give: whether the
 * text is byte for byte what GameDataJson::Write would make.
 */
#include "game/data/GameDataReader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/data/GameDataJson.h"

namespace hueleaf {
namespace {

// Gathers what a caller can observe from one read, so that two readers can be compared field by
// field.
struct Outcome {
    bool Readable = false;
    std::string Problem;
    std::string Written;  // the data read, written out again
};

// Takes the reader as a callable, so both go through identical steps from an identical starting
// record. The record is written out even after a refusal, which is how changes made by a failed
// read come to light.
template <class Reader>
Outcome ReadWith(Reader read, const std::string& text) {
    GameData data;
    data.IsVibrationOn = true;  // shows whether a refused read left the record alone
    Outcome outcome;
    outcome.Readable = read(text, data, outcome.Problem);
    // Records hold their pictures and works through pointers, so two equal records differ in the
    // pointers themselves. Comparing their written text compares the contents instead.
    outcome.Written = GameDataJson::Write(data);
    return outcome;
}

// The fast reader must accept, refuse and report exactly as the tree reader does.
void ExpectSameAsTreeReader(const std::string& text) {
    // The lambdas give both readers the same three-argument shape; GameDataReader::Read is also
    // called with a fourth argument further down.
    const Outcome tree = ReadWith(
        [](const std::string& t, GameData& d, std::string& p) { return GameDataJson::Read(t, d, p); }, text);
    const Outcome fast = ReadWith(
        [](const std::string& t, GameData& d, std::string& p) { return GameDataReader::Read(t, d, p); }, text);
    EXPECT_EQ(fast.Readable, tree.Readable) << text;
    // The whole message is compared, so a different wording fails even when both readers refuse
    // for the same reason.
    EXPECT_EQ(fast.Problem, tree.Problem) << text;
    EXPECT_EQ(fast.Written, tree.Written) << text;
}

TEST(GameDataReaderTest, AcceptsRefusesAndNamesProblemsAsTheTreeReader) {
    // A new document needs just its text here, as the tree reader supplies the expected result.
    // The last entry has a value of the wrong kind ahead of a syntax error, so it tests which of
    // the two gets reported when a reader could stop at the first.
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
    // The fixed seed makes the generator give the same numbers on each run, so a failing document
    // can be reproduced. Adding or removing a draw shifts the documents that come after it.
    std::mt19937 random(14);
    const std::vector<std::string> colours = {"F682B0", "", "a\"b", "\\", "\t\x01", "\xC3\xA9", "\xE2\x82\xAC"};
    for (int round = 0; round < 40; ++round) {
        GameData data;
        data.IsMusicOn = random() % 2 == 0;
        data.IsFirstOpen = random() % 2 == 0;
        const auto layers = [&] {
            // Gives zero to five layers, so empty lists are among the shapes tried.
            std::vector<LayerData> list(random() % 6);
            // Values in a braced list are evaluated from left to right, which keeps the order of
            // the draws fixed. The cast of a full 32-bit draw yields negative IDs as well as
            // positive ones.
            for (LayerData& layer : list)
                layer = {static_cast<std::int32_t>(random()), colours[random() % colours.size()],
                         static_cast<ColorType>(random() % 5), static_cast<OverlayType>(random() % 9)};
            return list;
        };
        // The count, zero to four, is drawn once and then counted down. Drawing it in the loop
        // condition would pick a new limit on each pass.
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
        // Agreement alone would also be reached if both readers refused the text. This demands
        // that the fast reader accepts it, and the next check that nothing is lost on the way.
        ASSERT_TRUE(GameDataReader::Read(text, read, problem)) << problem;
        EXPECT_EQ(GameDataJson::Write(read), text);
    }
}

// A document that is no object is named as such only when nothing follows it.
TEST(GameDataReaderTest, TextAfterADocumentThatIsNoObjectMakesItNotJson) {
    // JSON allows just space, tab, line feed and carriage return around a value. So false followed
    // by a tab is a complete document that is no object, while false followed by the byte 17 hex
    // is not JSON at all. The number of 23 digits is too large for 64-bit integers, and the runs
    // of trailing spaces put the end of the text at varying distances from the value.
    for (const std::string document : {R"("text" x)", R"(":[],"IsMusicOn":true})", "[] ]", "[1] [2]", "5 5", "null,",
                                       "true}", R"("a" )", "[[]] \n", "1.5 x", "-0 ]", " 7 ",
                                       "97777777777777777777777", "97777777777777777777777 x", "false\x17",
                                       "true\x17", "null\x17", "false \x17", " false\t", "true   ", "true    \n",
                                       "false     ", "null   ", "\"a\"     ", "[1]      ", "{}      ", "7      "})
        ExpectSameAsTreeReader(document);
}

// The depth is judged from the parse itself when the text is read through, by counting brackets
// when it is not: either way as the tree reader judges it, at every place a value can sit.
TEST(GameDataReaderTest, JudgesNestingDepthAsTheTreeReaderWhereverTheDeepValueSits) {
    // With depth 2 and the inside text 1 2 this gives [[1 2]], which is properly nested but not
    // JSON.
    const auto lists = [](std::size_t depth, const std::string& inside = "") {
        return std::string(depth, '[') + inside + std::string(depth, ']');
    };
    const std::size_t most = GameDataJson::kMaxNesting;
    std::vector<std::string> documents;
    // With 0 the documents reach exactly the limit, with 1 they go one level past it, so a count
    // that is off by one in either direction shows up.
    for (const std::size_t extra : {std::size_t{0}, std::size_t{1}}) {
        documents.push_back(lists(most + extra));
        // The number subtracted is the count of levels already open around the value: one here for
        // the outer object, five for a layer's colour (object, list, picture, list, layer). With a
        // limit of 64, that colour gets 59 lists, or 60 when one too deep.
        documents.push_back(R"({"Future":)" + lists(most - 1 + extra) + "}");
        // A list is also the wrong kind for this switch, so past the limit there are two possible
        // complaints and both readers must choose the same one.
        documents.push_back(R"({"IsMusicOn":)" + lists(most - 1 + extra) + "}");
        documents.push_back(R"({"MyWorkDatas":)" + lists(most - 1 + extra) + "}");
        documents.push_back(R"({"MyWorkDatas":[)" + lists(most - 2 + extra) + "]}");
        documents.push_back(R"({"MyWorkDatas":[{"ID":)" + lists(most - 3 + extra) + "}]}");
        documents.push_back(R"({"PictureDatas":[{"LayerDatas":[)" + lists(most - 4 + extra) + "]}]}");
        documents.push_back(R"({"PictureDatas":[{"LayerDatas":[{"Color":)" + lists(most - 5 + extra) + "}]}]}");
        documents.push_back(R"({"PictureDatas":[{"LayerDatas":[{"Extra":)" + lists(most - 5 + extra) + "}]}]}");
        // Deep text that is not JSON, before and after the place the parse stops.
        documents.push_back(R"({"Future":)" + lists(most - 1 + extra, "1 2") + "}");
        // Here the parse breaks at the x, before the deep value is reached, so the depth has to be
        // found in text that was not read through.
        documents.push_back(R"({"Future":x,"More":)" + lists(most - 1 + extra) + "}");
        // The object is already closed when the lists begin, so it adds no level and nothing is
        // subtracted.
        documents.push_back("{}" + lists(most + extra));
    }
    // Brackets inside a text do not nest.
    documents.push_back(R"({"Future":")" + lists(most + 10) + R"("})");
    for (const std::string& document : documents) ExpectSameAsTreeReader(document);
}

// Loading skips its closing save when the reader says the text is the writer's own; it may say
// so only when that holds.
TEST(GameDataReaderTest, SaysWhetherTheTextIsExactlyWhatTheWriterMakes) {
    // The sample has a picture, a work with two layers, a negative number and an empty colour,
    // which gives the edits below something distinct to aim at. Changing it can leave an edit
    // without its target, which edited reports as a failure.
    GameData sample;
    auto picture = std::make_shared<PictureData>();
    picture->ConfigID = 7;
    picture->IsUnlock = true;
    picture->LayerDatas = {{1, "F682B0", ColorType::Normal, static_cast<OverlayType>(2)}};
    sample.PictureDatas.push_back(picture);
    auto work = std::make_shared<MyWorkData>();
    work->ID = "w-1";
    work->ConfigID = -12;
    // Empty braces give an enum the value 0. The last layer thus ends in the two zero kinds that
    // one of the edits looks for, and no earlier layer matches that text.
    work->LayerDatas = {{3, "", static_cast<ColorType>(1), OverlayType::Normal}, {40, "00AAFF", {}, {}}};
    sample.MyWorkDatas.push_back(work);
    const std::string written = GameDataJson::Write(sample);
    // Replaces the first occurrence and leaves the shared text untouched. If the target is
    // missing, the failure is recorded and the unedited text returned, because replace throws when
    // given npos as a position.
    const auto edited = [&](const std::string& from, const std::string& to) {
        std::string text = written;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        std::string text;
        bool asWritten;
    };
    const std::vector<Case> cases = {
        {GameDataJson::Write(GameData{}), true},
        {written, true},
        {" " + written, false},
        {written + "\n", false},
        {"\xEF\xBB\xBF" + written, false},
        {edited(R"("ConfigID":7,)", R"("ConfigID": 7,)"), false},
        {edited(R"("ConfigID":-12)", R"("ConfigID":-12 )"), false},
        {edited(R"("IsMusicOn":true,"IsSoundOn":true)", R"("IsSoundOn":true,"IsMusicOn":true)"), false},
        {edited(R"(,"IsFirstOpen":false)", ""), false},
        {edited(R"("IsFirstOpen":false)", R"("IsFirstOpen":false,"Extra":1)"), false},
        {edited(R"("IsFirstOpen":false)", R"("IsFirstOpen":true,"IsFirstOpen":false)"), false},
        {edited(R"("ID":3,)", R"("ID":3,"ID":3,)"), false},
        {edited(R"("Color":"F682B0")", R"("Color":"\u0046682B0")"), false},
        {edited(R"("IsUnlock")", R"("\u0049sUnlock")"), false},
        {edited(R"("ColorType":0,"OverlayType":0}])", R"("ColorType":-0,"OverlayType":0}])"), false},
        {edited(R"([{"ID":1,)", R"([ {"ID":1,)"), false},
        {edited(R"("ConfigID":-12)", R"("ConfigID":-2147483648)"), true},
        {edited(R"("ID":40,)", R"("ID":2147483647,)"), true},
        {edited(R"("IsUnlock":true)", R"("IsUnlock":true,"IsUnlock":true)"), false},
        {edited(R"("ID":"w-1")", R"("ID":"w-\u0031")"), false},
    };
    for (const Case& entry : cases) {
        GameData read;
        std::string problem;
        // Starts as the opposite of the expected answer, so a reader that leaves the flag unset
        // fails the check.
        bool asWritten = !entry.asWritten;
        ASSERT_TRUE(GameDataReader::Read(entry.text, read, problem, &asWritten)) << problem << "\n" << entry.text;
        EXPECT_EQ(asWritten, entry.asWritten) << entry.text;
        // Checks the table itself: writing the record again must give the same text exactly in
        // those cases that are marked as written.
        EXPECT_EQ(GameDataJson::Write(read) == entry.text, entry.asWritten) << entry.text;
    }
}

// Text that breaks off or strays from the writer's layout anywhere is judged as the tree reader
// judges it, never taken for the writer's own.
TEST(GameDataReaderTest, WrittenTextCutShortOrBentIsJudgedAsTheTreeReader) {
    // Small on purpose, since the text is read again by both readers for each possible length.
    GameData sample;
    auto picture = std::make_shared<PictureData>();
    picture->ConfigID = 31;
    picture->LayerDatas = {{5, "FFFFFF", ColorType::Normal, OverlayType::Normal}};
    sample.PictureDatas.push_back(picture);
    auto work = std::make_shared<MyWorkData>();
    work->ID = "w-9";
    work->LayerDatas = {{-7, "0A0B0C", static_cast<ColorType>(2), static_cast<OverlayType>(4)}};
    sample.MyWorkDatas.push_back(work);
    const std::string written = GameDataJson::Write(sample);
    // Tries each length from empty up to one character short, so the text breaks off inside keys,
    // numbers, texts and literals as well as between them. Each piece lacks the closing brace at
    // least.
    for (std::size_t length = 0; length < written.size(); ++length) ExpectSameAsTreeReader(written.substr(0, length));
    // Each pair bends one spot: a leading zero, a number one past either 32-bit limit, a sign
    // without digits, a missing quote, a stray bracket. The colour with a control character is
    // split into two literals because a hex escape swallows all hex digits after it, and the
    // letters FF would otherwise become part of \x01.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {R"("ConfigID":31)", R"("ConfigID":031)"},
             {R"("ConfigID":31)", R"("ConfigID":2147483648)"},
             {R"("ConfigID":31)", R"("ConfigID":-2147483649)"},
             {R"("ConfigID":31)", R"("ConfigID":99999999999)"},
             {R"("ConfigID":31)", R"("ConfigID":+31)"},
             {R"("ID":-7)", R"("ID":-)"},
             {R"("ID":-7)", R"("ID":"-7")"},
             {R"("IsComplete":false)", R"("IsComplete":fals)"},
             {R"("IsComplete":false)", R"("IsComplete":0)"},
             {R"("Color":"FFFFFF")", R"("Color":FFFFFF)"},
             {R"("Color":"FFFFFF")", "\"Color\":\"FF\x01" "FF\""},
             {R"(}],"MyWorkDatas")", R"(},],"MyWorkDatas")"},
             {R"("IsFirstOpen":false})", R"("IsFirstOpen":false}})"},
         }) {
        std::string text = written;
        const std::size_t at = text.find(from);
        // Stops the test here, as a target that is not found would make the replace below throw.
        ASSERT_NE(at, std::string::npos) << from;
        ExpectSameAsTreeReader(text.replace(at, from.size(), to));
    }
}

}  // namespace
}  // namespace hueleaf
