#include "game/content/ConfigCollection.h"

#include <typeinfo>

#include "game/shell/TypeKey.h"

namespace hueleaf {

std::string ConfigCollection::ID() const { return TypeKey::FullName(typeid(*this)); }

}  // namespace hueleaf
