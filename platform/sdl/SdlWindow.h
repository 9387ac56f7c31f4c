#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/FrameBuffer.h"
#include "engine/render/PixelRect.h"
#include "platform/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace hueleaf {

// The game's window: resizable, high-DPI aware (the frame has the drawable's pixel size, which
// may be larger than the window's size in points), showing the composited frame through one
// streaming texture that receives only the rectangles that changed.
class SdlWindow {
public:
    // Opens a window of `width` x `height` points, hidden until Show (so that it can be placed
    // first). None, with a plain reason, when there is no display to open it on.
    [[nodiscard]] static std::unique_ptr<SdlWindow> Open(const std::string& title, int width, int height,
                                                         std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Show();
    // Sets the icon the window manager and docks show from a PNG file; a file that cannot be
    // read leaves the window without one.
    void SetIcon(const std::filesystem::path& pngFile);
    // Position and size in points; Place moves and sizes the window.
    [[nodiscard]] WindowPlacement::Bounds Placement() const;
    void Place(const WindowPlacement::Bounds& bounds);
    // Whether the window is minimised or maximised (a place not worth remembering).
    [[nodiscard]] bool IsMinimisedOrMaximised() const;
    // The usable area of every display, the main display first.
    [[nodiscard]] static std::vector<WindowPlacement::Bounds> UsableDisplays();

    // Size in points (mouse coordinates) and in pixels (the frame's size).
    void WindowSize(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;
    [[nodiscard]] double DisplayRefreshHz() const;
    [[nodiscard]] unsigned WindowId() const;
    void SetVSync(bool on);
    // Shows the window over the others and gives it the focus, where the desktop allows.
    void Raise();

    // Uploads the changed rectangles of the frame and shows it. With nothing changed nothing is
    // shown, unless the window asked for a repaint (uncovered, resized).
    void Present(const FrameBuffer& frame, const std::vector<PixelRect>& changed);
    void RequestRepaint() { _repaint = true; }
    // Whether a repaint was asked for since the last call (for frames shown elsewhere).
    [[nodiscard]] bool TakeRepaint() { return std::exchange(_repaint, false); }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer);
    void EnsureTexture(int width, int height);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    bool _repaint = true;
    int _vsync = -1;
};

}  // namespace hueleaf
