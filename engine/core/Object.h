#pragma once
#include <memory>
#include <string>

namespace hueleaf {

class Object;

// Shared liveness record of one object. A Ref keeps this alive, never the object itself, so a
// stale reference reads as "none" instead of dangling.
struct LifeToken {
    Object* object = nullptr;
    bool alive = true;
};

// Base of everything that lives in the object tree: game objects and their components.
class Object {
public:
    Object();
    virtual ~Object();
    // Copying an object is only done by Instantiate; the copy gets its own (pre-mapped) token.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;

    [[nodiscard]] const std::string& GetName() const { return _name; }
    virtual void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] bool IsAlive() const { return _token->alive; }
    [[nodiscard]] const std::shared_ptr<LifeToken>& Token() const { return _token; }

    // Tears the object down now (callbacks run at once) and reclaims it at the end of the frame.
    static void Destroy(Object* object);

protected:
    friend class Lifecycle;
    // Called by Destroy: run teardown callbacks and hand ownership to the engine's graveyard.
    virtual void DestroyNow() = 0;
    void MarkDead() { _token->alive = false; }

private:
    std::string _name;
    std::shared_ptr<LifeToken> _token;
};

}  // namespace hueleaf
