/*
 * Turns the bytes of a picture file into one 8-bit grey page on white paper. KindOf picks the
 * format from the content, and the matching decoder checks the size before it allocates pixels and
 * reports a bad file as a LineArtError. Decoded PNG and JPEG pages then go through FitRaster to
 * reach the wanted size, while an SVG has its size worked out first and is drawn straight at it.
 * DecodeFullSize uses the same decoders without the fitting. With HUELEAF_LINEART_PNG_ONLY
 * defined, JPEG and SVG are still recognised, but only to be refused with their own message.
 */
#include "game/linework/LineArtDecoder.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include <cairo.h>
#include <png.h>
#ifndef HUELEAF_LINEART_PNG_ONLY
#include <jpeglib.h>
#include <librsvg/rsvg.h>
#endif

#include "game/linework/GreyResampler.h"
#include "game/linework/LineArtError.h"

namespace hueleaf {

namespace {

constexpr const char* kDamaged = "the file is damaged or cut short";

// The file's format, not to be confused with LineArtError::Kind, the reason for a refusal.
enum class Kind { Png, Jpeg, Svg, Unknown };

// Goes by content alone; the file's name plays no part. Empty input falls through every test to
// Unknown.
Kind KindOf(const std::string& bytes) {
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length is tested first, so a file shorter than the signature is never read past its end.
    if (bytes.size() >= sizeof kPng && std::memcmp(bytes.data(), kPng, sizeof kPng) == 0) return Kind::Png;
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return Kind::Jpeg;
    // An SVG is XML text whose first element is <svg>, after any declaration or comment.
    const std::string head = bytes.substr(0, 4096);
    // Skips white space and the three bytes of a UTF-8 byte order mark, which may stand before the
    // first tag.
    const std::size_t first = head.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    // A loose test: the tag may stand anywhere in the first 4096 bytes, and a longer preamble
    // makes the file Unknown. Whether it is well formed is left to the parser in LoadSvg.
    if (first != std::string::npos && head[first] == '<' && head.find("<svg") != std::string::npos) return Kind::Svg;
    return Kind::Unknown;
}

// A zero side counts as damage, a side over kMaxSide as too big; exactly 8192 still passes.
void CheckSide(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0) throw LineArtError(LineArtError::Kind::Damaged, kDamaged);
    if (width > LineArtDecoder::kMaxSide || height > LineArtDecoder::kMaxSide)
        throw LineArtError(LineArtError::Kind::TooBig, "the image is " + std::to_string(width) + " x " +
                                                           std::to_string(height) + " pixels; at most " +
                                                           std::to_string(LineArtDecoder::kMaxSide) +
                                                           " pixels on a side can be imported (scale it down first)");
}

// Frees libpng's reading state however the decode ends.
struct PngReading {
    // libpng's simplified reader wants the structure zeroed, with only the version filled in,
    // before reading begins.
    png_image Image{};
    PngReading() { Image.version = PNG_IMAGE_VERSION; }
    // A copy would share libpng's state, and both destructors would free it.
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
    ~PngReading() { png_image_free(&Image); }
};

GreyImage DecodePng(const std::string& bytes) {
    PngReading reading;
    png_image& image = reading.Image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw LineArtError(LineArtError::Kind::Damaged, kDamaged);
    // Only the header has been read here, so an outsized image is refused before memory is set
    // aside for its pixels.
    CheckSide(image.width, image.height);
    // Two bytes a pixel, grey then alpha. PNG_IMAGE_SIZE works from the format, so this must come
    // before the buffer is sized.
    image.format = PNG_FORMAT_GA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        throw LineArtError(LineArtError::Kind::Damaged, kDamaged);
    GreyImage grey{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    grey.Pixels.resize(static_cast<std::size_t>(grey.Width) * grey.Height);
    // Over white paper: a transparent pixel is paper whatever colour it keeps.
    for (std::size_t i = 0; i < grey.Pixels.size(); ++i) {
        const int value = pixels[2 * i], alpha = pixels[2 * i + 1];
        // The two weights add up to 255, and the 127 rounds to nearest. Black at alpha 128 gives
        // (0 + 255 * 127 + 127) / 255 = 127; alpha 0 gives 255 for any value.
        grey.Pixels[i] = static_cast<std::uint8_t>((value * alpha + 255 * (255 - alpha) + 127) / 255);
    }
    return grey;
}

#ifndef HUELEAF_LINEART_PNG_ONLY
// Manager must stay the first member: libjpeg hands the callbacks only a pointer to it, which they
// cast back to the whole structure.
struct JpegFailure {
    jpeg_error_mgr Manager;
    std::jmp_buf Jump;
    bool Warned = false;
};

// libjpeg does not expect error_exit to return. The jump lands at the setjmp in DecodeJpeg, which
// throws from there, so no exception has to cross the C library.
void JpegExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegFailure*>(info->err)->Jump, 1); }

// A warning means damaged data (a cut-short file is "premature end of data"): refused, not shown
// half grey.
void JpegMessage(j_common_ptr info, int level) {
    // Negative levels are warnings, the others trace messages, which are dropped. Decoding carries
    // on; DecodeJpeg looks at the flag once it is done.
    if (level < 0) reinterpret_cast<JpegFailure*>(info->err)->Warned = true;
}

// Decodes at the smallest of libjpeg's reductions (1/2, 1/4, 1/8) that still gives `atLeast`
// pixels on the longer side; 0 decodes at full size. `sourceSide`, when given, gets the longer
// side of the full-size image.
GreyImage DecodeJpeg(const std::string& bytes, int atLeast, int* sourceSide) {
    jpeg_decompress_struct info{};
    JpegFailure failure{};
    // Fills in the default callbacks, so the two replacements below must come after it. All of
    // this precedes jpeg_create_decompress, which can already report an error.
    info.err = jpeg_std_error(&failure.Manager);
    failure.Manager.error_exit = JpegExit;
    failure.Manager.emit_message = JpegMessage;
    GreyImage grey;
    // Zero on the first pass; JpegExit brings control back here with 1. It must be set before the
    // first libjpeg call that can fail.
    if (setjmp(failure.Jump)) {
        jpeg_destroy_decompress(&info);
        throw LineArtError(LineArtError::Kind::Damaged, kDamaged);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The same test as in CheckSide, so that call always throws here. The decoder has no
    // destructor and is released first, which is why the sides are copied out beforehand.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > LineArtDecoder::kMaxSide ||
        info.image_height > LineArtDecoder::kMaxSide) {
        const std::uint32_t width = info.image_width, height = info.image_height;
        jpeg_destroy_decompress(&info);
        CheckSide(width, height);
    }
    // Set between reading the header, which fills in defaults, and starting the decode, which acts
    // on the settings.
    info.out_color_space = JCS_GRAYSCALE;
    const unsigned longer = std::max(info.image_width, info.image_height);
    // Taken before any reduction, so the caller learns the file's real size even when fewer pixels
    // are decoded.
    if (sourceSide) *sourceSide = static_cast<int>(longer);
    info.scale_num = 1;
    info.scale_denom = 1;
    // For a longer side of 5000 and atLeast 2048, 5000 / 2 = 2500 is enough but 5000 / 4 = 1250 is
    // not, so it decodes at 1/2.
    while (atLeast > 0 && info.scale_denom < 8 && longer / (info.scale_denom * 2) >= static_cast<unsigned>(atLeast))
        info.scale_denom *= 2;
    jpeg_start_decompress(&info);
    // The output size is known only once decompression has started, and already includes the
    // reduction.
    grey.Width = static_cast<int>(info.output_width);
    grey.Height = static_cast<int>(info.output_height);
    grey.Pixels.resize(static_cast<std::size_t>(grey.Width) * grey.Height);
    // jpeg_read_scanlines moves output_scanline on, which ends the loop. Grey output is one byte a
    // pixel, so rows go straight into their final place.
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = grey.Pixels.data() + static_cast<std::size_t>(info.output_scanline) * grey.Width;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Tested after the decoder is destroyed, since throwing earlier would leak it.
    if (failure.Warned) throw LineArtError(LineArtError::Kind::Damaged, kDamaged);
    return grey;
}

using Handle = std::unique_ptr<RsvgHandle, void (*)(gpointer)>;
using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
using Context = std::unique_ptr<cairo_t, void (*)(cairo_t*)>;

// Entity declarations are how an SVG reaches for another file (XXE) or grows without end
// (billion laughs); line art needs none, so a file declaring any is refused unread.
void RefuseEntities(const std::string& bytes) {
    // Searches the whole text, so even a mention inside a comment is refused.
    if (bytes.find("<!ENTITY") != std::string::npos)
        throw LineArtError(LineArtError::Kind::Damaged,
                           "the SVG declares entities (<!ENTITY ...>), which can point at other files or expand "
                           "without end; this game reads SVG files without them");
}

// The XML parser's own words are kept for the log of the refusal; the depth limit gets plain ones.
std::string SvgReadProblem(std::string parser) {
    // "XML parse error: Error domain 1 code 1 on line 1 column 834 of data: Excessive depth ..."
    const std::size_t said = parser.find("of data: ");
    // 9 is the length of "of data: ", so only the parser's reason after it remains; without that
    // phrase the text is kept whole.
    if (said != std::string::npos) parser.erase(0, said + 9);
    while (!parser.empty() && std::isspace(static_cast<unsigned char>(parser.back()))) parser.pop_back();
    if (parser.find("depth") != std::string::npos || parser.find("Depth") != std::string::npos)
        return "the SVG nests its elements deeper than an XML reader follows (" + parser + ")";
    if (parser.empty()) return "the SVG drawing cannot be read: " + std::string(kDamaged);
    return "the SVG drawing cannot be read (" + parser + ")";
}

Handle LoadSvg(const std::string& bytes) {
    RefuseEntities(bytes);
    GError* error = nullptr;
    // From memory, without a base file: a reference to another file or address has nothing to
    // resolve against, so it is never opened.
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error);
    std::string parser;
    // The message is copied before its GError is freed, because the refusal below still needs it.
    if (error) {
        parser = error->message;
        g_error_free(error);
    }
    if (!handle) throw LineArtError(LineArtError::Kind::Damaged, SvgReadProblem(parser));
    return Handle(handle, g_object_unref);
}

// The drawing's own size, 1 to a million pixels a side; a drawing that gives none is taken as a
// square.
void SvgSize(RsvgHandle* handle, double& width, double& height) {
    // Sizes from the file are anything at all: only a sane one is taken.
    const auto sane = [](double side) { return side >= 1 && side <= 1e6; };
    // Tries the intrinsic size, then the view box, then 1000 x 1000. Both sides come from the same
    // source, so the proportions are never mixed; a NaN side fails both comparisons and is turned
    // down too.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || !sane(width) || !sane(height)) {
        gboolean hasViewBox = FALSE;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        const bool boxed = hasViewBox && sane(viewBox.width) && sane(viewBox.height);
        width = boxed ? viewBox.width : 1000;
        height = boxed ? viewBox.height : 1000;
    }
}

GreyImage RenderSvg(RsvgHandle* handle, int width, int height) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height), cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), cairo_destroy);
    // The drawing goes over white, so its uncovered parts become paper, as transparent pixels do
    // in DecodePng.
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr.get(), &viewport, &error);
    if (error) g_error_free(error);
    // Cairo keeps a failure, such as a surface it could not create, as a status instead of
    // returning it, so it is checked here before the pixels are touched.
    if (!drawn || cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw LineArtError(LineArtError::Kind::Damaged, "the SVG drawing cannot be drawn");
    // Cairo must finish any pending drawing before its pixel memory is read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows may be padded, so they are stepped by the stride and not by the width.
    const int stride = cairo_image_surface_get_stride(surface.get());
    GreyImage grey{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Each pixel is one 32-bit number in the machine's byte order, with red in bits 16 to
            // 23; reading it whole makes the shifts right on any machine.
            const std::uint32_t p = row[x];
            grey.Pixels[static_cast<std::size_t>(y) * width + x] =
                static_cast<std::uint8_t>((((p >> 16) & 0xFF) * 54 + ((p >> 8) & 0xFF) * 183 + (p & 0xFF) * 19) >> 8);
        }
    }
    return grey;
}
#endif

// The longer side becomes `fit` and the other keeps the proportion: 3000 x 1000 at 2048 gives 2048
// x 683. A very thin picture would round to 0, so each side is at least 1.
void FittedSize(double width, double height, int fit, int& outWidth, int& outHeight) {
    const double scale = fit / std::max(width, height);
    outWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
    outHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
}

// `sourceSide` is passed in because a JPEG may already be reduced, so the image's own size need
// not be the file's.
LineArtDecoder::Fitted FitRaster(const GreyImage& image, int fit, int sourceSide) {
    int width = 0, height = 0;
    FittedSize(image.Width, image.Height, fit, width, height);
    return {GreyResampler::Resize(image, width, height), sourceSide};
}

[[noreturn]] void NotAnImage() {
    throw LineArtError(LineArtError::Kind::NotAnImage,
                       "not an image this game can read: choose a PNG, JPEG or SVG file");
}

#ifdef HUELEAF_LINEART_PNG_ONLY
// This flavour's libraries read no JPEG or SVG.
[[noreturn]] void PngOnly() {
    throw LineArtError(LineArtError::Kind::NotAnImage,
                       "this version of the game reads PNG line art only: save the page as a PNG and try again");
}
#endif

}  // namespace

std::string LineArtDecoder::ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    // With an error code the test does not throw; a missing file or a folder simply comes out
    // false.
    if (!std::filesystem::is_regular_file(file, error))
        throw LineArtError(LineArtError::Kind::Unreadable, "the file cannot be opened");
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) throw LineArtError(LineArtError::Kind::Unreadable, "the file cannot be opened");
    // Checked before the buffer of that size is allocated.
    if (size > kMaxFileBytes)
        throw LineArtError(LineArtError::Kind::TooBig,
                           "the file is larger than 64 MB; save the picture smaller and import it again");
    std::ifstream stream(file, std::ios::binary);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    // A file that yields fewer bytes than its size promised fails here. An empty file reads
    // successfully and is later refused by KindOf's Unknown.
    if (!stream || !stream.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw LineArtError(LineArtError::Kind::Unreadable, "the file cannot be read");
    return bytes;
}

LineArtDecoder::Fitted LineArtDecoder::Decode(const std::filesystem::path& file, int fit) {
    return DecodeBytes(ReadFile(file), fit);
}

LineArtDecoder::Fitted LineArtDecoder::DecodeBytes(const std::string& bytes, int fit) {
    switch (KindOf(bytes)) {
    case Kind::Png: {
        const GreyImage image = DecodePng(bytes);
        return FitRaster(image, fit, std::max(image.Width, image.Height));
    }
#ifdef HUELEAF_LINEART_PNG_ONLY
    case Kind::Jpeg:
    case Kind::Svg:
        PngOnly();
#else
    case Kind::Jpeg: {
        int side = 0;
        // With `fit` as the least size, the reduction never goes below the page's size, so it
        // costs no pixels that FitRaster would need.
        const GreyImage image = DecodeJpeg(bytes, fit, &side);
        return FitRaster(image, fit, side);
    }
    case Kind::Svg: {
        const Handle handle = LoadSvg(bytes);
        double width = 0, height = 0;
        SvgSize(handle.get(), width, height);
        int outWidth = 0, outHeight = 0;
        FittedSize(width, height, fit, outWidth, outHeight);
        // Drawn at the page's size, the page is its raster: gaps are judged on it as on any image
        // of that size, never blown up from the drawing's nominal size.
        return {RenderSvg(handle.get(), outWidth, outHeight), std::max(outWidth, outHeight)};
    }
#endif
    case Kind::Unknown:
        break;
    }
    // Reached only for Unknown, as the other cases return or throw; being noreturn, it needs no
    // return value after it.
    NotAnImage();
}

GreyImage LineArtDecoder::DecodeFullSize(const std::string& bytes) {
    switch (KindOf(bytes)) {
    case Kind::Png:
        return DecodePng(bytes);
#ifdef HUELEAF_LINEART_PNG_ONLY
    case Kind::Jpeg:
    case Kind::Svg:
        PngOnly();
#else
    case Kind::Jpeg:
        // 0 turns the reduction off, and the source side is not needed.
        return DecodeJpeg(bytes, 0, nullptr);
    case Kind::Svg: {
        const Handle handle = LoadSvg(bytes);
        double width = 0, height = 0;
        SvgSize(handle.get(), width, height);
        // An oversized drawing is held to kMaxSide here instead of being refused. SvgSize caps
        // sides at a million, so the rounded value fits an int.
        return RenderSvg(handle.get(), std::clamp(static_cast<int>(std::lround(width)), 1, kMaxSide),
                         std::clamp(static_cast<int>(std::lround(height)), 1, kMaxSide));
    }
#endif
    case Kind::Unknown:
        break;
    }
    NotAnImage();
}

}  // namespace hueleaf
