#pragma once
#include <cstdint>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/CairoSurface.h"

struct _TTF_Font;

namespace hueleaf {

// Turns label text into alpha masks with SDL2_ttf, at the pixel size the screen needs, so the
// glyphs are never rescaled. Masks are cached (least recently used first out): a label that does
// not change is rasterised once.
class TextRasterizer {
public:
    struct Request {
        std::string text;
        int pixelSize = 40;      // line height in frame pixels
        bool bold = false;
        int wrapWidth = 0;       // frame pixels; 0 breaks lines only at '\n'
        float alignX = 0.5f;     // how lines of different widths line up: 0 left, 0.5 centre, 1 right
        friend bool operator==(const Request&, const Request&) = default;
    };

    explicit TextRasterizer(std::size_t budgetBytes = 16u << 20);
    ~TextRasterizer();
    TextRasterizer(const TextRasterizer&) = delete;
    TextRasterizer& operator=(const TextRasterizer&) = delete;

    // The mask (CAIRO_FORMAT_A8) of the text; none for text with no visible glyph box (empty) or
    // when no font can be found (reported once).
    [[nodiscard]] std::shared_ptr<const CairoSurface> Rasterize(const Request& request);
    [[nodiscard]] std::size_t CachedBytes() const { return _bytes; }

private:
    struct RequestHash {
        std::size_t operator()(const Request& r) const;
    };
    struct Entry {
        Request request;
        std::shared_ptr<const CairoSurface> mask;
    };
    struct FontDeleter {
        void operator()(_TTF_Font* font) const;
    };
    using FontHandle = std::unique_ptr<_TTF_Font, FontDeleter>;

    [[nodiscard]] _TTF_Font* Font(int pixelSize, bool bold);
    [[nodiscard]] std::shared_ptr<const CairoSurface> Render(const Request& request);
    void Evict();

    std::size_t _budget;
    std::size_t _bytes = 0;
    std::list<Entry> _entries;  // most recent first
    std::unordered_map<Request, std::list<Entry>::iterator, RequestHash> _index;
    std::map<std::pair<int, bool>, FontHandle> _fonts;
    std::map<bool, std::filesystem::path> _fontFiles;
    bool _ttfReady = false;
    bool _reportedMissingFont = false;
};

}  // namespace hueleaf
