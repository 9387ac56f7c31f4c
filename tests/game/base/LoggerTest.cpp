/*
 * Checks what the logger writes by reading it back from the recording journal of the shell
 * fixture. A test calls the logger, then looks at the entries filed under "log", where the entry's
 * call name is the level and its first argument is the finished text. The on/off switch is static
 * and outlives a test, so the fixture saves it, turns logging on and puts the old value back.
 */
#include "game/base/Logger.h"

#include <string>

#include "platform/JournalEntry.h"
#include "tests/game/base/ShellFixture.h"

namespace hueleaf {
namespace {

class LoggerTest : public testing::ShellFixture {
protected:
    // The base set-up runs first, so the scene is open before a test creates objects in it.
    void SetUp() override {
        ShellFixture::SetUp();
        wasEnabled = Logger::IsEnabled();
        Logger::SetEnabled(true);
    }
    void TearDown() override { Logger::SetEnabled(wasEnabled); }
    // Without a level, so an unexpected extra line of another level is counted too.
    [[nodiscard]] std::vector<JournalEntry> Lines() { return services.GetJournal().Find("log"); }
    bool wasEnabled = false;
};

TEST_F(LoggerTest, ColorWrapsTheTextInATag) {
    EXPECT_EQ(Logger::Color("x", "red"), "<color=red>x</color>");
    EXPECT_EQ(Logger::Color("", "blue"), "<color=blue></color>");
}

// The writer is a plain function pointer, which the lambdas in the table convert to because they
// capture nothing.
struct KindCase {
    const char* name;
    void (*write)();
    const char* call;
    std::string prefix;
};

TEST_F(LoggerTest, EachKindGoesToItsLevelWithItsMarker) {
    const KindCase cases[] = {
        {"Log", [] { Logger::Log("hello", 3); }, "Info", ""},
        {"LogDetail", [] { Logger::LogDetail("hello", 3); }, "Info", Logger::Color("➤", "blue")},
        {"LogError", [] { Logger::LogError("hello", 3); }, "Error", Logger::Color("<!>", "red")},
        {"LogWarning", [] { Logger::LogWarning("hello", 3); }, "Warning", Logger::Color("⚠️", "yellow")},
        {"LogSuccess", [] { Logger::LogSuccess("hello", 3); }, "Info", Logger::Color("☻", "green")},
    };
    for (const auto& c : cases) {
        // Emptied per case, so the count of one below refers to this case's line.
        services.GetJournal().Clear();
        c.write();
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(lines[0].Call, c.call) << c.name;
        const std::string text = lines[0].Args.at(0).get<std::string>();
        // rfind with start 0 can match only at the beginning, which makes this a "starts with"
        // test. The empty prefix of plain Log matches any text.
        EXPECT_EQ(text.rfind(c.prefix, 0), 0u) << c.name << ": " << text;
        EXPECT_NE(text.find("hello 3"), std::string::npos) << c.name << ": " << text;
    }
}

// A scene object as the first argument is turned into its path from the root, in brackets.
TEST_F(LoggerTest, SceneObjectArgumentNamesTheContext) {
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* child = GameObject::Create("HomeView", parent);
    Logger::Log(child, "opened");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Args.at(0).get<std::string>(), "[Canvas/HomeView] opened");
}

// Covers the direct DoLog call as well, so the switch has to hold there too, even for errors.
TEST_F(LoggerTest, SwitchedOffWritesNothing) {
    Logger::SetEnabled(false);
    Logger::Log("a");
    Logger::LogError("b");
    Logger::DoLog(LogLevel::Error, "", nullptr, "c");
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace hueleaf
