#pragma once
#include <functional>
#include <memory>
#include <string>

namespace hueleaf {

class GameObject;

// The authored object tree of one picture, shared by every catalogue entry that names it. Trees
// are built on first use: the catalogue lists every picture at start-up, but decoding a picture's
// masks costs megabytes, so only pictures that are shown pay for them. A picture has two trees of
// identical shape: the full one for the colouring screen and a miniature one whose sprites are a
// quarter of the size, for gallery cells and previews that never show the picture large.
class PictureTemplate {
public:
    enum class Detail { Full, Miniature };
    // Builds the tree for a detail, or returns none after logging why it could not.
    using Builder = std::function<std::unique_ptr<GameObject>(Detail)>;
    // Turns a freshly built raw tree into the picture the game instantiates (the colouring code
    // adds its picture components); content itself knows the tree only as objects and sprites.
    using Finisher = std::function<void(GameObject& root)>;

    // Starts reading the full tree's pixels ahead of its build (on a thread where there are any).
    using ReadAhead = std::function<void()>;

    PictureTemplate() = default;
    explicit PictureTemplate(Builder builder, ReadAhead readAhead = {});
    // A template from a tree that already exists (tests, tools); both details share it.
    static PictureTemplate FromTree(std::unique_ptr<GameObject> tree);

    // The root of the full-detail tree, built on first call; none when there is no template or it
    // failed. Only the last few full-detail trees stay built: copy the tree right away and keep
    // the copy, never the returned pointer.
    [[nodiscard]] const GameObject* Get() const { return Resolve(Detail::Full); }
    [[nodiscard]] const GameObject* Miniature() const { return Resolve(Detail::Miniature); }
    // Called when the picture is chosen: the full tree's pixels are read while the loading overlay
    // is up, so the Get that builds it does not wait for them. Nothing when it is built already.
    void ReadAheadFull() const;
    // Whether the tree of a detail has been built already (its pixels are in memory).
    [[nodiscard]] bool IsBuilt(Detail detail) const;

    struct State;

private:
    static void KeepRecent(const std::shared_ptr<State>& state);
    [[nodiscard]] const GameObject* Resolve(Detail detail) const;
    std::shared_ptr<State> _state;
};

}  // namespace hueleaf
