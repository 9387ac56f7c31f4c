/*
 * Names a catalogue after its run-time class, so derived catalogues need no ID of their own.
 */
#include "game/content/ConfigCollection.h"

#include <typeinfo>

#include "game/base/TypeKey.h"

namespace hueleaf {

std::string ConfigCollection::ID() const { return TypeKey::FullName(typeid(*this)); }

}  // namespace hueleaf
