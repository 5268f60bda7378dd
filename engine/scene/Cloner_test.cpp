/*
 * Checks that hierarchies are complete before their hooks run, both for clones of live objects and
 * for prefab builds. The card component records during Awake whether its title was already wired,
 * which turns the order of events into a value the tests can inspect. References inside the copied
 * tree must lead to copies, and those outside must stay.
 */
#include "engine/scene/Cloner.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class Label : public Behaviour {
 public:
  std::string text;
};

class Card : public Behaviour {
 public:
  int value = 0;
  Ref<Label> title;             // inside the hierarchy: remapped
  std::vector<Ref<Label>> all;  // inside: remapped
  Ref<GameObject> board;        // outside: kept
  Ref<Card> self;
  bool titleWiredAtAwake = false;

  // A field left out of this list would be copied but would go on pointing at the original's
  // object.
  void VisitRefs(RefVisitor& v) override {
    Behaviour::VisitRefs(v);
    v(title, all, board, self);
  }

 protected:
  // Tests the text as well as the reference, so the title's own fields must be in place too.
  void Awake() override { titleWiredAtAwake = title && title->text == "Title"; }
};

TEST(ClonerTest, CopiesFieldsAndRemapsReferencesInsideTheHierarchy) {
  testing::HeadlessApp app;
  GameObject* board = GameObject::Create("board");
  GameObject* card = GameObject::Create("card", board);
  card->SetTag("Card");
  card->transform().SetAnchoredPosition({30, 40});
  GameObject* titleObject = GameObject::Create("title", card);
  GameObject* hidden = GameObject::Create("hidden", card);
  // An inactive child shows that the copy includes it and keeps its own switch off.
  hidden->SetActive(false);
  Label* title = titleObject->AddComponent<Label>();
  title->text = "Title";
  Label* note = hidden->AddComponent<Label>();
  note->text = "note";
  Card* original = card->AddComponent<Card>();
  original->value = 7;
  original->title = title;
  original->all = {title, note};
  original->board = board;
  original->self = original;

  // Cloning through the component returns its twin. The board serves as both the new parent and an
  // outside reference.
  Card* copy = Instantiate(*original, board);
  ASSERT_NE(copy, nullptr);
  GameObject& root = copy->gameObject();
  EXPECT_EQ(root.name(), "card(Clone)");
  EXPECT_EQ(root.tag(), "Card");
  EXPECT_EQ(root.parent(), board);
  EXPECT_EQ(root.transform().anchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(copy->value, 7);
  // The original woke before its title was set, so its flag is false and a copied value could not
  // pass this check. Only the clone's own Awake can have set it.
  EXPECT_TRUE(copy->titleWiredAtAwake);
  // Comparing with the component found under the new root proves where the reference leads; merely
  // differing from the original would not.
  EXPECT_EQ(copy->title.Get(), root.Find("title")->GetComponent<Label>());
  EXPECT_NE(copy->title.Get(), title);
  ASSERT_EQ(copy->all.size(), 2u);
  EXPECT_EQ(copy->all[1].Get(), root.Find("hidden")->GetComponent<Label>());
  EXPECT_EQ(copy->all[1]->text, "note");
  EXPECT_FALSE(root.Find("hidden")->activeSelf());
  EXPECT_EQ(copy->board.Get(), board);
  EXPECT_EQ(copy->self.Get(), copy);
  // The original is untouched.
  EXPECT_EQ(original->title.Get(), title);
  EXPECT_EQ(original->self.Get(), original);
}

// Uses the same flag as the clone test, but here the build function does the wiring by hand.
TEST(ClonerTest, PrefabIsBuiltAwayFromTheSceneThenActivated) {
  testing::HeadlessApp app;
  GameObject* parent = GameObject::Create("parent");
  Prefab cardPrefab([](GameObject& under) {
    GameObject* card = GameObject::Create("card", &under);
    Label* title = GameObject::Create("title", card)->AddComponent<Label>();
    title->text = "Title";
    Card* c = card->AddComponent<Card>();
    c->title = title;  // wired after AddComponent: Awake must not have run yet
    return card;
  });
  GameObject* made = cardPrefab.Instantiate(parent);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->parent(), parent);
  EXPECT_TRUE(made->activeInHierarchy());
  EXPECT_TRUE(made->GetComponent<Card>()->titleWiredAtAwake);
  // The parent is the only root: the card moved beneath it, and the temporary holder is not left
  // in the scene.
  EXPECT_EQ(app.scene().roots().size(), 1u);
}

}  // namespace
}  // namespace engine
