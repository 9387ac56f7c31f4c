#include "platform/sdl/SdlRunner.h"

#include <SDL.h>

#include "BuildSettings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "platform/system/StopSignals.h"

namespace hueleaf {

SdlRunner::SdlRunner() = default;
SdlRunner::~SdlRunner() = default;

bool SdlRunner::Open(const Options& options, std::string& error) {
    _options = options;
    if (_options.Width <= 0 || _options.Height <= 0) {
        error = "The window size must be positive";
        return false;
    }
    // The game draws its own cursor feedback nowhere; keep the system's, and let a touch screen
    // be a touch screen rather than a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_EventState(SDL_DROPFILE, SDL_ENABLE);
    // Docks match a window to its menu entry by these: the X11 class against StartupWMClass, the
    // Wayland application id against the entry's file name. SDL reads them when the video
    // starts; a value set outside the game wins.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", build::kProductName, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", build::kApplicationId, 0);
    _window = SdlWindow::Open(_options.Title.empty() ? build::kProductName : _options.Title, _options.Width,
                              _options.Height, error);
    if (!_window) return false;
    if (!_options.IconFile.empty()) _window->SetIcon(_options.IconFile);
    RestorePlacement();
    _window->Show();
    ApplyScreenSize();
    return true;
}

void SdlRunner::QueueDrop(const std::string& path) {
    SDL_Event event{};
    event.type = SDL_DROPFILE;
    event.drop.file = SDL_strdup(path.c_str());  // freed where drops are read, as SDL's own
    if (SDL_PushEvent(&event) != 1) SDL_free(event.drop.file);
}

void SdlRunner::RestorePlacement() {
    if (_options.PlacementFolder.empty()) return;
    std::optional<WindowPlacement::Bounds> saved = WindowPlacement::Load(_options.PlacementFolder);
    if (!saved) return;
    if (_options.SizeAsked) {
        saved->Width = _options.Width;
        saved->Height = _options.Height;
    }
    _window->Place(WindowPlacement::OnScreen(*saved, SdlWindow::UsableDisplays()));
}

void SdlRunner::RememberPlacement() const {
    if (_options.PlacementFolder.empty() || _window->IsMinimisedOrMaximised()) return;
    WindowPlacement::Save(_options.PlacementFolder, _window->Placement());
}

Rect SdlRunner::ScaledSafeArea(const Options& options, int pixelWidth, int pixelHeight) {
    const Rect whole{0.0f, 0.0f, static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
    if (!options.SafeArea || options.Width <= 0 || options.Height <= 0) return whole;
    const float sx = static_cast<float>(pixelWidth) / static_cast<float>(options.Width);
    const float sy = static_cast<float>(pixelHeight) / static_cast<float>(options.Height);
    const Rect& area = *options.SafeArea;
    return {area.x * sx, area.y * sy, area.width * sx, area.height * sy};
}

void SdlRunner::DrawableSize(int& width, int& height) const {
    if (_options.Surface != nullptr)
        _options.Surface->DrawableSize(width, height);
    else
        _window->DrawableSize(width, height);
}

void SdlRunner::ApplyScreenSize() {
    int width = 0, height = 0;
    DrawableSize(width, height);
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    Screen::SetSize(width, height);
    Screen::SetSafeArea(ScaledSafeArea(_options, width, height));
    _window->RequestRepaint();
}

SdlInput::Geometry SdlRunner::CurrentGeometry() const {
    SdlInput::Geometry geometry;
    _window->WindowSize(geometry.windowWidth, geometry.windowHeight);
    geometry.pixelWidth = _screenWidth;
    geometry.pixelHeight = _screenHeight;
    return geometry;
}

void SdlRunner::PumpEvents(Engine& engine) {
    EventSystem& events = EventSystem::Current();
    const SdlInput::Geometry geometry = CurrentGeometry();
    // SIGHUP (the terminal closed) ends the game as the window's close does; SDL turns SIGTERM and
    // SIGINT into a quit event of its own unless StopSignals took them over.
    if (StopSignals::Received() != 0) _quit = true;
    if (_options.ComeForward && _options.ComeForward()) _window->Raise();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            _quit = true;
            continue;
        }
        if (event.type == SDL_DROPFILE) {
            const std::string path = event.drop.file ? event.drop.file : "";
            SDL_free(event.drop.file);
            if (_options.Drops && !path.empty()) _options.Drops->FileDropped(path);
            continue;
        }
        if (event.type == SDL_WINDOWEVENT && event.window.windowID == _window->WindowId()) {
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                ApplyScreenSize();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                _window->RequestRepaint();
                break;
            // A minimised window is the desktop's "app in the background".
            case SDL_WINDOWEVENT_MINIMIZED:
                engine.SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
                engine.SetPaused(false);
                break;
            case SDL_WINDOWEVENT_CLOSE:
                _quit = true;
                break;
            default:
                break;
            }
            continue;
        }
        _input.Handle(event, events, geometry);
    }
}

bool SdlRunner::Step(Engine& engine, double delta) {
    if (!_window || _quit) return false;
    PumpEvents(engine);
    if (_quit) return false;
    _interval = FramePacer::FrameInterval(engine.targetFrameRate, engine.vSyncCount, _window->DisplayRefreshHz());
    _window->SetVSync(engine.vSyncCount > 0);
    engine.Frame(static_cast<float>(delta == 0.0 ? _interval : delta));
    RenderSystem& render = RenderSystem::Current();
    if (_options.Surface != nullptr)
        _options.Surface->Present(render.Frame(), render.TakeChangedRects(), _window->TakeRepaint());
    else
        _window->Present(render.Frame(), render.TakeChangedRects());
    return true;
}

int SdlRunner::Run(Engine& engine) {
    if (!_window) return 1;
    double delta = 0.0;
    while (Step(engine, delta)) delta = _pacer.WaitForNextFrame(_interval);
    // Closed by the window, by Quit, or by SIGTERM/SIGINT (SDL turns those into a quit event):
    // the game hears it before anything is torn down.
    RememberPlacement();
    engine.ApplicationQuit();
    return 0;
}

}  // namespace hueleaf
