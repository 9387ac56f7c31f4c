#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"

// cairo's surface, named without its header: only the compositor draws into it.
struct _cairo_surface;
typedef struct _cairo_surface cairo_surface_t;

namespace hueleaf {

// The drawn frame: premultiplied ARGB pixels in native-endian 32-bit words, rows top first, the
// layout cairo draws into and SDL uploads as ARGB8888. Headless runs keep it in memory; the
// window presents it.
class FrameBuffer {
public:
    FrameBuffer() = default;
    FrameBuffer(int width, int height) { Resize(width, height); }
    ~FrameBuffer();
    FrameBuffer(const FrameBuffer&) = delete;
    FrameBuffer& operator=(const FrameBuffer&) = delete;

    // A new size clears the frame to transparent black; the same size keeps the pixels.
    void Resize(int width, int height);
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] int Stride() const;
    [[nodiscard]] PixelRect Bounds() const { return {0, 0, _width, _height}; }
    // Pixels ready to read (cairo's pending drawing flushed).
    [[nodiscard]] const std::uint8_t* Data() const;
    [[nodiscard]] cairo_surface_t* Surface() const { return _surface; }

    // Premultiplied 0xAARRGGBB of a pixel (top-left origin); 0 outside the frame.
    [[nodiscard]] std::uint32_t PixelAt(int x, int y) const;
    // The same pixel as straight (not premultiplied) colour channels from 0 to 1.
    [[nodiscard]] Color ColorAt(int x, int y) const;
    // RGB bytes of a rectangle, top row first, clipped to the frame; the frame is opaque where
    // anything was drawn, so alpha is dropped. Width and height of the result are the clipped ones.
    [[nodiscard]] std::vector<std::uint8_t> ReadRgb(const PixelRect& rect, PixelRect* clipped = nullptr) const;
    // The frame as a PNG file. False, with the reason in `error`, when it cannot be written.
    bool WritePng(const std::filesystem::path& path, std::string& error) const;

private:
    int _width = 0;
    int _height = 0;
    cairo_surface_t* _surface = nullptr;
};

}  // namespace hueleaf
