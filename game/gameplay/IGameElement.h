#pragma once
// An entry of the gameplay screen's manager list: initialised with the level's broker, then its
// scene object is switched on; switched off when the screen closes.
namespace engine {
class GameObject;
}
class GameBroker;

class IGameElement {
 public:
  virtual ~IGameElement() = default;
  virtual void Initialize(GameBroker* broker) = 0;
  virtual engine::GameObject& ObjectSelf() = 0;
};
