/*
 * Hands file paths from one process start to another over a Unix domain socket and checks what
 * arrives. A listening channel gets the socket path and a callback that collects paths in the
 * fixture; the static HandOver plays the second start and returns whether the running game took
 * the files. Two tests go below HandOver and use raw sockets, to leave a dead socket file behind
 * and to send a hand-written message. The last test covers how the socket path is derived from the
 * data folder and the environment.
 */
#include "platform/sdl/OpenFilesChannel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

using testing::TempFolder;

sockaddr_un AddressOf(const std::filesystem::path& socket) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The struct starts zeroed and one byte is held back, so the path stays terminated even when a
    // long one is cut.
    std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
    return address;
}

class OpenFilesChannelTest : public ::testing::Test {
protected:
    // The callback captures the fixture, so a channel built with it must be gone before the
    // fixture is; the tests keep their channels as locals.
    OpenFilesChannel::Received Keep() {
        return [this](const std::string& path) {
            std::lock_guard lock(mutex);
            received.push_back(path);
        };
    }
    std::vector<std::string> Received() {
        std::lock_guard lock(mutex);
        return received;
    }

    TempFolder folder;
    std::filesystem::path socket = folder / "open.sock";
    // The test thread waits for a reply while the paths are delivered, so the list is written from
    // another thread and needs this lock.
    std::mutex mutex;
    std::vector<std::string> received;
};

TEST_F(OpenFilesChannelTest, ASecondStartHandsItsFilesToTheRunningGame) {
    OpenFilesChannel channel(socket, Keep());
    ASSERT_TRUE(channel.IsListening());
    EXPECT_TRUE(OpenFilesChannel::HandOver(socket, {"/home/p/castle page.png", "/tmp/b.svg"}));
    EXPECT_EQ(Received(), (std::vector<std::string>{"/home/p/castle page.png", "/tmp/b.svg"}));
}

TEST_F(OpenFilesChannelTest, WithoutARunningGameNothingIsTakenAndALeftoverSocketIsReplaced) {
    EXPECT_FALSE(OpenFilesChannel::HandOver(socket, {"/tmp/a.png"})) << "nobody listens";
    {
        // A socket file left by a game that was killed.
        const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = AddressOf(socket);
        ASSERT_EQ(bind(left, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        // Closing does not unlink the path, so the file stays and a plain bind to it would fail
        // with "address in use".
        close(left);
    }
    EXPECT_FALSE(OpenFilesChannel::HandOver(socket, {"/tmp/a.png"}));
    OpenFilesChannel channel(socket, Keep());
    EXPECT_TRUE(channel.IsListening());
    EXPECT_TRUE(OpenFilesChannel::HandOver(socket, {"/tmp/a.png"}));
    EXPECT_EQ(Received(), std::vector<std::string>{"/tmp/a.png"});
}

TEST_F(OpenFilesChannelTest, ASecondGameOnTheSameFolderLeavesTheFirstOneItsSocket) {
    OpenFilesChannel first(socket, Keep());
    // Built while the first still listens, so here the existing socket must not be treated as a
    // leftover.
    OpenFilesChannel second(socket, [](const std::string&) { ADD_FAILURE() << "the second game took a file"; });
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(OpenFilesChannel::HandOver(socket, {"/tmp/a.png"}));
    EXPECT_EQ(Received(), std::vector<std::string>{"/tmp/a.png"});
}

TEST_F(OpenFilesChannelTest, OnlyAbsolutePathsOfAWholeMessageAreTaken) {
    OpenFilesChannel channel(socket, Keep());
    // Relative paths and an unfinished last line are not what a second start sends.
    const int sender = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = AddressOf(socket);
    ASSERT_EQ(connect(sender, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const std::string message = "relative.png\n/tmp/ok.png\n";
    ASSERT_EQ(send(sender, message.data(), message.size(), 0), static_cast<ssize_t>(message.size()));
    // Ends the message but leaves the read side open for the reply.
    shutdown(sender, SHUT_WR);
    char reply[8] = {};
    // Waiting for the reply also orders the test: the list is read after the message was handled.
    EXPECT_GT(recv(sender, reply, sizeof reply - 1, 0), 0);
    close(sender);
    EXPECT_EQ(Received(), std::vector<std::string>{"/tmp/ok.png"});
    // 70 * 1024 is 71680 bytes against a limit of 65536, and the path starts with a slash, so size
    // is the reason for the refusal.
    EXPECT_FALSE(OpenFilesChannel::HandOver(socket, {std::string(70 * 1024, '/')})) << "over 64 KB";
}

TEST(OpenFilesChannelSocketTest, OneSocketPerDataFolderInTheRuntimeFolder) {
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string keep = saved != nullptr ? saved : "";
    setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    const std::filesystem::path a = OpenFilesChannel::SocketFor("/home/p/.local/share/Hueleaf");
    EXPECT_EQ(a.parent_path(), "/run/user/1000");
    // A trailing slash must not give the same folder a second socket.
    EXPECT_EQ(a, OpenFilesChannel::SocketFor("/home/p/.local/share/Hueleaf/"));
    EXPECT_NE(a, OpenFilesChannel::SocketFor("/tmp/other"));
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_TRUE(OpenFilesChannel::SocketFor("/tmp/other").empty());
    if (saved != nullptr) setenv("XDG_RUNTIME_DIR", keep.c_str(), 1);
}

}  // namespace
}  // namespace hueleaf
