/*
 * Loads an SVG with librsvg, draws it through cairo into a square surface and copies the pixels
 * into a PixelBuffer that no longer depends on either library. A load or render failure becomes a
 * ToolError naming the file.
 */
#include "tools/picturetool/TextureRasterizer.h"

#include <cstring>
#include <memory>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "tools/picturetool/ToolError.h"

namespace hueleaf::tools {

PixelBuffer TextureRasterizer::Rasterize(const std::string& file, int size) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);
    if (!handle) {
        // The message is copied before g_error_free releases the text it comes from.
        const std::string message = error ? error->message : "cannot be read";
        if (error) g_error_free(error);
        throw ToolError(file, message);
    }
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size), cairo_surface_destroy);
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> cr(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    if (!rsvg_handle_render_document(handle.get(), cr.get(), &viewport, &error)) {
        const std::string message = error ? error->message : "cannot be rendered";
        if (error) g_error_free(error);
        throw ToolError(file, message);
    }
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    PixelBuffer image;
    image.format = PixelFormat::Argb32Premultiplied;
    image.width = image.height = size;
    image.stride = size * 4;
    image.bytes.resize(static_cast<std::size_t>(image.stride) * size);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    // Rows are copied one by one because cairo chooses its own stride, while the result is packed
    // at size * 4 bytes, 256 for a size of 64.
    for (int y = 0; y < size; ++y)
        std::memcpy(image.bytes.data() + static_cast<std::size_t>(y) * image.stride, data + static_cast<std::size_t>(y) * stride,
                    static_cast<std::size_t>(image.stride));
    return image;
}

}  // namespace hueleaf::tools
