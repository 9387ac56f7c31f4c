/*
 * Checks where the data folder is placed for different environment values, and how creating it
 * succeeds or fails on a real disk. The environment belongs to the whole process, so a scope guard
 * restores each variable afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <optional>

#include "platform/DataFolder.h"
#include "platform/JournalEntry.h"
#include "platform/services/Services.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
        // Copied into a string at once, because the setenv below may invalidate the pointer getenv
        // returned.
        if (const char* old = getenv(name)) _old = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // An empty optional means the variable was unset, which differs from being set to an empty
        // text.
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};

TEST(DataFolderTest, DefaultFollowsTheXdgDataHomeRules) {
    struct Case {
        std::optional<std::string> dataHome;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"/srv/data", "/srv/data/Hueleaf"},
        {std::nullopt, "/home/ann/.local/share/Hueleaf"},
        {"", "/home/ann/.local/share/Hueleaf"},
        {"relative/data", "/home/ann/.local/share/Hueleaf"},
    };
    ScopedEnvironment home("HOME", "/home/ann");
    for (const Case& c : cases) {
        ScopedEnvironment dataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(DataFolder::Default(), c.expected) << c.dataHome.value_or("<unset>");
    }
}

TEST(DataFolderTest, EnsureMakesMissingParentsAndReportsAFolderItCannotMake) {
    Services services;
    testing::TempFolder folder;
    EXPECT_TRUE(DataFolder::Ensure(folder / "a/b/Hueleaf"));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/Hueleaf"));

    // The temporary stream closes at the end of the statement, so the file exists before Ensure
    // meets it.
    std::ofstream(folder / "plain-file") << "x";
    EXPECT_FALSE(DataFolder::Ensure(folder / "plain-file"));
    EXPECT_EQ(services.GetJournal().Find("log", "Error").size(), 1u);
}

}  // namespace
}  // namespace hueleaf
