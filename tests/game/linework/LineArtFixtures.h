#pragma once
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/linework/GreyImage.h"

namespace hueleaf::testing {

// Line-art pages drawn with cairo for the import tests: black ink on white paper.
class LineArtFixtures {
public:
    using Draw = std::function<void(cairo_t*)>;

    // The page as a PNG file's bytes; `transparent` leaves the paper fully transparent (and black).
    static std::string Png(int width, int height, const Draw& draw, bool transparent = false) {
        cairo_surface_t* surface = Paint(width, height, draw, transparent);
        std::string bytes;
        cairo_surface_write_to_png_stream(
            surface,
            [](void* closure, const unsigned char* data, unsigned int length) {
                static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
                return CAIRO_STATUS_SUCCESS;
            },
            &bytes);
        cairo_surface_destroy(surface);
        return bytes;
    }

    // The page as brightness, for the truth a test compares with.
    static GreyImage Grey(int width, int height, const Draw& draw) {
        cairo_surface_t* surface = Paint(width, height, draw, false);
        GreyImage grey{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
        const unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto pixel =
                    reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
                grey.Pixels[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>((pixel >> 8) & 0xFF);
            }
        cairo_surface_destroy(surface);
        return grey;
    }

    // A circle outline with gaps of the given widths (pixels along the circle), spread around it.
    static Draw Ring(double cx, double cy, double radius, double line, std::vector<double> gaps) {
        return [=](cairo_t* cr) {
            cairo_set_line_width(cr, line);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
            if (gaps.empty()) {
                cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
                cairo_stroke(cr);
                return;
            }
            const double step = 2 * M_PI / static_cast<double>(gaps.size());
            for (std::size_t i = 0; i < gaps.size(); ++i) {
                // The gap is measured at the outer edge of the line, where it is widest.
                const double half = gaps[i] / (radius + line / 2) / 2;
                const double start = static_cast<double>(i) * step + half;
                const double end =
                    static_cast<double>(i + 1) * step - gaps[(i + 1) % gaps.size()] / (radius + line / 2) / 2;
                cairo_new_sub_path(cr);
                cairo_arc(cr, cx, cy, radius, start, end);
                cairo_stroke(cr);
            }
        };
    }

    static Draw Box(double x, double y, double width, double height, double line) {
        return [=](cairo_t* cr) {
            cairo_set_line_width(cr, line);
            cairo_rectangle(cr, x, y, width, height);
            cairo_stroke(cr);
        };
    }

    // A line of round dots `spacing` apart from centre to centre.
    static Draw Dots(double x0, double y0, double x1, double y1, double diameter, double spacing) {
        return [=](cairo_t* cr) {
            const double length = std::hypot(x1 - x0, y1 - y0);
            const int count = static_cast<int>(length / spacing);
            for (int i = 0; i <= count; ++i) {
                const double t = count == 0 ? 0 : static_cast<double>(i) / count;
                cairo_new_sub_path(cr);
                cairo_arc(cr, x0 + t * (x1 - x0), y0 + t * (y1 - y0), diameter / 2, 0, 2 * M_PI);
            }
            cairo_fill(cr);
        };
    }

    static Draw Line(double x0, double y0, double x1, double y1, double width) {
        return [=](cairo_t* cr) {
            cairo_set_line_width(cr, width);
            cairo_move_to(cr, x0, y0);
            cairo_line_to(cr, x1, y1);
            cairo_stroke(cr);
        };
    }

    static Draw Text(double x, double y, double size, std::string text) {
        return [=](cairo_t* cr) {
            cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
            cairo_set_font_size(cr, size);
            cairo_move_to(cr, x, y);
            cairo_show_text(cr, text.c_str());
        };
    }

    // Paper brightening from `left` to `right` across the page, with seeded noise of +-`noise`,
    // and lines in `ink` grey instead of black.
    static Draw ScanPaper(int left, int right, int noise, double ink, Draw lines) {
        return [=](cairo_t* cr) {
            std::mt19937 random(7);
            std::uniform_int_distribution<int> jitter(-noise, noise);
            FillGrey(cr, [&](int x, int width) { return left + (right - left) * x / width + jitter(random); });
            cairo_set_source_rgb(cr, ink, ink, ink);
            lines(cr);
        };
    }

    // Grain like a photograph's: every pixel the mean of three random brightnesses.
    static Draw Grain() {
        return [=](cairo_t* cr) {
            std::mt19937 random(11);
            std::uniform_int_distribution<int> level(0, 255);
            FillGrey(cr, [&](int, int) { return (level(random) + level(random) + level(random)) / 3; });
        };
    }

    static Draw All(std::vector<Draw> parts) {
        return [=](cairo_t* cr) {
            for (const Draw& part : parts) part(cr);
        };
    }

private:
    // Sets every pixel of the page, row by row, to brightness(x, page width).
    static void FillGrey(cairo_t* cr, const std::function<int(int, int)>& brightness) {
        cairo_surface_t* target = cairo_get_target(cr);
        cairo_surface_flush(target);
        unsigned char* data = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);
        const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto value = static_cast<std::uint32_t>(std::clamp(brightness(x, width), 0, 255));
                reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] =
                    0xFF000000u | value * 0x010101u;
            }
        cairo_surface_mark_dirty(target);
    }

    static cairo_surface_t* Paint(int width, int height, const Draw& draw, bool transparent) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        if (!transparent) {
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_paint(cr);
        }
        cairo_set_source_rgb(cr, 0, 0, 0);
        draw(cr);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        return surface;
    }
};

}  // namespace hueleaf::testing
