#pragma once
#include <cstddef>
#include <string_view>

namespace hueleaf {

// How deep lists and objects nest in a JSON text, counted without parsing it. A parser keeps a
// document of any depth, but copying and destroying one recurses once per level: a text nested
// tens of thousands deep, though only a few kilobytes long, must be refused before it is parsed.
class JsonNesting {
public:
    [[nodiscard]] static std::size_t Depth(std::string_view text);
};

}  // namespace hueleaf
