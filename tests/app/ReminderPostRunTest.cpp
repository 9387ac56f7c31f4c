/*
 * Checks the command that opens the game from a reminder: inside the reminder's unit, with
 * systemd-run found, it is wrapped in a user scope; otherwise it is the bare game.
 */
#include "app/ReminderPostRun.h"

#include <gtest/gtest.h>

namespace hueleaf {
namespace {

TEST(ReminderPostRunTest, TheGameOpenedFromAReminderRunsOutsideTheReminderUnit) {
    struct Case {
        const char* Name;
        bool InsideUnit;
        std::optional<std::filesystem::path> SystemdRun;
        std::vector<std::string> Expected;
    };
    const std::vector<std::string> game{"/opt/hueleaf/bin/hueleaf", "--data-dir", "/home/p/.local/share/Hueleaf",
                                        "--from-notification"};
    std::vector<std::string> scoped{"/usr/bin/systemd-run", "--user", "--scope", "--quiet", "--collect",
                                    "--description=Hueleaf", "--"};
    // The game's own words follow the "--", which ends the options of systemd-run, so "--data-dir"
    // and "--from-notification" reach the game instead of being taken as options of the wrapper.
    scoped.insert(scoped.end(), game.begin(), game.end());
    const Case cases[] = {
        {"a timer's service: a scope of its own", true, "/usr/bin/systemd-run", scoped},
        {"run by hand: directly", false, "/usr/bin/systemd-run", game},
        {"no systemd-run: directly", true, std::nullopt, game},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReminderPostRun::OpenGameCommand("/opt/hueleaf/bin/hueleaf", "/home/p/.local/share/Hueleaf",
                                                   c.InsideUnit, c.SystemdRun),
                  c.Expected)
            << c.Name;
    }
}

}  // namespace
}  // namespace hueleaf
