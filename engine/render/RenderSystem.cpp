/*
 * Rebuilds the draw list for each render, lets the compositor bring _frame up to date, and gathers
 * the redrawn rectangles. They pile up in _changed until TakeChangedRects empties it, so a window
 * that skips a frame still learns of everything redrawn. Only Tick heeds _enabled; a direct Render
 * draws regardless.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasWalker.h"
#include "engine/render/Compositor.h"
#include "engine/render/DirtyRegion.h"
#include "engine/ui/Screen.h"

namespace hueleaf {

RenderSystem& RenderSystem::Current() { return Engine::Current().Get<RenderSystem>(); }

RenderSystem::RenderSystem() : _compositor(std::make_unique<Compositor>()) {}

// Defined here, where Compositor is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
RenderSystem::~RenderSystem() = default;

void RenderSystem::Tick(FramePhase phase) {
    if (phase == FramePhase::Render && _enabled) Render();
}

void RenderSystem::Render() {
    _frame.Resize(Screen::Width(), Screen::Height());
    _list.Clear();
    if (_source)
        _source(_list);
    else
        CanvasWalker::Build(_list);
    const std::vector<PixelRect>& redrawn = _compositor->Composite(_list, _frame);
    if (redrawn.empty()) return;
    _changed.insert(_changed.end(), redrawn.begin(), redrawn.end());
    _changed = DirtyRegion::Simplify(std::move(_changed), _frame.Bounds());
}

std::vector<PixelRect> RenderSystem::TakeChangedRects() {
    std::vector<PixelRect> taken;
    taken.swap(_changed);
    return taken;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
    return _frame.WritePng(file, error);
}

}  // namespace hueleaf
