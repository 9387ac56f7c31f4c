/*
 * Keeps a chain of token maps behind one global pointer: a new context becomes the active one and
 * its destructor restores the previous, so contexts must end in reverse order. Look-ups consult
 * only the innermost map.
 */
#include "engine/core/CloneContext.h"

#include "engine/core/Object.h"

namespace hueleaf {

namespace {
CloneContext* g_active = nullptr;
}

CloneContext::CloneContext(TokenMap map) : _map(std::move(map)), _previous(g_active) {
    g_active = this;
}

CloneContext::~CloneContext() { g_active = _previous; }

std::shared_ptr<LifeToken> CloneContext::TokenForCopy(const std::shared_ptr<LifeToken>& source) {
    if (g_active != nullptr) {
        auto found = g_active->_map.find(source.get());
        if (found != g_active->_map.end()) return found->second;
    }
    // Also reached during a clone when the source is not in the map.
    return std::make_shared<LifeToken>();
}

std::shared_ptr<LifeToken> CloneContext::Remap(const std::shared_ptr<LifeToken>& source) {
    if (g_active == nullptr || !source) return source;
    auto found = g_active->_map.find(source.get());
    return found != g_active->_map.end() ? found->second : source;
}

}  // namespace hueleaf
