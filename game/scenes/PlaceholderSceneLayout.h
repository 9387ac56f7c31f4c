#pragma once
#include <functional>
#include <string>

namespace hueleaf {

class PlaceholderView;

// A scene whose real screens are still to come: its own screen registry and one screen with a
// title and a button that moves on to the other scene.
class PlaceholderSceneLayout {
public:
    static PlaceholderView* Build(const std::string& title, const std::string& buttonName,
                                  const std::string& buttonLabel, std::function<void()> onClick);
};

}  // namespace hueleaf
