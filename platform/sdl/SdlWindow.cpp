/*
 * Owns one SDL window with its renderer and shows frames composited on the CPU through a single
 * streaming texture. Open builds everything or nothing: a failure releases what was made before it
 * and leaves the reason in the error text. Present first matches the texture to the frame's size,
 * then uploads the whole frame or just the changed rectangles, and draws the texture over the full
 * output. The repaint flag ties this together: a new texture or an outside request sets it, and
 * showing a frame or TakeRepaint clears it.
 */
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <cairo.h>

#include <cstdint>

#include <algorithm>
#include <cstring>

#include "engine/ui/Screen.h"

namespace hueleaf {

namespace {

constexpr const char* kUseHeadless = "Run it with --headless (and --script FILE) to play without a window.";

// With no real display SDL settles for a driver that shows nothing; a window there would run
// unseen forever. Those count as "no display" unless someone chose them on purpose.
bool ShowsNothing(const char* driver) {
    if (driver == nullptr) return true;
    // A driver named in the environment is accepted even if it shows nothing; an empty value
    // counts as not set.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    if (chosen != nullptr && *chosen != '\0') return false;
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

// Divides each colour by alpha, adding half of alpha first so that the result rounds to nearest:
// with alpha 128 a stored 64 becomes (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero and
// 255 changes nothing, so both return early. A colour must not exceed its alpha, as premultiplied
// ones do not, or the result would spill into the next channel.
std::uint32_t Unpremultiplied(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24;
    if (alpha == 0 || alpha == 255) return argb;
    const auto channel = [&](int shift) { return ((((argb >> shift) & 0xFFu) * 255u + alpha / 2) / alpha) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, int width, int height, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("No display to open the game's window on (") + SDL_GetError() + "). " + kUseHeadless;
        return nullptr;
    }
    if (ShowsNothing(SDL_GetCurrentVideoDriver())) {
        error = std::string("No display to open the game's window on (no X11 or Wayland display is set). ") +
                kUseHeadless;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Never smaller than the size whose smallest text is still legible.
    width = std::max(width, Screen::kMinimumWindowWidth);
    height = std::max(height, Screen::kMinimumWindowHeight);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        // SDL's error text is read before the cleanup below, whose calls could replace it.
        error = std::string("Cannot open the game's window (") + SDL_GetError() + "). " + kUseHeadless;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The sizes above limit only the opening; this holds the user's own resizing to the same
    // minimum.
    SDL_SetWindowMinimumSize(window, Screen::kMinimumWindowWidth, Screen::kMinimumWindowHeight);
    // The frame is composited on the CPU; any renderer that can show a texture will do.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    // Software rendering is the last resort when SDL finds no renderer by its own choice.
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        error = std::string("Cannot draw into the game's window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, out of reach of std::make_unique. From here the object owns both
    // handles and the video subsystem's start.
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : _window(window), _renderer(renderer) {}

// Undoes Open in reverse: the texture belongs to the renderer and the renderer draws into the
// window, so each goes before what it depends on.
SdlWindow::~SdlWindow() {
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    SDL_DestroyRenderer(_renderer);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::Show() { SDL_ShowWindow(_window); }

void SdlWindow::SetIcon(const std::filesystem::path& pngFile) {
    // Cairo returns a surface even when loading fails, so the status is what tells, and the
    // surface is destroyed on both paths. Other formats are turned away because the loop below
    // reads ARGB32 pixels.
    cairo_surface_t* image = cairo_image_surface_create_from_png(pngFile.c_str());
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS || cairo_image_surface_get_format(image) != CAIRO_FORMAT_ARGB32) {
        cairo_surface_destroy(image);
        return;
    }
    cairo_surface_flush(image);
    const int width = cairo_image_surface_get_width(image);
    const int height = cairo_image_surface_get_height(image);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (icon != nullptr) {
        // Cairo keeps colours premultiplied by alpha; the icon wants them straight.
        const unsigned char* from = cairo_image_surface_get_data(image);
        const int stride = cairo_image_surface_get_stride(image);
        // Rows advance by each surface's own stride in bytes, which may be larger than width * 4.
        for (int y = 0; y < height; ++y) {
            const auto* in = reinterpret_cast<const std::uint32_t*>(from + y * stride);
            auto* out = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch);
            for (int x = 0; x < width; ++x) out[x] = Unpremultiplied(in[x]);
        }
        SDL_SetWindowIcon(_window, icon);
        // SDL keeps its own copy of the icon, so this one can go.
        SDL_FreeSurface(icon);
    }
    cairo_surface_destroy(image);
}

WindowPlacement::Bounds SdlWindow::Placement() const {
    WindowPlacement::Bounds bounds;
    SDL_GetWindowPosition(_window, &bounds.X, &bounds.Y);
    SDL_GetWindowSize(_window, &bounds.Width, &bounds.Height);
    return bounds;
}

// Sizes are raised to the minimum here as well, since saved bounds, or bounds shrunk to fit a
// display, can be below it.
void SdlWindow::Place(const WindowPlacement::Bounds& bounds) {
    SDL_SetWindowSize(_window, std::max(bounds.Width, Screen::kMinimumWindowWidth),
                      std::max(bounds.Height, Screen::kMinimumWindowHeight));
    SDL_SetWindowPosition(_window, bounds.X, bounds.Y);
}

bool SdlWindow::IsMinimisedOrMaximised() const {
    return (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0;
}

std::vector<WindowPlacement::Bounds> SdlWindow::UsableDisplays() {
    std::vector<WindowPlacement::Bounds> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect area;
        // A display that SDL cannot measure is left out, so the list may be shorter than the
        // count, or empty.
        if (SDL_GetDisplayUsableBounds(i, &area) == 0) displays.push_back({area.x, area.y, area.w, area.h});
    }
    return displays;
}

void SdlWindow::WindowSize(int& width, int& height) const { SDL_GetWindowSize(_window, &width, &height); }

void SdlWindow::DrawableSize(int& width, int& height) const {
    // If the renderer cannot tell its size, the size in points stands in, which equals the pixels
    // where the scale is 1.
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0) WindowSize(width, height);
}

double SdlWindow::DisplayRefreshHz() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // Zero means the rate is unknown: no display, no mode, or a mode for which SDL gives no rate.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 0.0;
    return mode.refresh_rate;
}

unsigned SdlWindow::WindowId() const { return SDL_GetWindowID(_window); }

void SdlWindow::Raise() {
    // A minimised window has to be restored before raising can bring it into view.
    SDL_RestoreWindow(_window);
    SDL_RaiseWindow(_window);
}

void SdlWindow::SetVSync(bool on) {
    // The field starts at -1, which equals neither 0 nor 1, so the first call reaches SDL whatever
    // it asks; later ones do so only on a change, which keeps a call per frame cheap.
    if (_vsync == static_cast<int>(on)) return;
    _vsync = on;
    SDL_RenderSetVSync(_renderer, on ? 1 : 0);
}

// Keeps the texture while the size stays the same. If creation fails the size is still stored, but
// the null texture makes the next call try again.
void SdlWindow::EnsureTexture(int width, int height) {
    if (_texture != nullptr && width == _textureWidth && height == _textureHeight) return;
    if (_texture != nullptr) SDL_DestroyTexture(_texture);
    // ARGB8888 is cairo's ARGB32 on this byte order: the frame uploads without conversion.
    _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    _textureWidth = width;
    _textureHeight = height;
    _repaint = true;
}

void SdlWindow::Present(const FrameBuffer& frame, const std::vector<PixelRect>& changed) {
    if (frame.Width() <= 0 || frame.Height() <= 0) return;
    EnsureTexture(frame.Width(), frame.Height());
    if (_texture == nullptr) return;
    // Read after EnsureTexture, which may just have set the flag: a new texture has no content
    // yet, so uploading only the changed rectangles would leave the rest undefined.
    const bool whole = _repaint;
    if (!whole && changed.empty()) return;
    const std::uint8_t* pixels = frame.Data();
    auto upload = [&](const PixelRect& r) {
        const SDL_Rect area{r.x, r.y, r.width, r.height};
        // The source starts at the rectangle's first pixel, four bytes each: with x 10, y 2 and a
        // stride of 4096 that is 2 * 4096 + 40 = 8232 bytes in.
        SDL_UpdateTexture(_texture, &area, pixels + static_cast<std::size_t>(r.y) * frame.Stride() + 4 * r.x,
                          frame.Stride());
    };
    // Changed rectangles are cut to the frame, and dropped if nothing is left, so that no read
    // leaves the buffer.
    if (whole)
        upload(frame.Bounds());
    else
        for (const PixelRect& r : changed)
            if (PixelRect cut = r.Intersect(frame.Bounds()); !cut.Empty()) upload(cut);
    // The whole texture is drawn even for one small change, because SDL does not keep the back
    // buffer's content after a present.
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
    // The early returns above skip this, so a repaint asked for before there is a frame or a
    // texture stays pending.
    _repaint = false;
}

}  // namespace hueleaf
