/*
 * Keeps small rendered pictures on disk, one file per owner, so they can be reloaded while their
 * content hash still matches. HashOf sums up what a miniature depends on; Store encodes the pixels
 * as runs under that hash, and Load returns them only if Decode accepts the whole file.
 * SetDataFolder must come first: while the folder is empty, Load, Store and Forget do nothing. A
 * failed load simply returns no value.
 */
#include "game/lobby/MiniatureCache.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/ui/Screen.h"

namespace hueleaf {
namespace {

// Decode refuses a file that starts otherwise, so changing these bytes retires every file stored
// before.
constexpr char kMagic[8] = {'H', 'L', 'M', 'I', 'N', 'I', '0', '1'};
// Magic, hash, width, height, run count, checksum of the runs.
constexpr std::size_t kHeaderSize = 8 + 8 + 4 + 4 + 4 + 8;
// A run is a 4-byte repeat count followed by its 4-byte pixel.
constexpr std::size_t kRunSize = 8;
// Names longer than this, or with other characters, are stored under their hash.
constexpr std::size_t kLongestPlainName = 96;

std::filesystem::path& FolderSetting() {
    static std::filesystem::path folder;
    return folder;
}

// FNV-1a, 64 bits.
class Hasher {
public:
    // Successive calls continue one hash, so the order of the added data matters.
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        for (std::size_t i = 0; i < size; ++i) _hash = (_hash ^ bytes[i]) * 0x100000001b3ULL;
    }
    // Hashes the bytes as they lie in memory, so the width of the type counts too: a 4-byte 1 and
    // an 8-byte 1 give different input.
    template <class T>
    void AddValue(T value) {
        Add(&value, sizeof value);
    }
    void AddText(const std::string& text) {
        // The length goes first so that neighbouring texts cannot run together: "ab", "c" and "a",
        // "bc" differ.
        AddValue(text.size());
        Add(text.data(), text.size());
    }
    [[nodiscard]] std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 0xcbf29ce484222325ULL;
};

// Writes the machine's own byte order, which Get reads back unchanged.
template <class T>
void Put(std::vector<std::uint8_t>& out, T value) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
    out.insert(out.end(), bytes, bytes + sizeof value);
}

// Copies instead of casting because an offset need not be aligned: the 8-byte checksum sits at 28.
// The caller must have checked that the bytes are there.
template <class T>
T Get(const std::vector<std::uint8_t>& in, std::size_t offset) {
    T value;
    std::memcpy(&value, in.data() + offset, sizeof value);
    return value;
}

std::uint32_t PixelAt(const PixelBuffer& pixels, int x, int y) {
    std::uint32_t pixel;
    // Rows are stride bytes apart, which may be more than width * 4. With a stride of 16, pixel
    // (2, 1) starts at byte 24.
    std::memcpy(&pixel, &pixels.bytes[static_cast<std::size_t>(y * pixels.stride + x * 4)], sizeof pixel);
    return pixel;
}

// Dots and path separators are outside the set, so a plain name cannot point out of the folder.
bool IsPlainName(const std::string& owner) {
    return !owner.empty() && owner.size() <= kLongestPlainName && std::all_of(owner.begin(), owner.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

}  // namespace

void MiniatureCache::SetDataFolder(const std::filesystem::path& dataFolder) {
    FolderSetting() = dataFolder.empty() ? std::filesystem::path() : dataFolder / "miniatures";
}

const std::filesystem::path& MiniatureCache::Folder() { return FolderSetting(); }

// The screen size is included, so a miniature made for another size no longer matches. The order
// of the layers counts as well.
std::uint64_t MiniatureCache::HashOf(std::uint64_t templateHash, const std::vector<LayerData>& layers) {
    Hasher hasher;
    hasher.AddValue(templateHash);
    hasher.AddValue(Screen::Width());
    hasher.AddValue(Screen::Height());
    for (const LayerData& layer : layers) {
        hasher.AddValue(layer.ID);
        hasher.AddText(layer.Color);
        hasher.AddValue(layer.ColorType);
        hasher.AddValue(layer.OverlayType);
    }
    return hasher.Value();
}

std::filesystem::path MiniatureCache::FileOf(const std::string& owner) {
    if (IsPlainName(owner)) return Folder() / (owner + ".mini");
    Hasher hasher;
    hasher.AddText(owner);
    char name[24];
    // The letter, 16 hex digits and the terminator take 18 of the 24 characters.
    std::snprintf(name, sizeof name, "h%016llx", static_cast<unsigned long long>(hasher.Value()));
    return Folder() / (std::string(name) + ".mini");
}

// Run-length encodes the pixels row by row, and a run may continue into the next row. Pixels A A A
// B become (3, A), (1, B): 16 bytes after a 36-byte header.
std::vector<std::uint8_t> MiniatureCache::Encode(std::uint64_t hash, const PixelBuffer& pixels) {
    std::vector<std::uint8_t> runs;
    std::uint32_t count = 0;
    std::uint32_t current = 0;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t pixel = PixelAt(pixels, x, y);
            // A count of 0 means no run is open yet, so a first pixel of value 0 is not taken for
            // a repeat.
            if (count > 0 && pixel == current) {
                ++count;
                continue;
            }
            if (count > 0) {
                Put(runs, count);
                Put(runs, current);
            }
            current = pixel;
            count = 1;
        }
    }
    // The last run has no differing pixel after it to close it, so it is written here.
    if (count > 0) {
        Put(runs, count);
        Put(runs, current);
    }
    Hasher checksum;
    checksum.Add(runs.data(), runs.size());
    std::vector<std::uint8_t> out(std::begin(kMagic), std::end(kMagic));
    out.reserve(kHeaderSize + runs.size());
    Put(out, hash);
    Put(out, static_cast<std::uint32_t>(pixels.width));
    Put(out, static_cast<std::uint32_t>(pixels.height));
    Put(out, static_cast<std::uint32_t>(runs.size() / kRunSize));
    Put(out, checksum.Value());
    out.insert(out.end(), runs.begin(), runs.end());
    return out;
}

std::optional<PixelBuffer> MiniatureCache::Decode(const std::vector<std::uint8_t>& bytes, std::uint64_t hash) {
    // The size check comes first because the reads below rely on a complete header.
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    // Another hash means the file holds a miniature of different content.
    if (Get<std::uint64_t>(bytes, 8) != hash) return std::nullopt;
    const auto width = Get<std::uint32_t>(bytes, 16);
    const auto height = Get<std::uint32_t>(bytes, 20);
    const auto runCount = Get<std::uint32_t>(bytes, 24);
    constexpr std::uint32_t kLargestSide = 1 << 14;
    // The limit of 16384 a side keeps the stride, at most 65536, and the byte offsets within int.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    // The length must fit exactly, so the loop below cannot read past the end: 2 runs need 52
    // bytes in all. The size check above keeps the subtraction from wrapping.
    if (bytes.size() - kHeaderSize != static_cast<std::size_t>(runCount) * kRunSize) return std::nullopt;
    Hasher checksum;
    checksum.Add(bytes.data() + kHeaderSize, bytes.size() - kHeaderSize);
    if (checksum.Value() != Get<std::uint64_t>(bytes, 28)) return std::nullopt;

    PixelBuffer pixels;
    pixels.width = static_cast<int>(width);
    pixels.height = static_cast<int>(height);
    pixels.stride = pixels.width * 4;
    // The format is not stored in the file; Store accepts only this one.
    pixels.format = PixelFormat::Argb32Premultiplied;
    const std::size_t total = static_cast<std::size_t>(width) * height;
    pixels.bytes.resize(total * 4);
    std::size_t filled = 0;
    for (std::size_t run = 0; run < runCount; ++run) {
        const auto count = Get<std::uint32_t>(bytes, kHeaderSize + run * kRunSize);
        const auto pixel = Get<std::uint32_t>(bytes, kHeaderSize + run * kRunSize + 4);
        // Compares with the room left instead of adding, so nothing overflows: with 10 of 12
        // pixels filled, a run of 3 is refused. Encode never writes a count of 0.
        if (count == 0 || count > total - filled) return std::nullopt;
        for (std::uint32_t i = 0; i < count; ++i, ++filled) std::memcpy(&pixels.bytes[filled * 4], &pixel, 4);
    }
    // Runs that cover too few pixels are refused too.
    if (filled != total) return std::nullopt;
    return pixels;
}

std::optional<PixelBuffer> MiniatureCache::Load(const std::string& owner, std::uint64_t hash) {
    if (Folder().empty()) return std::nullopt;
    std::ifstream file(FileOf(owner), std::ios::binary);
    if (!file) return std::nullopt;
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return Decode(bytes, hash);
}

void MiniatureCache::Forget(const std::string& owner) {
    if (Folder().empty()) return;
    std::error_code error;
    // The error_code form does not throw, and a file that is already absent is no problem.
    std::filesystem::remove(FileOf(owner), error);
}

void MiniatureCache::Store(const std::string& owner, std::uint64_t hash, const PixelBuffer& pixels) {
    if (Folder().empty() || pixels.format != PixelFormat::Argb32Premultiplied || pixels.width <= 0 ||
        pixels.height <= 0)
        return;
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    const std::filesystem::path file = FileOf(owner);
    // The partial file lies beside the final one, so the rename stays within one folder.
    std::filesystem::path partial = file;
    partial += ".part";
    const std::vector<std::uint8_t> bytes = Encode(hash, pixels);
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes out buffered bytes, so a failed write shows up here, before the old file
        // is replaced. The stream is closed before the partial file is removed.
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(partial, error);
            return;
        }
    }
    // Readers see the old file or the new one, never half of one.
    std::filesystem::rename(partial, file, error);
    // If the rename failed, only the partial file is dropped.
    if (error) std::filesystem::remove(partial, error);
}

}  // namespace hueleaf
