#pragma once
#include <cairo.h>
#include <jpeglib.h>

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

    // A grey page as a JPEG file's bytes.
    static std::string Jpeg(const GreyImage& image, int quality = 85) {
        jpeg_compress_struct info{};
        jpeg_error_mgr errors{};
        info.err = jpeg_std_error(&errors);
        jpeg_create_compress(&info);
        unsigned char* buffer = nullptr;
        unsigned long size = 0;
        jpeg_mem_dest(&info, &buffer, &size);
        info.image_width = static_cast<JDIMENSION>(image.Width);
        info.image_height = static_cast<JDIMENSION>(image.Height);
        info.input_components = 1;
        info.in_color_space = JCS_GRAYSCALE;
        jpeg_set_defaults(&info);
        jpeg_set_quality(&info, quality, TRUE);
        jpeg_start_compress(&info, TRUE);
        while (info.next_scanline < info.image_height) {
            JSAMPROW row =
                const_cast<JSAMPROW>(image.Pixels.data() + static_cast<std::size_t>(info.next_scanline) * image.Width);
            jpeg_write_scanlines(&info, &row, 1);
        }
        jpeg_finish_compress(&info);
        jpeg_destroy_compress(&info);
        std::string bytes(reinterpret_cast<const char*>(buffer), size);
        std::free(buffer);
        return bytes;
    }

    // The page as a scanner gives it: turned by `degrees` about its centre, blurred, on grey paper
    // darker at one corner, with seeded grain of +-`grain`, as a JPEG of quality 70.
    static std::string Scanned(int width, int height, const Draw& draw, double degrees, int grain) {
        cairo_surface_t* clean = Paint(width, height, draw, false);
        const Draw scan = [=](cairo_t* cr) {
            cairo_save(cr);
            cairo_translate(cr, width / 2.0, height / 2.0);
            cairo_rotate(cr, degrees * M_PI / 180);
            cairo_translate(cr, -width / 2.0, -height / 2.0);
            cairo_set_source_surface(cr, clean, 0, 0);
            cairo_paint(cr);
            cairo_restore(cr);
        };
        GreyImage page = Grey(width, height, scan);
        cairo_surface_destroy(clean);
        std::mt19937 random(5);
        std::uniform_int_distribution<int> jitter(-grain, grain);
        GreyImage blurred = page;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                int sum = 0;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        sum += page.At(std::clamp(x + dx, 0, width - 1), std::clamp(y + dy, 0, height - 1));
                // Paper from 0.78 of white at the top left to 0.95 at the bottom right.
                const double paper = 0.78 + 0.17 * (x + y) / static_cast<double>(width + height);
                blurred.Pixels[static_cast<std::size_t>(y) * width + x] =
                    static_cast<std::uint8_t>(std::clamp(static_cast<int>(sum / 9 * paper) + jitter(random), 0, 255));
            }
        return Jpeg(blurred, 70);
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
            FillGrey(cr, [&](int x, int, int width) { return left + (right - left) * x / width + jitter(random); });
            cairo_set_source_rgb(cr, ink, ink, ink);
            lines(cr);
        };
    }

    // Grain like a photograph's: every pixel the mean of three random brightnesses.
    static Draw Grain() {
        return [=](cairo_t* cr) {
            std::mt19937 random(11);
            std::uniform_int_distribution<int> level(0, 255);
            FillGrey(cr, [&](int, int, int) { return (level(random) + level(random) + level(random)) / 3; });
        };
    }

    // Value noise: brightness smoothly between random levels on a grid `cell` pixels apart.
    static Draw ValueNoise(int cell) {
        return [=](cairo_t* cr) {
            std::mt19937 random(3);
            std::uniform_int_distribution<int> level(0, 255);
            std::vector<int> grid(64 * 64);
            for (int& value : grid) value = level(random);
            FillGrey(cr, [&](int x, int y, int) {
                const double gx = static_cast<double>(x) / cell, gy = static_cast<double>(y) / cell;
                const int ix = static_cast<int>(gx) % 63, iy = static_cast<int>(gy) % 63;
                const double fx = gx - std::floor(gx), fy = gy - std::floor(gy);
                const auto at = [&](int cx, int cy) { return grid[static_cast<std::size_t>(cy) * 64 + cx]; };
                const double top = at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx;
                const double bottom = at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx;
                return static_cast<int>(top * (1 - fy) + bottom * fy);
            });
        };
    }

    // Like a photo: a sky darkening to the ground, a dozen shaded round shapes with soft edges in
    // front of it, and sensor grain of +-`grain`; seeded, so it is the same each time.
    static Draw PhotoLike(unsigned seed, int grain) {
        return [=](cairo_t* cr) {
            std::mt19937 random(seed);
            std::uniform_real_distribution<double> unit(0, 1);
            struct Shape {
                double X, Y, Radius, Level;
            };
            std::vector<Shape> shapes;
            for (int i = 0; i < 12; ++i)
                shapes.push_back({unit(random), unit(random), 0.06 + 0.14 * unit(random), 30 + 200 * unit(random)});
            std::uniform_int_distribution<int> jitter(-grain, grain);
            const int height = cairo_image_surface_get_height(cairo_get_target(cr));
            FillGrey(cr, [&](int x, int y, int width) {
                const double u = static_cast<double>(x) / width, v = static_cast<double>(y) / height;
                double value = 210 - 120 * v;
                for (const Shape& shape : shapes) {
                    const double d = std::hypot(u - shape.X, (v - shape.Y) * height / width) / shape.Radius;
                    // Lit from the top left, fading into the scene over the last tenth of its radius.
                    const double lit = shape.Level + 40 * ((shape.X - u) + (shape.Y - v)) / shape.Radius;
                    const double cover = std::clamp((1 - d) * 10, 0.0, 1.0);
                    value = value * (1 - cover) + lit * cover;
                }
                return static_cast<int>(value) + jitter(random);
            });
        };
    }

    // A grid of `columns` x `rows` cells `cell` pixels square from (x, y), in lines `line` wide.
    static Draw Grid(double x, double y, int columns, int rows, double cell, double line) {
        return [=](cairo_t* cr) {
            cairo_set_line_width(cr, line);
            for (int c = 0; c <= columns; ++c) {
                cairo_move_to(cr, x + c * cell, y);
                cairo_line_to(cr, x + c * cell, y + rows * cell);
            }
            for (int r = 0; r <= rows; ++r) {
                cairo_move_to(cr, x, y + r * cell);
                cairo_line_to(cr, x + columns * cell, y + r * cell);
            }
            cairo_stroke(cr);
        };
    }

    static Draw All(std::vector<Draw> parts) {
        return [=](cairo_t* cr) {
            for (const Draw& part : parts) part(cr);
        };
    }

private:
    // Sets every pixel of the page, row by row, to brightness(x, y, page width).
    static void FillGrey(cairo_t* cr, const std::function<int(int, int, int)>& brightness) {
        cairo_surface_t* target = cairo_get_target(cr);
        cairo_surface_flush(target);
        unsigned char* data = cairo_image_surface_get_data(target);
        const int stride = cairo_image_surface_get_stride(target);
        const int width = cairo_image_surface_get_width(target), height = cairo_image_surface_get_height(target);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const auto value = static_cast<std::uint32_t>(std::clamp(brightness(x, y, width), 0, 255));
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
