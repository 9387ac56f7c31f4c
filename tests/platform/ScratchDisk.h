#pragma once
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tests/platform/TempFolder.h"

namespace hueleaf::testing {

// A small file system of its own (a tmpfs, which only root may mount) for a test to fill up or
// make read-only under a running store. Mounted() is false where it cannot be had.
class ScratchDisk {
public:
    explicit ScratchDisk(std::size_t bytes) {
        const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
        _mounted = geteuid() == 0 && mount("tmpfs", _folder.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~ScratchDisk() {
        if (_mounted) umount2(_folder.Path().c_str(), MNT_DETACH);
    }
    ScratchDisk(const ScratchDisk&) = delete;
    ScratchDisk& operator=(const ScratchDisk&) = delete;

    [[nodiscard]] bool Mounted() const { return _mounted; }
    [[nodiscard]] const std::filesystem::path& Path() const { return _folder.Path(); }

    // Writes a filler file until not one more byte fits.
    void Fill() {
        std::ofstream filler(Path() / "filler", std::ios::binary | std::ios::app);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
        filler.clear();
        for (int i = 0; i < 4096 && filler.put('x') && filler.flush(); ++i) {
        }
    }
    void Free() {
        std::error_code ignored;
        std::filesystem::remove(Path() / "filler", ignored);
    }
    // Remounts the disk read-only (or writable again), as a folder the player cannot write.
    bool SetReadOnly(bool readOnly) {
        const unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
        return _mounted && mount("tmpfs", Path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    TempFolder _folder;
    bool _mounted = false;
};

}  // namespace hueleaf::testing
