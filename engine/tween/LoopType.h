#pragma once

namespace hueleaf {

// How a looping tween starts each loop after the first.
enum class LoopType {
    Restart,      // from the start value again
    Yoyo,         // every other loop runs backwards
    Incremental,  // each loop adds its change to where the last one ended
};

}  // namespace hueleaf
