#pragma once
// Base of everything the scene owns (game objects and components). It carries the life token that
// engine::Ref handles watch: the token outlives the object and reads as dead once it is destroyed.
// Copying an object (cloning) makes a new identity; the copy never shares the original's token.
#include <memory>

namespace engine {

class Object;

namespace detail {
// Shared between an object and every Ref to it; `object` is cleared when the object is destroyed.
// Main thread only, like the objects themselves.
struct Life {
  Object* object = nullptr;
};
}  // namespace detail

class Object {
 public:
  virtual ~Object();

  const std::shared_ptr<detail::Life>& life() const { return life_; }

 protected:
  Object();
  Object(const Object&);
  Object& operator=(const Object&) { return *this; }  // identity stays with the object

 private:
  std::shared_ptr<detail::Life> life_;
};

}  // namespace engine
