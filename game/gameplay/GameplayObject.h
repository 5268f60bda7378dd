#pragma once
// Base of the gameplay components the gameplay screen hands the level's broker to, in the order of
// its manager list: a scene singleton that keeps the broker, its level information and puzzle.
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/content/LevelInformation.h"
#include "game/core/BrindleSingleton.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/IGameElement.h"

template <class T>
class GameplayObject : public BrindleSingleton<T>, public IGameElement {
 public:
  // Keeps the broker, its level information and the puzzle. Throws std::invalid_argument without a
  // broker or level information.
  void Initialize(GameBroker* broker) override {
    if (!broker) throw std::invalid_argument("GameplayObject.Initialize: no broker");
    if (!broker->LevelInformation) throw std::invalid_argument("GameplayObject.Initialize: the broker has no level");
    gameBroker = broker;
    levelInformation = broker->LevelInformation;
    puzzle = levelInformation->Puzzle;
  }
  engine::GameObject& ObjectSelf() override { return this->gameObject(); }

  GameBroker* Broker() const { return gameBroker.Get(); }

 protected:
  GameplayObject() = default;
  GameplayObject(const GameplayObject&) = default;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton<T>::VisitRefs(v);
    v(gameBroker);
  }

  engine::Ref<GameBroker> gameBroker;
  std::optional<LevelInformation> levelInformation;
  std::shared_ptr<CrosswordPuzzle> puzzle;
};
