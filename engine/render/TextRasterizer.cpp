/*
 * Renders text through SDL_ttf and keeps the resulting masks in a byte-bounded cache. Rasterize
 * answers from _index or calls Render, which gets its face from Font; new masks go to the front of
 * _entries and Evict trims the back. _index holds iterators into _entries, so the two must change
 * together. Failures aren't cached, so such a request is tried again each time.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <functional>

#include "engine/render/FontLocator.h"
#include "engine/render/RenderLog.h"

namespace hueleaf {

namespace {
// Bounds the open faces: every distinct pixel size is its own face.
constexpr std::size_t kMaxOpenFonts = 24;
}  // namespace

std::size_t TextRasterizer::RequestHash::operator()(const Request& r) const {
    std::size_t h = std::hash<std::string>{}(r.text);
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(static_cast<std::size_t>(r.pixelSize));
    mix(static_cast<std::size_t>(r.bold));
    mix(static_cast<std::size_t>(r.wrapWidth));
    mix(std::hash<float>{}(r.alignX));
    return h;
}

void TextRasterizer::FontDeleter::operator()(_TTF_Font* font) const { TTF_CloseFont(font); }

TextRasterizer::TextRasterizer(std::size_t budgetBytes) : _budget(budgetBytes) {
    _ttfReady = TTF_Init() == 0;
    if (!_ttfReady) RenderLog::Error(std::string("Text cannot be drawn: SDL_ttf did not start: ") + TTF_GetError());
}

TextRasterizer::~TextRasterizer() {
    // Faces must be closed before TTF_Quit; left to the member destructors, they would be closed
    // after it.
    _fonts.clear();
    if (_ttfReady) TTF_Quit();
}

std::shared_ptr<const CairoSurface> TextRasterizer::Rasterize(const Request& request) {
    if (request.text.empty() || request.pixelSize <= 0) return nullptr;
    if (auto found = _index.find(request); found != _index.end()) {
        // splice relinks the node without copying, so the iterator stored in _index stays valid.
        _entries.splice(_entries.begin(), _entries, found->second);
        return found->second->mask;
    }
    std::shared_ptr<const CairoSurface> mask = Render(request);
    if (!mask) return nullptr;
    _entries.push_front({request, mask});
    _index.emplace(request, _entries.begin());
    _bytes += mask->ByteSize();
    Evict();
    return mask;
}

// With a budget of 100 bytes, a 60-byte mask followed by a 50-byte one makes 110, so the 60 goes.
// Callers still holding a dropped mask keep it alive through their shared_ptr.
void TextRasterizer::Evict() {
    // Keep the newest entry even when it alone is over budget: it is about to be drawn.
    while (_bytes > _budget && _entries.size() > 1) {
        _bytes -= _entries.back().mask->ByteSize();
        // The index entry goes first, as its key is read from the list entry about to be popped.
        _index.erase(_entries.back().request);
        _entries.pop_back();
    }
}

// The face stays owned by _fonts and a later call may close it, so use the pointer before asking
// for another.
_TTF_Font* TextRasterizer::Font(int pixelSize, bool bold) {
    if (!_ttfReady) return nullptr;
    const auto key = std::make_pair(pixelSize, bold);
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second.get();
    if (!_fontFiles.count(bold)) {
        std::string error;
        auto file = FontLocator::Find(bold, error);
        if (!file) {
            // The flag is shared by both weights and by the failed open below, so at most one
            // message is logged.
            if (!_reportedMissingFont) RenderLog::Error(error);
            _reportedMissingFont = true;
            return nullptr;
        }
        _fontFiles[bold] = *file;
    }
    if (_fonts.size() >= kMaxOpenFonts) _fonts.clear();
    TTF_Font* font = TTF_OpenFont(_fontFiles[bold].c_str(), pixelSize);
    if (font == nullptr) {
        if (!_reportedMissingFont)
            RenderLog::Error("Cannot open the font " + _fontFiles[bold].string() + ": " + TTF_GetError());
        _reportedMissingFont = true;
        return nullptr;
    }
    _fonts.emplace(key, FontHandle(font));
    return font;
}

std::shared_ptr<const CairoSurface> TextRasterizer::Render(const Request& request) {
    TTF_Font* font = Font(request.pixelSize, request.bold);
    if (font == nullptr) return nullptr;
    // Snaps to three alignments: 0.2 is left, 0.25 to 0.75 centre, 0.8 right.
    const int align = request.alignX < 0.25f ? TTF_WRAPPED_ALIGN_LEFT
                      : request.alignX > 0.75f ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_CENTER;
    // Alignment is state of the cached face, which other requests share, so it is set before every
    // render.
    TTF_SetFontWrappedAlign(font, align);
    const SDL_Color white{255, 255, 255, 255};
    // A negative wrapWidth is clamped to 0, since the cast to Uint32 would turn it into a huge
    // width.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(font, request.text.c_str(), white,
                                                           static_cast<Uint32>(std::max(0, request.wrapWidth)));
    if (rendered == nullptr) return nullptr;  // e.g. text of zero width
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (argb == nullptr) return nullptr;
    auto mask = std::make_shared<CairoSurface>(CAIRO_FORMAT_A8, argb->w, argb->h);
    if (!mask->Valid()) {
        SDL_FreeSurface(argb);
        return nullptr;
    }
    cairo_surface_flush(mask->Get());
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const auto* in = static_cast<const Uint32*>(argb->pixels) + static_cast<std::size_t>(y) * (argb->pitch / 4);
        unsigned char* out = mask->Data() + static_cast<std::size_t>(y) * mask->Stride();
        for (int x = 0; x < argb->w; ++x) out[x] = static_cast<unsigned char>(in[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // Cairo can't see direct writes through Data(), so it must be told the pixels changed.
    cairo_surface_mark_dirty(mask->Get());
    return mask;
}

}  // namespace hueleaf
