/*
 * Runs real programs through ChildProcess::Run and checks what comes back for success, failure, a
 * missing program and a timeout.
 */
#include "platform/system/ChildProcess.h"

#include <gtest/gtest.h>

namespace hueleaf::testing {
namespace {

TEST(ChildProcessTest, ReportsExitCodesErrorsAndRunsThatTakeTooLong) {
    using std::chrono::milliseconds;
    EXPECT_TRUE(ChildProcess::Run({"true"}, milliseconds(5000)).Succeeded());
    const auto failed = ChildProcess::Run({"sh", "-c", "echo broken >&2; exit 3"}, milliseconds(5000));
    EXPECT_EQ(failed.ExitCode, 3);
    // echo ends its line with a newline, so the error text comes back without it.
    EXPECT_EQ(failed.Error, "broken");
    // Arguments are never read by a shell.
    const auto literal = ChildProcess::Run({"sh", "-c", "test \"$0\" = '$(x); y'", "$(x); y"}, milliseconds(5000));
    EXPECT_TRUE(literal.Succeeded());
    const auto missing = ChildProcess::Run({"/nonexistent/program"}, milliseconds(5000));
    // The same number a shell gives for a command not found.
    EXPECT_EQ(missing.ExitCode, 127);
    const auto slow = ChildProcess::Run({"sleep", "5"}, milliseconds(200));
    // A run cut off at its time limit has no exit code of its own, so -1 stands in.
    EXPECT_EQ(slow.ExitCode, -1);
    EXPECT_NE(slow.Error.find("did not finish"), std::string::npos);
}

}  // namespace
}  // namespace hueleaf::testing
