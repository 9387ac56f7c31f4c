#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/draw/DrawList.h"
#include "engine/render/FrameBuffer.h"

namespace hueleaf {

class Compositor;

// Draws the frame in the frame loop's render phase: the UI of the running scenes becomes a draw
// list, and the compositor brings the frame buffer up to date with it. The frame has the screen's
// size (Screen::SetSize). Headless runs simply keep the frame; the desktop window takes the
// changed rectangles after each frame and uploads only those. Capture and screenshots read the
// frame from the end-of-frame phase on, when it shows exactly this frame.
//
//   auto& render = RenderSystem::Current();   // created on first use, ticked by the engine
//   engine.Frame(dt);
//   render.SaveScreenshot("shot.png", error);
class RenderSystem final : public EngineSystem {
public:
    using Source = std::function<void(DrawList&)>;

    // The render system of the current engine, created on first use (so calling it only to make
    // sure frames are drawn is fine).
    static RenderSystem& Current();

    RenderSystem();
    ~RenderSystem() override;

    void Tick(FramePhase phase) override;
    // Draws now, outside the frame loop (tests, and a window that needs a frame before the first tick).
    void Render();

    [[nodiscard]] const FrameBuffer& Frame() const { return _frame; }
    [[nodiscard]] Compositor& GetCompositor() { return *_compositor; }
    [[nodiscard]] const DrawList& LastDrawList() const { return _list; }
    // What is drawn; the UI walker unless replaced (tests draw their own lists).
    void SetSource(Source source) { _source = std::move(source); }
    // Switched off, the render phase does nothing (a headless run that never looks at its frames).
    void SetEnabled(bool enabled) { _enabled = enabled; }
    [[nodiscard]] bool Enabled() const { return _enabled; }

    // The rectangles redrawn since the last call, merged; the window uploads these.
    [[nodiscard]] std::vector<PixelRect> TakeChangedRects();
    // The frame as a PNG file; false, with the reason, when it cannot be written.
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

private:
    FrameBuffer _frame;
    std::unique_ptr<Compositor> _compositor;
    DrawList _list;
    Source _source;
    std::vector<PixelRect> _changed;
    bool _enabled = true;
};

}  // namespace hueleaf
