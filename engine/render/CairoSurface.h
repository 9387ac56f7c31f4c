#pragma once
#include <cairo.h>

#include <utility>

namespace hueleaf {

// Owns one reference to a cairo image surface.
class CairoSurface {
public:
    CairoSurface() = default;
    // Takes over a reference the caller holds (e.g. from cairo_image_surface_create).
    explicit CairoSurface(cairo_surface_t* surface) : _surface(surface) {}
    // A new image surface of the format and size; an invalid one when cairo refuses.
    CairoSurface(cairo_format_t format, int width, int height)
        : _surface(cairo_image_surface_create(format, width, height)) {}
    ~CairoSurface() { Reset(); }
    CairoSurface(CairoSurface&& other) noexcept : _surface(std::exchange(other._surface, nullptr)) {}
    CairoSurface& operator=(CairoSurface&& other) noexcept {
        if (this != &other) {
            Reset();
            _surface = std::exchange(other._surface, nullptr);
        }
        return *this;
    }
    CairoSurface(const CairoSurface&) = delete;
    CairoSurface& operator=(const CairoSurface&) = delete;

    [[nodiscard]] cairo_surface_t* Get() const { return _surface; }
    [[nodiscard]] bool Valid() const {
        return _surface != nullptr && cairo_surface_status(_surface) == CAIRO_STATUS_SUCCESS;
    }
    [[nodiscard]] int Width() const { return _surface ? cairo_image_surface_get_width(_surface) : 0; }
    [[nodiscard]] int Height() const { return _surface ? cairo_image_surface_get_height(_surface) : 0; }
    [[nodiscard]] int Stride() const { return _surface ? cairo_image_surface_get_stride(_surface) : 0; }
    [[nodiscard]] unsigned char* Data() const { return _surface ? cairo_image_surface_get_data(_surface) : nullptr; }
    // Bytes of pixel memory held.
    [[nodiscard]] std::size_t ByteSize() const { return static_cast<std::size_t>(Stride()) * Height(); }

private:
    void Reset() {
        if (_surface != nullptr) cairo_surface_destroy(_surface);
        _surface = nullptr;
    }
    cairo_surface_t* _surface = nullptr;
};

}  // namespace hueleaf
