/*
 * Holds one frame's pixels in a cairo image surface and reads them back as words, colours, RGB
 * bytes or a PNG file. Resize creates the surface; the pixel readers reach it through Data, which
 * flushes cairo's pending drawing first, and WritePng does its own flush. Pointers taken from Data
 * or Surface die when Resize replaces the surface or the frame is destroyed.
 */
#include "engine/render/FrameBuffer.h"

#include <cairo.h>

#include <cstring>

namespace hueleaf {

FrameBuffer::~FrameBuffer() {
    if (_surface != nullptr) cairo_surface_destroy(_surface);
}

void FrameBuffer::Resize(int width, int height) {
    // The surface test matters for a first Resize(0, 0): the sizes already match their defaults,
    // yet nothing has been created.
    if (width == _width && height == _height && _surface != nullptr) return;
    if (_surface != nullptr) cairo_surface_destroy(_surface);
    _width = width > 0 ? width : 0;
    _height = height > 0 ? height : 0;
    // A zero-sized image surface is valid in cairo; drawing into it does nothing.
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
}

int FrameBuffer::Stride() const { return _surface ? cairo_image_surface_get_stride(_surface) : 0; }

const std::uint8_t* FrameBuffer::Data() const {
    if (_surface == nullptr) return nullptr;
    cairo_surface_flush(_surface);
    return cairo_image_surface_get_data(_surface);
}

std::uint32_t FrameBuffer::PixelAt(int x, int y) const {
    // Before the first Resize both sizes are 0, so this also returns before a null Data could be
    // read.
    if (x < 0 || y < 0 || x >= _width || y >= _height) return 0;
    std::uint32_t pixel;
    std::memcpy(&pixel, Data() + static_cast<std::size_t>(y) * Stride() + 4 * static_cast<std::size_t>(x), 4);
    return pixel;
}

Color FrameBuffer::ColorAt(int x, int y) const {
    const std::uint32_t pixel = PixelAt(x, y);
    const float a = static_cast<float>(pixel >> 24) / 255.0f;
    if (a == 0.0f) return Color::Clear();
    // Divides the premultiplied channel by alpha: for 0x80400000, a is 128/255 and red is (64/255)
    // / (128/255) = 0.5. Alpha 0 has returned above, so the division is defined.
    auto channel = [&](int shift) { return static_cast<float>((pixel >> shift) & 0xFF) / 255.0f / a; };
    return {channel(16), channel(8), channel(0), a};
}

std::vector<std::uint8_t> FrameBuffer::ReadRgb(const PixelRect& rect, PixelRect* clipped) const {
    const PixelRect area = rect.Intersect(Bounds());
    if (clipped != nullptr) *clipped = area;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(area.Area()) * 3);
    const std::uint8_t* data = Data();
    std::uint8_t* out = rgb.data();
    // An empty area has no rows, so a null `data` is never read.
    for (int y = area.y; y < area.Bottom(); ++y) {
        const std::uint8_t* row = data + static_cast<std::size_t>(y) * Stride();
        for (int x = area.x; x < area.Right(); ++x) {
            std::uint32_t pixel;
            std::memcpy(&pixel, row + 4 * static_cast<std::size_t>(x), 4);
            *out++ = static_cast<std::uint8_t>(pixel >> 16);
            *out++ = static_cast<std::uint8_t>(pixel >> 8);
            *out++ = static_cast<std::uint8_t>(pixel);
        }
    }
    return rgb;
}

bool FrameBuffer::WritePng(const std::filesystem::path& path, std::string& error) const {
    if (_surface == nullptr || _width == 0 || _height == 0) {
        error = "nothing has been drawn yet (the frame has no size)";
        return false;
    }
    cairo_surface_flush(_surface);
    const cairo_status_t status = cairo_surface_write_to_png(_surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path.string() + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace hueleaf
