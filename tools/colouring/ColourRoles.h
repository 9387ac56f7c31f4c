#pragma once
#include <string>
#include <vector>

namespace hueleaf::tools {

// The colours a part of a picture is usually given, read from its name: "sky" is a light blue,
// "leaf" a green, "flower-centre" a yellow. Names the table does not know give no role; the
// suggester then picks from colours that go with the rest of the picture.
class ColourRoles {
public:
    // One colour of a group, by the group's name in the colour catalogue and a shade index
    // (0 lightest to 7 darkest).
    struct Shade {
        std::string Group;
        int Index = 0;
    };

    // Best first; empty when the name says nothing. `subject` is what the picture shows (its
    // name, "mermaid/happy-sea-turtle"): a "head" is green on a turtle, white on a bunny.
    [[nodiscard]] static std::vector<Shade> For(const std::string& name, const std::string& subject);
    // Colours that go with most pictures, for parts without a role, best first.
    [[nodiscard]] static const std::vector<Shade>& Companions();
    // Light tints for large backgrounds without a role.
    [[nodiscard]] static const std::vector<Shade>& Tints();
};

}  // namespace hueleaf::tools
