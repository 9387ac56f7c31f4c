#pragma once
#include <memory>
#include <string>
#include <vector>

namespace hueleaf {

class GameObject;

// A named set of root objects. Hooks run for its objects only while it is running (activated).
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& GetName() const { return _name; }
    [[nodiscard]] bool IsRunning() const { return _running; }
    [[nodiscard]] const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    [[nodiscard]] GameObject* FindRoot(const std::string& name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Instantiator;

    // Starts the life cycle of every root (creation and enable hooks).
    void Run();
    // Destroys every root object.
    void DestroyAll();

    std::string _name;
    bool _running = false;
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace hueleaf
