#pragma once

namespace hueleaf {

class SdlRunner;
class Engine;
class FileDropListener;

// The browser's frame loop: one Step of the runner per animation frame of the page
// (emscripten_set_main_loop_arg), the measured time since the last one as the frame's delta, and
// the data folder's changes copied to IndexedDB after each frame; a hidden page pauses the game;
// the files the page brought to be imported go to `drops` before a frame.
// The page keeps calling after
// main has gone, so the runner and the engine must live on the heap for the page's lifetime.
class WebRunner {
public:
    // Hands the frames to the browser; does not return.
    [[noreturn]] static void Start(SdlRunner& runner, Engine& engine, FileDropListener& drops);
};

}  // namespace hueleaf
