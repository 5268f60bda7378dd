/*
 * Gives each object its own life token and clears it on destruction.
 */
#include "engine/scene/Object.h"

namespace engine {

Object::Object() : life_(std::make_shared<detail::Life>(detail::Life{this})) {}

// Delegates to the default constructor, so a clone gets a fresh token.
Object::Object(const Object&) : Object() {}

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
