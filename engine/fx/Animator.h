#pragma once
// A small animation state machine: named states, each a clip sampled over its length (once or
// looping), bool parameters, and transitions from one state to another when a parameter takes a
// value. The play state (current state, normalised time, playing or ended) can be read back.
// Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {

class GameObject;

struct AnimationClip {
  float length = 1.0f;  // seconds
  bool loop = false;
  // Puts the object in its pose at normalised time t (0..1).
  std::function<void(GameObject&, float t)> sample;
};

class Animator : public Behaviour {
 public:
  float speed = 1.0f;

  void AddState(std::string name, AnimationClip clip);
  bool HasState(std::string_view name) const;
  // The state entered when the animator starts (the first added one unless set).
  void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
  // From `from` (empty: any state) to `to` as soon as the bool parameter has `value`.
  void AddTransition(std::string from, std::string to, std::string parameter, bool value);

  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name) const;

  // Starts a state at the normalised time; an unknown state is logged and changes nothing.
  void Play(std::string_view state, float normalizedTime = 0.0f);
  const std::string& currentState() const { return current_; }
  float normalizedTime() const { return normalizedTime_; }
  // A state is running and, unless it loops, has not reached its end.
  bool IsPlaying() const;
  bool IsInState(std::string_view name) const { return current_ == name; }

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Transition {
    std::string from, to, parameter;
    bool value = true;
  };
  void Sample();

  std::map<std::string, AnimationClip, std::less<>> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool, std::less<>> bools_;
  std::string defaultState_;
  std::string current_;
  float normalizedTime_ = 0.0f;
};

}  // namespace engine
