#pragma once
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace hueleaf::testing {

// An executable shell script standing in for a desktop program: it writes its argument count and
// each argument on its own line to `record`, so a test sees exactly the vector it was given.
inline std::filesystem::path MakeRecordingProgram(const std::filesystem::path& folder, const std::string& name,
                                                  const std::filesystem::path& record) {
    const std::filesystem::path program = folder / name;
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << record.string() << ".tmp'\nmv '"
                           << record.string() << ".tmp' '" << record.string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    return program;
}

// The record's text once the detached program has written it (empty when it has not after
// `patience`).
inline std::string WaitForRecord(const std::filesystem::path& record,
                                 std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    for (auto waited = std::chrono::milliseconds(0); waited < patience && !std::filesystem::exists(record);
         waited += std::chrono::milliseconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream file(record);
    return std::string((std::istreambuf_iterator<char>(file)), {});
}

}  // namespace hueleaf::testing
