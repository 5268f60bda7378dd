#pragma once
// The level progress path of the main screen: the node before the current one, the current one and
// up to eleven ahead, each one thing to do at a level. It builds the path from the stored level and
// the per-level acted lists, moves it along when the main screen opens, and has the current node act
// when the play button asks. While a country's gift waits to be paid the path is locked.
//
// Main thread only.
#include <functional>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleSingleton.h"
#include "game/ui/ProgressItem.h"
#include "game/ui/ProgressItemModel.h"

class InGameProgressService : public BrindleSingleton<InGameProgressService> {
 public:
  InGameProgressService() = default;
  InGameProgressService(const InGameProgressService&) = default;

  // Nodes shown ahead of the current one.
  static constexpr int buffer = 11;

  // Scene data: the node template, the scrolled container of the nodes and the layer a paid gift
  // flies in.
  engine::Prefab itemTemplate;
  engine::Ref<engine::RectTransform> progressTransform;
  engine::Ref<engine::GameObject> giftLayer;
  // Space between two nodes.
  float spacing = 26.f;

  // Rebuilds the path for the stored level (after the game has loaded).
  void Setup();
  // Marks passed nodes, scrolls to the current one and pays a waiting country gift.
  void Move();
  // The current node acts (the play button).
  void Continue();
  void SetGifts(bool show);

  ProgressItem* current() const { return current_.Get(); }
  const std::vector<ProgressItemModel>& Models() const { return models; }
  std::vector<ProgressItem*> Items() const;

  // A country gift waits on the path.
  static bool Locked();
  static void Unlock();
  // Where a gift flies while it pays, or none.
  static engine::GameObject* GiftLayer();
  // The caption type of the current node; None without a path.
  static ProgressItemType CurrentType();

  // The models of one level, numbered from `count` on. A level's to-dos: the mini game (L mod 5 = 4)
  // or the grammar question (L mod 5 = 3, when there is one), then the level itself as a country
  // change, a location change or a plain level.
  static std::vector<ProgressItemModel> GetProgressItemTypes(int level, int count,
                                                             const std::vector<int>& countryStartLevels,
                                                             const std::function<bool(int)>& hasGrammarQuestion);
  // The type to do next among a level's types, given what was acted there.
  static ProgressItemType GetCurrentModel(const std::vector<ProgressItemType>& types,
                                          const std::vector<ProgressItemType>& acted);
  // The first level of every country of the world tour.
  static const std::vector<int>& CountryStartLevels();

 protected:
  void Start() override;
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(progressTransform, giftLayer, current_, currentProgressItems);
  }

 private:
  engine::Routine SetupRoutine();
  // Builds the models and nodes for the stored level now.
  void Build();
  // The first model of the level whose type is its current type; none when the level has no model.
  const ProgressItemModel* CurrentModelOf(int level) const;
  void LayOut();

  std::vector<engine::Ref<ProgressItem>> currentProgressItems;
  engine::Ref<ProgressItem> current_;
  ProgressItemModel currentModel;
  std::vector<ProgressItemModel> models;
  engine::Vector2 startPosition{};
  bool startPositionRecorded = false;
  engine::RoutineHandle setupRoutine;
  engine::RoutineHandle moveRoutine;
  bool wordQuizAB = false;
};
