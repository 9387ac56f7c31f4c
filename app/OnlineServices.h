#pragma once
#include <filesystem>

#include "app/AppOptions.h"

namespace hueleaf {

class Services;

// The services that talk to servers or keep their own files, the same in a window and headless:
// the remote configuration over HTTP, the analytics and attribution queue with its uploader, and
// consent by the player's country. Addresses and the key come from the build's settings unless
// the command line names others.
class OnlineServices {
public:
    // Needs the key-value store installed first: the consent decision is kept there.
    static void Install(Services& services, const AppOptions& options, const std::filesystem::path& dataFolder);
};

}  // namespace hueleaf
