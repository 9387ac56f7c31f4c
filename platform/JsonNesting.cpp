/*
 * Scans the text once, tracking string and escape state so that brackets inside strings do not
 * count: [{"a":"]"}] gives 2.
 */
#include "platform/JsonNesting.h"

#include <algorithm>

namespace hueleaf {

std::size_t JsonNesting::Depth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closer at depth 0 is skipped, since the unsigned count would wrap to a huge
            // value.
            --depth;
        }
    }
    return deepest;
}

}  // namespace hueleaf
