/*
 * Keeps sprites by name and fills the map on demand: Get answers from _sprites first, then from
 * what the preloader has decoded, and otherwise runs LoadPng itself. LoadPng turns a PNG into
 * premultiplied 32-bit pixels, which shrink to an alpha mask when the whole picture is white.
 * DecodeAhead moves that work to the preloader's thread, but its results enter _sprites only
 * through Get. The map has no lock, so the store's own methods belong on one thread.
 */
#include "engine/render/SpriteStore.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BuildSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstallLayout.h"
#include "engine/render/CairoSurface.h"
#include "engine/render/RenderLog.h"

namespace hueleaf {

namespace {

// Anti-aliased white art rounds to channels a step or two off its alpha.
constexpr int kWhiteTolerance = 2;

// Premultiplied white has red, green and blue equal to alpha, so each channel is compared with the
// top byte: 0x80808080 passes, opaque black 0xFF000000 fails with a difference of 255. A fully
// transparent picture passes too.
bool IsWhiteOnTransparent(const PixelBuffer& pixels) {
    for (int y = 0; y < pixels.height; ++y) {
        const std::uint8_t* row = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.stride;
        for (int x = 0; x < pixels.width; ++x) {
            std::uint32_t p;
            std::memcpy(&p, row + 4 * x, 4);
            const int a = static_cast<int>(p >> 24);
            for (int shift : {16, 8, 0})
                if (std::abs(static_cast<int>((p >> shift) & 0xFF) - a) > kWhiteTolerance) return false;
        }
    }
    return true;
}

PixelBuffer AlphaOf(const PixelBuffer& argb) {
    PixelBuffer alpha;
    alpha.width = argb.width;
    alpha.height = argb.height;
    // Rows are padded to a multiple of four bytes: a width of 5 gives (5 + 3) & ~3 = 8, and the
    // padding stays zero.
    alpha.stride = (argb.width + 3) & ~3;
    alpha.format = PixelFormat::Alpha8;
    alpha.bytes.assign(static_cast<std::size_t>(alpha.stride) * alpha.height, 0);
    for (int y = 0; y < argb.height; ++y)
        for (int x = 0; x < argb.width; ++x) alpha.bytes[static_cast<std::size_t>(y) * alpha.stride + x] = argb.AlphaAt(x, y);
    return alpha;
}

// Any ".." is refused, even inside a word such as "a..b".
bool IsSafeName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

}  // namespace

SpriteStore& SpriteStore::Current() { return Engine::Current().Get<SpriteStore>(); }

std::filesystem::path SpriteStore::DefaultAssetDir() {
    return InstallLayout::AssetDirectory();
}

std::shared_ptr<const Sprite> SpriteStore::Get(const std::string& name) {
    if (auto found = _sprites.find(name); found != _sprites.end()) return found->second;
    std::shared_ptr<const Sprite> sprite;
    if (!IsSafeName(name)) {
        RenderLog::Error("Sprite \"" + name + "\": not a name inside the asset folder");
    } else {
        SpritePreloader::Decoded decoded;
        // Take returns true for a failed decode as well, so the file is not read again and its
        // stored error is the one logged.
        if (!_preloader.Take(name, decoded)) decoded.sprite = LoadPng(_assetDir / (name + ".png"), name, decoded.error);
        sprite = std::move(decoded.sprite);
        if (!sprite) RenderLog::Error("Sprite \"" + name + "\": " + decoded.error);
    }
    _sprites.emplace(name, sprite);
    return sprite;
}

// Replaces an entry of the same name, a remembered failure included; holders of the old sprite
// keep it.
void SpriteStore::Add(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    const std::string name = sprite->Name();
    _sprites[name] = std::move(sprite);
}

void SpriteStore::DecodeAhead(const std::string& folder) {
    if (!SpritePreloader::DecodesAhead() || !IsSafeName(folder)) return;
    std::error_code failed;
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception; subfolders are not entered.
    for (const auto& entry : std::filesystem::directory_iterator(_assetDir / folder, failed))
        if (entry.path().extension() == ".png") files.push_back(entry.path());
    // In a steady order, so runs decode alike.
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        // Must equal the name Get is asked for: folder "ui" and bar_fill.png give "ui/bar_fill",
        // so the folder comes without a trailing slash.
        const std::string name = folder + "/" + file.stem().string();
        if (_sprites.count(name) == 0) _preloader.Queue(name, file);
    }
}

// Looks only at what is already in the map: false for a file never asked for and for a name that
// failed.
bool SpriteStore::Has(const std::string& name) const {
    auto found = _sprites.find(name);
    return found != _sprites.end() && found->second != nullptr;
}

std::shared_ptr<const Sprite> SpriteStore::LoadPng(const std::filesystem::path& file, std::string name,
                                                   std::string& error) {
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) {
        error = "no file " + file.string();
        return nullptr;
    }
    CairoSurface image(cairo_image_surface_create_from_png(file.c_str()));
    if (!image.Valid()) {
        error = "cannot read " + file.string() + " as PNG: " +
                cairo_status_to_string(image.Get() ? cairo_surface_status(image.Get()) : CAIRO_STATUS_NO_MEMORY);
        return nullptr;
    }
    // Whatever the file held (grey, palette, no alpha), cairo hands back 32-bit pixels.
    CairoSurface argb(CAIRO_FORMAT_ARGB32, image.Width(), image.Height());
    cairo_t* cr = cairo_create(argb.Get());
    cairo_set_source_surface(cr, image.Get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // cairo may hold drawing back, so it is flushed before the bytes are read directly.
    cairo_surface_flush(argb.Get());

    PixelBuffer pixels;
    pixels.width = argb.Width();
    pixels.height = argb.Height();
    pixels.stride = argb.Stride();
    pixels.format = PixelFormat::Argb32Premultiplied;
    pixels.bytes.assign(argb.Data(), argb.Data() + argb.ByteSize());
    if (pixels.width <= 0 || pixels.height <= 0) {
        error = file.string() + " has no pixels";
        return nullptr;
    }
    if (IsWhiteOnTransparent(pixels)) pixels = AlphaOf(pixels);
    return Sprite::Make(std::move(name), std::move(pixels));
}

}  // namespace hueleaf
