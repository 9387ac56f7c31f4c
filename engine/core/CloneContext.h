#pragma once
#include <memory>
#include <unordered_map>

namespace hueleaf {

struct LifeToken;

// While a template is being instantiated, maps every source object's token to the token its copy
// will own. Object copies take their new token from here; Ref copies are redirected through it, so
// references inside the copied tree point into the copy and all others are kept.
class CloneContext {
public:
    using TokenMap = std::unordered_map<const LifeToken*, std::shared_ptr<LifeToken>>;

    explicit CloneContext(TokenMap map);
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    // The token a copy of `source` owns; a fresh token when no clone is in progress.
    static std::shared_ptr<LifeToken> TokenForCopy(const std::shared_ptr<LifeToken>& source);
    // Where a copied reference to `source` must point.
    static std::shared_ptr<LifeToken> Remap(const std::shared_ptr<LifeToken>& source);

private:
    TokenMap _map;
    CloneContext* _previous;
};

}  // namespace hueleaf
