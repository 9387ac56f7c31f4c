#include "platform/system/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>

#include "platform/Log.h"

namespace hueleaf {

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : _folder(folder) {
    const std::filesystem::path file = folder / kFileName;
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) _descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_descriptor < 0) {
        // A read-only or full folder: no second game can write there either.
        Log::Error("The data folder " + folder.string() + " cannot be locked (" +
                   std::error_code(errno, std::generic_category()).message() + ")");
        _held = true;
        return;
    }
    _held = flock(_descriptor, LOCK_EX | LOCK_NB) == 0;
    if (_held) {
        // A request left for a game that has gone since is not this game's to answer.
        std::error_code error;
        std::filesystem::remove(folder / kForwardFileName, error);
    }
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

bool DataFolderLock::ForwardAsked() {
    std::error_code error;
    return _held && std::filesystem::remove(_folder / kForwardFileName, error);
}

void DataFolderLock::AskToComeForward(const std::filesystem::path& folder) {
    std::ofstream(folder / kForwardFileName, std::ios::trunc) << getpid() << "\n";
}

}  // namespace hueleaf
