/*
 * Checks that handles to an object, a component and an interface empty when a destroyed target
 * goes at the end of the frame, and that destroying a component spares its object.
 */
#include "engine/scene/Ref.h"

#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Not derived from Object, so Ref<IGreeter> has to find the Object by dynamic_cast.
class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class Greeter : public Behaviour, public IGreeter {
 public:
  std::string Greet() const override { return "hello"; }
};

TEST(RefTest, ReadsNoneOnceTheTargetIsDestroyedAtTheEndOfTheFrame) {
  testing::HeadlessApp app;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  Greeter* greeter = child->AddComponent<Greeter>();
  Ref<GameObject> objectRef = child;
  Ref<Greeter> componentRef = greeter;
  Ref<IGreeter> interfaceRef = child->GetComponent<IGreeter>();
  // The handle keeps the interface pointer itself, which may differ in address from the Greeter
  // pointer.
  ASSERT_EQ(interfaceRef.Get(), static_cast<IGreeter*>(greeter));

  // The handles point at the child, so this also covers destruction through the parent.
  Destroy(parent);
  // Destroy is deferred: handles still read until the end of the frame, searches skip it at once.
  EXPECT_TRUE(objectRef);
  EXPECT_EQ(app.scene().FindObjectOfType<Greeter>(), nullptr);
  app.Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(interfaceRef);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_THROW(interfaceRef->Greet(), MissingReferenceError);
}

TEST(RefTest, ComponentDestroyedAloneLeavesTheObjectAlive) {
  testing::HeadlessApp app;
  GameObject* o = GameObject::Create("o");
  Ref<Greeter> g = o->AddComponent<Greeter>();
  Ref<GameObject> keep = o;
  Destroy(g.Get());
  app.Step();
  EXPECT_FALSE(g);
  EXPECT_TRUE(keep);
  EXPECT_EQ(o->GetComponent<IGreeter>(), nullptr);
}

}  // namespace
}  // namespace engine
