/*
 * Stores sprites as run-length coded pixels in one file and reads them back. Write encodes each
 * sprite and puts its header before its code; Read loads the whole file, walks it with a
 * bounds-checked Reader and hands each code to Decode. Encode and Decode share the control byte
 * scheme, and Write and Read share the header order, so each pair must change together. Read
 * reports a bad file by throwing PicturePackError, whereas Decode only returns false and leaves
 * the message to its caller.
 */
#include "game/content/PicturePack.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace hueleaf {

namespace {

constexpr std::array<char, 4> kMagic = {'H', 'L', 'P', 'K'};
constexpr std::uint32_t kVersion = 1;
// These limits come from the control byte: literal counts 1 to 128 are stored as 0 to 127, and
// repeat counts 2 to 129 as 128 to 255. A literal of 129 would be stored as 128 and read back as a
// repeat.
constexpr std::size_t kMaxLiteral = 128;
constexpr std::size_t kMaxRepeat = 129;
// No sprite of ours comes near this; a larger header means the file is damaged.
constexpr std::uint32_t kMaxSide = 1u << 14;

int BytesPerPixel(PixelFormat format) { return format == PixelFormat::Alpha8 ? 1 : 4; }

// Shifts out the low byte first, whatever the machine's byte order: 258 becomes 2, 1, 0, 0.
// Reader::U32 reverses this.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A cursor over bytes already in memory. It holds references, so both the byte vector and the path
// must outlive it. Each read calls Need before it moves _at, so _at never passes the end.
class Reader {
public:
    Reader(const std::vector<std::uint8_t>& bytes, const std::filesystem::path& file) : _bytes(bytes), _file(file) {}
    std::uint32_t U32() {
        Need(4);
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(_bytes[_at + i]) << (8 * i);
        _at += 4;
        return value;
    }
    // Returns a pointer into the byte vector rather than a copy; it is valid only while that
    // vector lives unchanged.
    const std::uint8_t* Take(std::size_t length) {
        Need(length);
        const std::uint8_t* start = _bytes.data() + _at;
        _at += length;
        return start;
    }
    [[noreturn]] void Fail(const std::string& problem) const {
        throw PicturePackError(_file.string() + ": " + problem);
    }

private:
    void Need(std::size_t length) const {
        // Since _at is at most the size, the subtraction cannot wrap; _at + length might, with a
        // large length from a damaged header.
        if (_bytes.size() - _at < length) Fail("the file ends early");
    }
    const std::vector<std::uint8_t>& _bytes;
    const std::filesystem::path& _file;
    std::size_t _at = 0;
};

// Length of the run of identical pixels starting at `at`, at most kMaxRepeat.
std::size_t RunLength(const std::uint8_t* pixels, std::size_t at, std::size_t count, int bpp) {
    // Counting starts at 1 for the pixel at `at` itself, so `at` must be below count.
    std::size_t length = 1;
    while (at + length < count && length < kMaxRepeat &&
           std::memcmp(pixels + (at + length) * bpp, pixels + at * bpp, bpp) == 0)
        ++length;
    return length;
}

}  // namespace

// Walks the pixels once, emitting either a repeat or a stretch of literals at each step. For the
// Alpha8 pixels 5 5 5 7 8 it writes 129 5 for the run of three, then 1 7 8 for the two literals. A
// sprite without pixels gives an empty code.
std::vector<std::uint8_t> PicturePack::Encode(const PixelBuffer& sprite) {
    const int bpp = BytesPerPixel(sprite.format);
    const std::size_t count = static_cast<std::size_t>(sprite.width) * sprite.height;
    // Rows are packed tight first so the code never carries row padding.
    std::vector<std::uint8_t> pixels(count * bpp);
    for (int y = 0; y < sprite.height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * sprite.width * bpp,
                    sprite.bytes.data() + static_cast<std::size_t>(y) * sprite.stride,
                    static_cast<std::size_t>(sprite.width) * bpp);
    std::vector<std::uint8_t> coded;
    std::size_t at = 0;
    while (at < count) {
        const std::size_t run = RunLength(pixels.data(), at, count, bpp);
        if (run >= 2) {
            coded.push_back(static_cast<std::uint8_t>(run + 126));
            coded.insert(coded.end(), pixels.begin() + at * bpp, pixels.begin() + (at + 1) * bpp);
            at += run;
            continue;
        }
        // Literals until the next run worth coding (three or more) or the literal limit.
        std::size_t end = at + 1;
        while (end < count && end - at < kMaxLiteral && RunLength(pixels.data(), end, count, bpp) < 3) ++end;
        // A pair met inside a stretch stays literal, because splitting would cost more: the
        // one-byte pixels 1 2 2 3 become 3 1 2 2 3, five bytes, where literal, repeat, literal
        // would take six.
        coded.push_back(static_cast<std::uint8_t>(end - at - 1));
        coded.insert(coded.end(), pixels.begin() + at * bpp, pixels.begin() + end * bpp);
        at = end;
    }
    return coded;
}

bool PicturePack::Decode(const std::uint8_t* coded, std::size_t length, PixelBuffer& sprite) {
    const int bpp = BytesPerPixel(sprite.format);
    // The most pixels a code of this length can describe is all repeats; a header that claims more
    // is damaged, and must not cost the memory of the pixels it claims.
    const std::size_t pixelCount = static_cast<std::size_t>(sprite.width) * sprite.height;
    // A repeat costs 1 + bpp bytes and yields at most 129 pixels. An Alpha8 code of 4 bytes can
    // thus describe no more than 4 / 2 * 129 = 258 pixels.
    if (pixelCount > length / (1 + bpp) * kMaxRepeat) return false;
    const std::size_t total = pixelCount * bpp;
    // The decoded rows are packed tight, so any stride the caller had set is replaced. The sprite
    // is altered even when decoding fails later.
    sprite.stride = sprite.width * bpp;
    sprite.bytes.assign(total, 0);
    std::uint8_t* out = sprite.bytes.data();
    std::size_t written = 0, at = 0;
    while (at < length) {
        const std::uint8_t control = coded[at++];
        const bool repeat = control >= 128;
        // Control 0 means 1 literal and 127 means 128; control 128 means 2 repeats and 255 means
        // 129.
        const std::size_t pixels = repeat ? control - 126u : control + 1u;
        const std::size_t source = (repeat ? 1 : pixels) * bpp;
        // Checks both the coded bytes left and the room left in the sprite before copying, which
        // keeps each memcpy below inside its buffer.
        if (length - at < source || total - written < pixels * bpp) return false;
        if (repeat) {
            for (std::size_t i = 0; i < pixels; ++i) std::memcpy(out + written + i * bpp, coded + at, bpp);
        } else {
            std::memcpy(out + written, coded + at, source);
        }
        written += pixels * bpp;
        at += source;
    }
    // A code that describes too many pixels fails inside the loop; one that stops short is caught
    // here.
    return written == total;
}

// The whole file is assembled in memory before the stream is opened, so the old file is not
// truncated until every sprite has been encoded.
void PicturePack::Write(const std::filesystem::path& file, const std::vector<PixelBuffer>& sprites) {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(sprites.size()));
    for (const auto& sprite : sprites) {
        const std::vector<std::uint8_t> coded = Encode(sprite);
        PutU32(out, static_cast<std::uint32_t>(sprite.width));
        PutU32(out, static_cast<std::uint32_t>(sprite.height));
        PutU32(out, sprite.format == PixelFormat::Alpha8 ? 0u : 1u);
        PutU32(out, static_cast<std::uint32_t>(coded.size()));
        out.insert(out.end(), coded.begin(), coded.end());
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!stream) throw PicturePackError(file.string() + ": cannot be written");
}

std::vector<std::uint8_t> PicturePack::ReadBytes(const std::filesystem::path& file) {
    // Only a plain file of sane size: a device (/dev/zero) or a directory would be read for ever
    // or fail inside the stream.
    std::error_code error;
    const bool regular = std::filesystem::is_regular_file(file, error);
    // is_regular_file is false for a missing path as well as for a directory or device, so exists
    // is asked only to choose the right message.
    if (!regular && !std::filesystem::exists(file, error)) throw PicturePackError(file.string() + ": cannot be opened");
    if (!regular) throw PicturePackError(file.string() + ": not a plain file");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > kMaxFileBytes)
        throw PicturePackError(file.string() + ": larger than any pack (" + std::to_string(kMaxFileBytes) + " bytes)");
    // The size limit has been applied by now, so an oversized file is refused before a buffer is
    // allocated for it.
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!stream || !stream.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        throw PicturePackError(file.string() + ": cannot be opened");
    return bytes;
}

std::vector<PixelBuffer> PicturePack::Read(const std::filesystem::path& file) {
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    Reader reader(bytes, file);
    const std::uint8_t* magic = reader.Take(kMagic.size());
    if (!std::equal(kMagic.begin(), kMagic.end(), magic)) reader.Fail("not a picture pack");
    if (reader.U32() != kVersion) reader.Fail("written by another version of the picture tool");
    const std::uint32_t count = reader.U32();
    std::vector<PixelBuffer> sprites;
    for (std::uint32_t i = 0; i < count; ++i) {
        PixelBuffer sprite;
        const std::uint32_t width = reader.U32(), height = reader.U32(), format = reader.U32();
        // Checked while still unsigned, before the casts to int. With both sides at most 16384, a
        // sprite has at most 2^28 pixels, or 2^30 bytes at four bytes each.
        if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide || format > 1)
            reader.Fail("sprite " + std::to_string(i) + " has an impossible size or format");
        sprite.width = static_cast<int>(width);
        sprite.height = static_cast<int>(height);
        sprite.format = format == 0 ? PixelFormat::Alpha8 : PixelFormat::Argb32Premultiplied;
        const std::uint32_t length = reader.U32();
        // Take throws when fewer than length bytes remain, so Decode never starts on a code that
        // runs past the file.
        if (!Decode(reader.Take(length), length, sprite)) reader.Fail("sprite " + std::to_string(i) + " is damaged");
        sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace hueleaf
