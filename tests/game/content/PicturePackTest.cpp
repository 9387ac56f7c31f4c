/*
 * Tests the pack format that stores sprites as run-length code. Buffers made by MakeBuffer are
 * written and read back, and must match pixel by pixel whatever the row padding. Other tests
 * damage a good pack byte by byte, offer files that are no packs, and pass Decode a header that
 * promises far more than its code holds. Failures from Read must come as a PicturePackError whose
 * text names the file and the reason.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "game/content/PicturePack.h"
#include "tests/platform/TempFolder.h"

namespace hueleaf {
namespace {

// Builds a test sprite by calling `pixel` for each position. For Alpha8 only the first byte of the
// returned value in memory is kept, which on a little-endian machine is its lowest.
PixelBuffer MakeBuffer(int width, int height, PixelFormat format, const std::function<std::uint32_t(int, int)>& pixel) {
    PixelBuffer buffer;
    buffer.width = width;
    buffer.height = height;
    buffer.format = format;
    const int bpp = format == PixelFormat::Alpha8 ? 1 : 4;
    // Rows padded like a cairo surface's, which the code must not carry into the pack.
    buffer.stride = width * bpp + 8;
    // The filler stays visible in the padding: a 4 by 4 Alpha8 sprite has rows of 12 bytes, the
    // last 8 of them 0xEE.
    buffer.bytes.assign(static_cast<std::size_t>(buffer.stride) * height, 0xEE);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t value = pixel(x, y);
            std::memcpy(buffer.bytes.data() + static_cast<std::size_t>(y) * buffer.stride + x * bpp, &value, bpp);
        }
    return buffer;
}

// Walks each buffer by its own stride and compares only the pixels of a row, so a padded original
// can equal a buffer with other padding. A failed assertion leaves this helper but not the test
// that called it.
void ExpectSamePixels(const PixelBuffer& actual, const PixelBuffer& expected) {
    ASSERT_EQ(actual.width, expected.width);
    ASSERT_EQ(actual.height, expected.height);
    ASSERT_EQ(actual.format, expected.format);
    const int bpp = expected.format == PixelFormat::Alpha8 ? 1 : 4;
    for (int y = 0; y < expected.height; ++y)
        ASSERT_EQ(std::memcmp(actual.bytes.data() + static_cast<std::size_t>(y) * actual.stride,
                              expected.bytes.data() + static_cast<std::size_t>(y) * expected.stride,
                              static_cast<std::size_t>(expected.width) * bpp),
                  0)
            << "row " << y;
}

class PicturePackTest : public ::testing::Test {
protected:
    hueleaf::testing::TempFolder folder;
    const std::filesystem::path dir = folder.Path();
};

TEST_F(PicturePackTest, SpritesComeBackExactly) {
    // The fixed seed makes the noise the same in every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The sprites differ in size and format and share one pack, so reading must also keep them
    // apart and in order. The last one holds 0, 0, 1, 1, 2, 2, 3: three pairs and a single pixel
    // at the very end.
    const std::vector<PixelBuffer> sprites = {
        // A disc: long empty and solid runs with an anti-aliased rim.
        MakeBuffer(300, 200, PixelFormat::Alpha8,
                   [](int x, int y) {
                       const double d = std::hypot(x - 150.0, y - 100.0);
                       return static_cast<std::uint32_t>(d < 80 ? 255 : d < 81 ? 128 : 0);
                   }),
        // Noise: literal stretches longer than one control byte can hold.
        MakeBuffer(517, 3, PixelFormat::Alpha8, [&](int, int) { return static_cast<std::uint32_t>(random() & 0xFF); }),
        // Colour pixels: runs compare whole pixels, not bytes.
        MakeBuffer(64, 64, PixelFormat::Argb32Premultiplied,
                   [](int x, int) { return x < 20 ? 0u : x < 40 ? 0x80402010u : 0xFF000000u + static_cast<std::uint32_t>(x); }),
        MakeBuffer(1, 1, PixelFormat::Alpha8, [](int, int) { return 9u; }),
        // Pairs: runs of exactly two next to single pixels.
        MakeBuffer(7, 1, PixelFormat::Alpha8, [](int x, int) { return static_cast<std::uint32_t>(x / 2); }),
    };
    PicturePack::Write(dir / "sprites.pack", sprites);
    const std::vector<PixelBuffer> read = PicturePack::Read(dir / "sprites.pack");
    ASSERT_EQ(read.size(), sprites.size());
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSamePixels(read[i], sprites[i]);
    }
}

TEST_F(PicturePackTest, MasksShrinkToAFractionOfTheirSize) {
    const PixelBuffer disc = MakeBuffer(1000, 1000, PixelFormat::Alpha8, [](int x, int y) {
        return static_cast<std::uint32_t>(std::hypot(x - 500.0, y - 500.0) < 400 ? 255 : 0);
    });
    // The limit counts the padding too: 1008 bytes by 1000 rows is 1,008,000 bytes, so the code
    // must stay below 50,400.
    EXPECT_LT(PicturePack::Encode(disc).size(), disc.bytes.size() / 20);
}

// One way to spoil a good pack: `apply` edits its bytes in place, and `problem` is a part of the
// message expected from Read.
struct Damage {
    const char* name;
    std::function<void(std::vector<char>&)> apply;
    const char* problem;
};

TEST_F(PicturePackTest, DamagedFilesAreRefusedWithTheirName) {
    // The indices are tied to the layout of the pack: 4 lies in the version, 15 in the first
    // sprite's size, and 28 is its first control byte. If the header changes, they must move with
    // it, or a case will damage something else.
    const Damage damages[] = {
        {"truncated", [](std::vector<char>& b) { b.resize(b.size() - 3); }, "ends early"},
        {"not a pack", [](std::vector<char>& b) { b[0] = 'X'; }, "not a picture pack"},
        {"other version", [](std::vector<char>& b) { b[4] = 9; }, "another version"},
        {"huge sprite", [](std::vector<char>& b) { b[15] = 0x7F; }, "impossible size"},
        // The first control byte now claims a longer literal than the sprite has pixels.
        {"damaged code", [](std::vector<char>& b) { b[28] = 0x7F; }, "damaged"},
    };
    // The values x * 16 + y are all different, so there is no run to code as a repeat and the code
    // has to begin with a literal.
    PicturePack::Write(dir / "good.pack", {MakeBuffer(4, 4, PixelFormat::Alpha8, [](int x, int y) { return x * 16u + y; })});
    std::ifstream in(dir / "good.pack", std::ios::binary);
    const std::vector<char> good{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Works on a fresh copy, so that damage from one case does not carry over to the next.
        std::vector<char> bytes = good;
        damage.apply(bytes);
        const auto file = dir / "damaged.pack";
        // The temporary stream closes at the end of the statement, so the bytes are all written
        // before Read opens the file. Truncating matters because the cases share one file name.
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        try {
            (void)PicturePack::Read(file);
            ADD_FAILURE() << "a damaged pack was read";
        } catch (const PicturePackError& error) {
            EXPECT_NE(std::string(error.what()).find(file.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find(damage.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(PicturePackTest, OnlyPlainFilesOfSaneSizeAreRead) {
    std::filesystem::create_directories(dir / "folder.pack");
    {
        std::ofstream(dir / "huge.pack", std::ios::binary) << "HLPK";
    }
    // One byte over the limit. The file must be closed before it is resized, which the end of the
    // statement above sees to.
    std::filesystem::resize_file(dir / "huge.pack", PicturePack::kMaxFileBytes + 1);  // sparse: costs no disk
    // A folder has no bytes to read as a pack, and /dev/zero delivers bytes without end, so Read
    // has to refuse both by their kind and not by their content.
    const struct {
        std::filesystem::path file;
        const char* problem;
    } cases[] = {
        {"/dev/zero", "/dev/zero: not a plain file"},
        {dir / "folder.pack", "folder.pack: not a plain file"},
        {dir / "huge.pack", "huge.pack: larger than any pack"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        try {
            (void)PicturePack::Read(c.file);
            ADD_FAILURE() << "it was read";
        } catch (const PicturePackError& error) {
            EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
        }
    }
}

TEST_F(PicturePackTest, AHeaderClaimingMorePixelsThanItsCodeHoldsCostsNoMemory) {
    PixelBuffer sprite;
    // 16384 by 16384 is 268,435,456 pixels, which at four bytes each would take 1 GiB.
    sprite.width = sprite.height = 1 << 14;
    sprite.format = PixelFormat::Argb32Premultiplied;
    const std::uint8_t coded[] = {0xFF, 1, 2, 3, 4};  // one repeat: 129 pixels
    EXPECT_FALSE(PicturePack::Decode(coded, sizeof coded, sprite));
    // Checks the capacity and not the size, because a buffer that was reserved and then cleared
    // would have size 0 and still hold the memory. Decode must therefore compare the code with the
    // claimed size before it allocates.
    EXPECT_EQ(sprite.bytes.capacity(), 0u) << "a gigabyte was set aside for a five-byte code";
}

TEST_F(PicturePackTest, MissingFileIsNamed) {
    try {
        (void)PicturePack::Read(dir / "absent.pack");
        ADD_FAILURE() << "a missing pack was read";
    } catch (const PicturePackError& error) {
        // The match includes the end of the path, so the message must give the file's name
        // directly before the reason.
        EXPECT_NE(std::string(error.what()).find("absent.pack: cannot be opened"), std::string::npos);
    }
}

}  // namespace
}  // namespace hueleaf
