#pragma once

namespace hueleaf {

// One shared instance of a plain class, made with its parameterless constructor on first use and
// never replaced for the rest of the run.
template <class T>
class Singleton {
public:
    [[nodiscard]] static T& Instance() {
        static T singleton;
        return singleton;
    }
};

}  // namespace hueleaf
