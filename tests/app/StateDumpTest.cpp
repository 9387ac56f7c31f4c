/*
 * Checks the JSON snapshot that StateDump::Make takes of a live engine and its services: active
 * objects, clocks, store, document and journal. The fixture supplies the scene with Canvas and
 * Canvas/Ok, which the tests look up by position in the objects list. The last test holds
 * StateDump::MakeFor to the same answers as the whole dump, both read through DumpQuery::Find.
 */
#include "app/StateDump.h"

#include "app/DumpQuery.h"

#include "engine/ui/Text.h"
#include "tests/app/DriverFixture.h"

namespace hueleaf {
namespace {

using StateDumpTest = testing::DriverFixture;

TEST_F(StateDumpTest, ListsActiveObjectsInHierarchyOrderWithReferenceRectangles) {
    GameObject* canvas = engine.Scenes().ActiveScene()->FindRoot("Canvas");
    GameObject* hidden = GameObject::Create("Hidden", canvas);
    GameObject::Create("UnderHidden", hidden);
    // UnderHidden is never switched off itself; it must drop out of the dump because its parent is
    // inactive.
    hidden->SetActive(false);
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject::Create("Label", keeper)->AddComponent<Text>()->SetText("hi");
    engine.Scenes().DontDestroyOnLoad(*keeper);

    const auto dump = StateDump::Make(engine, services);
    std::vector<std::string> paths;
    for (const auto& object : dump["objects"]) paths.push_back(object["path"]);
    EXPECT_EQ(paths, (std::vector<std::string>{"Canvas", "Canvas/Ok", "Keeper", "Keeper/Label"}));

    const auto& okEntry = dump["objects"][1];
    EXPECT_EQ(okEntry["rect"], nlohmann::ordered_json::parse("[100.0, 300.0, 200.0, 100.0]"));
    EXPECT_EQ(okEntry["active"], true);
    const auto& components = okEntry["components"];
    // A wrong count stops the test here, since the indexes below could read past the end of a
    // const JSON array, which is undefined.
    ASSERT_EQ(components.size(), 3u);
    EXPECT_EQ(components[0]["type"], "RectTransform");
    EXPECT_EQ(components[1]["type"], "Image");
    EXPECT_EQ(components[2]["type"], "Button");
    EXPECT_EQ(components[2]["enabled"], true);
    EXPECT_EQ(components[2]["interactable"], true) << "component state comes from the component";
    // Entry 3 is Keeper/Label, by the path order checked above.
    EXPECT_EQ(dump["objects"][3]["components"][1]["text"], "hi");
}

TEST_F(StateDumpTest, RectanglesFollowTheScreenSize) {
    Screen::SetSize(540, 960);
    engine.Frame(Engine::kHeadlessStep);  // the canvas refits to the new screen
    const auto dump = StateDump::Make(engine, services);
    EXPECT_EQ(dump["objects"][1]["rect"], nlohmann::ordered_json::parse("[100.0, 300.0, 200.0, 100.0]"))
        << "still reference pixels";
}

TEST_F(StateDumpTest, ShowsClocksStoreDocumentAndJournal) {
    services.Store().SetInt("done_ads", 2);
    services.Store().SetString("GAME_DATA", R"({"IsMusicOn":false})");
    services.Audio().PlayMusic(Music::BGM);
    engine.Frame(Engine::kHeadlessStep);
    const auto dump = StateDump::Make(engine, services);
    EXPECT_EQ(dump["scene"], "Main");
    EXPECT_EQ(dump["frame"], 1);
    EXPECT_NEAR(dump["time"].get<double>(), Engine::kHeadlessStep, 1e-6);
    EXPECT_NEAR(dump["realtime"].get<double>(), Engine::kHeadlessStep, 1e-6);
    EXPECT_EQ(dump["timeScale"], 1.0);
    EXPECT_EQ(dump["store"]["done_ads"], 2);
    // The store shows the saved string as it is, while the document holds the same string parsed.
    EXPECT_EQ(dump["store"]["GAME_DATA"], R"({"IsMusicOn":false})");
    EXPECT_EQ(dump["document"]["IsMusicOn"], false);
    bool sawMusic = false;
    for (const auto& entry : dump["journal"]) sawMusic |= entry["call"] == "PlayMusic";
    EXPECT_TRUE(sawMusic);

    // No frame runs before the next dump: Make reads the store when it is called, and text that
    // does not parse must not make it throw.
    services.Store().SetString("GAME_DATA", "{broken");
    EXPECT_TRUE(StateDump::Make(engine, services)["document"].is_null()) << "an unreadable document is shown as null";
}

TEST_F(StateDumpTest, APointersPartOfTheDumpReadsWhatTheWholeDumpReads) {
    GameObject* canvas = engine.Scenes().ActiveScene()->FindRoot("Canvas");
    GameObject::Create("Label", GameObject::Create("Row", canvas))->AddComponent<Text>()->SetText("hi");
    // Two siblings share the path Canvas/Label, so a pointer naming it is ambiguous and both dumps
    // must settle on the same one.
    GameObject::Create("Label", canvas)->AddComponent<Text>()->SetText("first");
    GameObject::Create("Label", canvas)->AddComponent<Text>()->SetText("second");
    GameObject* hidden = GameObject::Create("Hidden", canvas);
    GameObject::Create("Label", hidden);
    hidden->SetActive(false);
    services.Store().SetString("GAME_DATA", R"({"IsMusicOn":false})");
    services.Audio().PlayMusic(Music::BGM);
    engine.Frame(Engine::kHeadlessStep);

    // No frame runs between this dump and the partial ones, so the clocks have no reason to
    // differ.
    const auto whole = StateDump::Make(engine, services);
    // Index 1 agrees only if a partial dump keeps the whole dump's numbering. The label under the
    // inactive object is absent from the whole dump, so there the problem texts matter as much as
    // the values.
    for (const std::string pointer :
         {"/scene", "/frame", "/timeScale", "/objects/[Canvas/Row/Label]/components/Text/text",
          "/objects/[Canvas/Label]/components/Text/text", "/objects/[Canvas/Ok]/rect",
          "/objects/[Canvas/Hidden/Label]", "/objects/[Canvas/Row]/components", "/objects/1/path",
          "/objects", "/store/GAME_DATA", "/document/IsMusicOn", "/journal", "/nothing", ""}) {
        std::string wholeProblem, partProblem;
        const auto fromWhole = DumpQuery::Find(whole, pointer, wholeProblem);
        const auto fromPart = DumpQuery::Find(StateDump::MakeFor(engine, services, pointer), pointer, partProblem);
        EXPECT_EQ(fromPart, fromWhole) << pointer;
        EXPECT_EQ(partProblem, wholeProblem) << pointer;
    }
}

}  // namespace
}  // namespace hueleaf
