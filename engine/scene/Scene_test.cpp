/*
 * Checks what scene searches return for active, inactive and destroyed objects, and that a worker
 * thread cannot create objects.
 */
#include "engine/scene/Scene.h"

#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

// Not a component type itself, so finding a Marker through it shows that searches also match by
// interface.
class IMarked {
 public:
  virtual ~IMarked() = default;
};
class Marker : public Behaviour, public IMarked {};

TEST(SceneTest, SearchesSeeActiveObjectsUnlessAskedAndSkipDestroyedOnes) {
  testing::HeadlessApp app;
  Scene& scene = app.scene();
  GameObject* root = GameObject::Create("root");
  GameObject* shown = GameObject::Create("shown", root);
  GameObject* hidden = GameObject::Create("hidden", root);
  GameObject* doomed = GameObject::Create("doomed", root);
  Marker* a = shown->AddComponent<Marker>();
  Marker* b = hidden->AddComponent<Marker>();
  doomed->AddComponent<Marker>();
  hidden->SetActive(false);
  hidden->SetTag("Popup");
  shown->SetTag("Popup");
  // No frame is stepped after this, so the object is only marked; the searches below must leave it
  // out already.
  Destroy(doomed);

  EXPECT_EQ(scene.FindObjectsOfType<Marker>(), (std::vector<Marker*>{a}));
  EXPECT_EQ(scene.FindObjectsOfType<IMarked>(true), (std::vector<IMarked*>{a, b}));
  EXPECT_EQ(root->GetComponentInChildren<IMarked>(), a);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>(true), (std::vector<Marker*>{a, b}));
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), b);
  // The search starts at the component's own object, so it finds hidden's own transform.
  EXPECT_EQ(b->GetComponentInParent<RectTransform>(), &hidden->transform());
  EXPECT_EQ(scene.FindWithTag("Popup"), shown);
  EXPECT_EQ(scene.Find("hidden"), nullptr);
  EXPECT_EQ(scene.Find("root/shown"), shown);
  EXPECT_EQ(root->Find("doomed"), nullptr);
}

TEST(SceneTest, OtherThreadsCannotTouchTheScene) {
  testing::HeadlessApp app;
  bool threw = false;
  std::thread worker([&] {
    try {
      GameObject::Create("from a worker");
    } catch (const std::logic_error&) {
      // Caught inside the worker, since an exception leaving a thread's function ends the process.
      // threw is read only after join, so the two threads do not race on it.
      threw = true;
    }
  });
  worker.join();
  EXPECT_TRUE(threw);
  EXPECT_TRUE(app.scene().roots().empty());
}

}  // namespace
}  // namespace engine
