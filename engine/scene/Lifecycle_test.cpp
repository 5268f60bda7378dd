/*
 * Checks hook order by having Recorder components append to a shared journal that is compared with
 * the exact expected sequence. Each table case builds its objects in a fresh World, steps frames
 * and acts either between frames or from inside a hook through react. Separate tests cover scene
 * teardown and throwing hooks.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes "<id>.<hook>" for every hook; `react` lets a case act from inside a hook.
class Recorder : public Behaviour {
 public:
  // Keeps the journal's address, so the journal must outlive the component.
  Recorder(std::string id, Journal& journal) : id_(std::move(id)), journal_(&journal) {}
  std::function<void(Recorder&, const std::string& hook)> react;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  // The entry is written before react runs, so hooks triggered by react appear after the hook that
  // caused them.
  void Note(const std::string& hook) {
    journal_->push_back(id_ + "." + hook);
    if (react) react(*this, hook);
  }
  std::string id_;
  Journal* journal_;
};

struct World {
  Journal journal;  // outlives the app: teardown hooks still write to it
  testing::HeadlessApp app;
  // The "|" entry marks where a frame begins, which separates hooks run directly by a call from
  // those run by the frame.
  void Frame() {
    journal.push_back("|");
    app.Step();
  }
  Recorder* Add(GameObject* o, const std::string& id) { return o->AddComponent<Recorder>(id, journal); }
};

struct LifecycleCase {
  const char* name;
  std::function<void(World&)> run;
  Journal expected;
};

const LifecycleCase kCases[] = {
    {"built inactive, awoken at first activation (disabled ones too, children after parents)",
     [](World& w) {
       GameObject* root = GameObject::Create("root");
       root->SetActive(false);
       w.Add(root, "A");
       // The object is inactive, so this only stores the flag. On activation B gets Awake but no
       // OnEnable, and later no Start or Update.
       w.Add(root, "B")->SetEnabled(false);
       w.Add(GameObject::Create("child", root), "C");
       w.Frame();
       // Activation happens between frames, so Awake and OnEnable come before the second "|" and
       // Start after it.
       root->SetActive(true);
       w.Frame();
     },
     {"|", "A.Awake", "A.OnEnable", "B.Awake", "C.Awake", "C.OnEnable", "|", "A.Start", "C.Start", "A.Update",
      "C.Update", "A.LateUpdate", "C.LateUpdate"}},
    {"deactivation and reactivation: no second Awake or Start",
     [](World& w) {
       GameObject* root = GameObject::Create("root");
       w.Add(root, "A");
       w.Add(GameObject::Create("child", root), "C");
       w.Frame();
       // Drops the setup hooks and the first frame, so a repeated Awake or Start would stand out.
       w.journal.clear();
       root->SetActive(false);
       w.Frame();
       root->SetActive(true);
       w.Frame();
     },
     {"A.OnDisable", "C.OnDisable", "|", "A.OnEnable", "C.OnEnable", "|", "A.Update", "C.Update", "A.LateUpdate",
      "C.LateUpdate"}},
    {"added to an active object: Awake and OnEnable inside AddComponent, Start next frame",
     [](World& w) {
       GameObject* o = GameObject::Create("o");
       w.Add(o, "A");
       w.journal.push_back("added");
       w.Frame();
     },
     {"A.Awake", "A.OnEnable", "added", "|", "A.Start", "A.Update", "A.LateUpdate"}},
    {"enabled toggling",
     [](World& w) {
       Recorder* a = w.Add(GameObject::Create("o"), "A");
       // Disabled before its first frame, A is not started in that frame; Start waits for the
       // frame after it is enabled again.
       a->SetEnabled(false);
       w.Frame();
       a->SetEnabled(true);
       w.Frame();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "|", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate"}},
    {"destroy inside Start: no Update, OnDisable then OnDestroy at the end of the frame",
     [](World& w) {
       GameObject* o = GameObject::Create("o");
       w.Add(o, "B");
       // B comes first and has already started when A destroys their shared object, yet B gets no
       // Update either.
       w.Add(o, "A")->react = [](Recorder& r, const std::string& hook) {
         if (hook == "Start") Destroy(&r.gameObject());
       };
       w.Frame();
       w.Frame();
     },
     {"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "|", "B.Start", "A.Start", "B.OnDisable", "A.OnDisable",
      "B.OnDestroy", "A.OnDestroy", "|"}},
    {"destroy inside Awake: the object is out of searches at once and never starts",
     [](World& w) {
       GameObject* o = GameObject::Create("o");
       // Starting inactive holds back Awake until react has been assigned; on an active object
       // Awake would run inside AddComponent, too early for it.
       o->SetActive(false);
       w.Add(o, "A")->react = [&w](Recorder& r, const std::string& hook) {
         if (hook != "Awake") return;
         // Destruction is only queued, so the activation under way still reaches OnEnable, and
         // OnDisable and OnDestroy follow in the frame.
         Destroy(&r.gameObject());
         w.journal.push_back(FindObjectOfType<Recorder>() ? "found" : "gone");
       };
       o->SetActive(true);
       w.Frame();
     },
     {"A.Awake", "gone", "A.OnEnable", "|", "A.OnDisable", "A.OnDestroy"}},
    {"deactivation inside OnEnable stops the activation",
     [](World& w) {
       GameObject* root = GameObject::Create("root");
       root->SetActive(false);
       w.Add(root, "A")->react = [](Recorder& r, const std::string& hook) {
         // The nested call runs A's OnDisable at once. The outer activation then sees that the
         // state has changed and stops before B, which never awakes.
         if (hook == "OnEnable") r.gameObject().SetActive(false);
       };
       w.Add(root, "B");
       root->SetActive(true);
       w.Frame();
     },
     {"A.Awake", "A.OnEnable", "A.OnDisable", "|"}},
    {"destroyed component: gone from lookups at once, hooks at the end of the frame",
     [](World& w) {
       GameObject* o = GameObject::Create("o");
       Recorder* a = w.Add(o, "A");
       w.Frame();
       w.journal.clear();
       Destroy(a);
       // Looked up before the frame runs: the component still exists, but lookups already skip it.
       w.journal.push_back(o->GetComponent<Recorder>() ? "found" : "gone");
       w.Frame();
     },
     {"gone", "|", "A.OnDisable", "A.OnDestroy"}},
    {"destroying an object that never became active calls no hooks",
     [](World& w) {
       GameObject* o = GameObject::Create("o");
       o->SetActive(false);
       w.Add(o, "A");
       Destroy(o);
       w.Frame();
     },
     {"|"}},
    {"pause and resume reach active behaviours",
     [](World& w) {
       w.Add(GameObject::Create("o"), "A");
       GameObject* off = GameObject::Create("off");
       off->SetActive(false);
       w.Add(off, "B");
       // No frame is stepped, so the journal has no "|"; B, on an inactive object, hears neither
       // call.
       w.app.engine().SetPaused(true);
       w.app.engine().SetPaused(false);
     },
     {"A.Awake", "A.OnEnable", "A.Pause", "A.Resume"}},
    {"a component added during Update starts next frame",
     [](World& w) {
       GameObject* o = GameObject::Create("o");
       bool added = false;
       // The lambda keeps its own copy of added, and mutable lets it remember across frames that B
       // exists. B's Awake and OnEnable run inside A's Update, but B gets no LateUpdate in that
       // frame.
       w.Add(o, "A")->react = [&w, o, added](Recorder&, const std::string& hook) mutable {
         if (hook == "Update" && !added) {
           added = true;
           w.Add(o, "B");
         }
       };
       w.Frame();
       w.Frame();
     },
     {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "B.Awake", "B.OnEnable", "A.LateUpdate", "|", "B.Start",
      "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}},
};

TEST(LifecycleTest, OrdersOfHooks) {
  for (const auto& c : kCases) {
    // Names the failing case in the test output.
    SCOPED_TRACE(c.name);
    World w;
    c.run(w);
    EXPECT_EQ(w.journal, c.expected);
  }
}

TEST(LifecycleTest, SceneTeardownRunsOnDisableAndOnDestroy) {
  // Declared outside the block because the hooks checked here write to it while app is being
  // destroyed at the block's end.
  Journal journal;
  {
    testing::HeadlessApp app;
    GameObject::Create("o")->AddComponent<Recorder>("A", journal);
    journal.clear();
  }
  EXPECT_EQ(journal, (Journal{"A.OnDisable", "A.OnDestroy"}));
}

TEST(LifecycleTest, HookExceptionsAreLoggedAndTheFrameGoesOn) {
  World w;
  GameObject* o = GameObject::Create("thrower");
  // A is added first, so B.Update in the journal shows that the update loop went on after the
  // exception.
  w.Add(o, "A")->react = [](Recorder&, const std::string& hook) {
    if (hook == "Update") throw std::runtime_error("boom");
  };
  w.Add(o, "B");
  w.Frame();
  EXPECT_TRUE(w.app.log().Contains(LogLevel::Error, "boom"));
  EXPECT_NE(std::find(w.journal.begin(), w.journal.end(), "B.Update"), w.journal.end());
}

}  // namespace
}  // namespace engine
