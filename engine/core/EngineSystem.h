#pragma once

namespace hueleaf {

class Component;

// The fixed steps of one frame, in order.
enum class FramePhase {
    Input,          // pointer and key events are dispatched
    Start,          // Start of components that became active since the last frame
    Update,         // Update of every active component
    Tasks,          // awaiting tasks and routines resume
    Tweens,         // tweens advance
    DelayedCalls,   // delayed method calls fire
    SceneLoading,   // asynchronous scene loads advance and activate
    LateUpdate,     // LateUpdate of every active component
    Render,         // canvases are drawn into the frame
    EndOfFrame,     // end-of-frame waiters resume (the frame is drawn; capture reads it here)
    Reclaim,        // destroyed objects are freed
};

// A service of the runtime ticked by the frame loop. Systems see every phase in order and act in
// the phases they care about; they must not destroy the engine.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void Tick(FramePhase phase) = 0;
    // Called when the engine shuts down, before objects are freed.
    virtual void Shutdown() {}
    // `component` just stopped being active and enabled (disabled, deactivated or destroyed); its
    // OnDisable has run. Systems drop work owned by it here.
    virtual void OnComponentLeave(Component& /*component*/) {}
    // Whether OnComponentLeave does anything: only those that do are told, so closing a list of
    // thousands of cells does not call every system for every component.
    [[nodiscard]] virtual bool WatchesComponentLeave() const { return false; }
};

}  // namespace hueleaf
