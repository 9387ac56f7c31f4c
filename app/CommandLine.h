#pragma once
#include <string>
#include <variant>
#include <vector>

#include "app/AppOptions.h"

namespace hueleaf {

// Runs the game as the command line asks; the exit status of the process.
int RunApp(int argc, char** argv);

// Reads the command line. A mistake gives a message that says which argument was wrong and why.
class CommandLine {
public:
    struct Error {
        std::string Message;
    };
    [[nodiscard]] static std::variant<AppOptions, Error> Parse(const std::vector<std::string>& arguments);
    [[nodiscard]] static std::string Usage();

    static constexpr int kDefaultEventCount = 20;
    static constexpr int kMostEventCount = 100000;

private:
    [[nodiscard]] static bool ParseSize(const std::string& text, int& width, int& height);
    [[nodiscard]] static bool ParseSafeArea(const std::string& text, Rect& area);
    [[nodiscard]] static bool ParseCountry(const std::string& text, AppOptions& options);
    [[nodiscard]] static bool ParseSeed(const std::string& text, std::uint64_t& seed);
};

}  // namespace hueleaf
