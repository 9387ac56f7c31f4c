/*
 * Each object owns a shared token that points back at it: copying takes a token from CloneContext
 * and re-points it, and destruction clears it for remaining holders.
 */
#include "engine/core/Object.h"

#include "engine/core/CloneContext.h"

namespace hueleaf {

Object::Object() : _token(std::make_shared<LifeToken>()) { _token->object = this; }

Object::Object(const Object& other)
    : _name(other._name), _token(CloneContext::TokenForCopy(other._token)) {
    _token->object = this;
    _token->alive = true;
}

Object::~Object() {
    _token->alive = false;
    _token->object = nullptr;
}

void Object::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive()) return;
    object->DestroyNow();
}

}  // namespace hueleaf
