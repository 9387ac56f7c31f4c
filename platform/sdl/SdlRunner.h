#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "platform/FileDropListener.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/FrameSurface.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"

namespace hueleaf {

class Engine;

// The SDL front end of both the desktop and the web build: a window (a canvas in the browser)
// showing the game, its events fed to the UI's input queue, and the frame loop paced to the
// target frame rate and vertical-sync count the game sets. The app builds the engine and its
// scenes, then:
//
//   SdlRunner runner;
//   std::string error;
//   if (!runner.Open({.Width = 540, .Height = 960}, error)) { print error; exit 1; }
//   return runner.Run(engine);   // until the window is closed
//
// The screen the UI lays out into is the window's drawable size in pixels (Screen::SetSize on
// every resize); the root canvases letterbox the portrait layout inside it.
class SdlRunner {
public:
    struct Options {
        int Width = 540;   // window size in points (--size)
        int Height = 960;
        // Cut-outs to simulate, in pixels of a Width x Height screen, lower-left origin
        // (--safe-area); scaled along when the window is resized.
        std::optional<Rect> SafeArea;
        std::string Title;  // empty: the product name
        // The folder that remembers the window's place between runs (empty: nothing is
        // remembered). The remembered size is used unless the size was asked for.
        std::filesystem::path PlacementFolder;
        bool SizeAsked = false;
        FileDropListener* Drops = nullptr;  // told of files dropped on the window; none: ignored
        // Shows the frames and gives the screen's pixel size instead of the window's renderer
        // (none: the window's own).
        FrameSurface* Surface = nullptr;
        // The window's icon, a PNG (empty: none).
        std::filesystem::path IconFile;
        // Asked between frames: true when a second start asked this game to come forward.
        std::function<bool()> ComeForward = {};
    };

    SdlRunner();
    ~SdlRunner();
    SdlRunner(const SdlRunner&) = delete;
    SdlRunner& operator=(const SdlRunner&) = delete;

    // Opens the window. False, with a plain message that points to --headless, when there is no
    // display.
    bool Open(const Options& options, std::string& error);
    // Runs frames until the window is closed or Quit is called, then tells the game that the app
    // quits (Engine::ApplicationQuit); returns the exit status (0). Minimising the window pauses
    // the app and restoring it resumes it.
    int Run(Engine& engine);
    // One frame: the events, the game's frame of `delta` seconds (0: the frame interval the game
    // asks for) and the changed pixels shown. False, doing nothing more, once the window was
    // closed or Quit called. Run calls it in a loop; the browser build once per animation frame.
    bool Step(Engine& engine, double delta);
    void Quit() { _quit = true; }
    // Lays the screen out again when the drawable's pixel size changed (a page's pixel ratio
    // changes without a window event when it moves to another display or is zoomed).
    void ApplyScreenSize();
    // Hands `path` to the drop listener at the next frame, as if it was dropped on the window.
    static void QueueDrop(const std::string& path);
    [[nodiscard]] SdlWindow* Window() const { return _window.get(); }

    // The safe area for a screen of the given pixel size, from the one asked for at the
    // requested size (the whole screen when none was asked for).
    [[nodiscard]] static Rect ScaledSafeArea(const Options& options, int pixelWidth, int pixelHeight);

private:
    void PumpEvents(Engine& engine);
    void DrawableSize(int& width, int& height) const;
    // Puts the window where it was last time (on a display that shows it).
    void RestorePlacement();
    void RememberPlacement() const;
    [[nodiscard]] SdlInput::Geometry CurrentGeometry() const;

    Options _options;
    std::unique_ptr<SdlWindow> _window;
    SdlInput _input;
    FramePacer _pacer;
    bool _quit = false;
    double _interval = 0.0;
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace hueleaf
