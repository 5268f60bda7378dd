/*
 * Runs named clips by moving a normalised time from 0 to 1 and passing it to the clip's sample
 * function. Each Update takes at most one transition, then advances the current state and poses
 * the object. Play and Update both go through Sample, so the pose follows the stored time.
 */
#include "engine/fx/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Animator::AddState(std::string name, AnimationClip clip) {
  if (defaultState_.empty()) defaultState_ = name;
  // Adding a name again replaces its clip.
  states_[std::move(name)] = std::move(clip);
}

bool Animator::HasState(std::string_view name) const { return states_.find(name) != states_.end(); }

void Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
  transitions_.push_back(Transition{std::move(from), std::move(to), std::move(parameter), value});
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  // A parameter never set reads as false, so a transition waiting for false can fire without any
  // SetBool.
  return it != bools_.end() && it->second;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!HasState(state)) {
    Log::Warning("Animator on {}: no state \"{}\"", gameObject().name(), state);
    return;
  }
  current_ = std::string(state);
  normalizedTime_ = std::clamp(normalizedTime, 0.0f, 1.0f);
  Sample();
}

bool Animator::IsPlaying() const {
  auto it = states_.find(current_);
  if (it == states_.end()) return false;
  return it->second.loop || normalizedTime_ < 1.0f;
}

void Animator::Start() {
  // A state chosen by Play before Start is kept.
  if (current_.empty() && !defaultState_.empty()) Play(defaultState_);
}

void Animator::Update() {
  for (const Transition& t : transitions_) {
    // Transitions are tried in the order added. Excluding the current state as target stops a
    // lasting parameter value from restarting the clip every frame.
    if ((t.from.empty() || t.from == current_) && t.to != current_ && GetBool(t.parameter) == t.value) {
      Play(t.to);
      break;
    }
  }
  auto it = states_.find(current_);
  if (it == states_.end()) return;
  const AnimationClip& clip = it->second;
  if (!clip.loop && normalizedTime_ >= 1.0f) return;
  // 0.1 s at speed 1 in a 0.5 s clip moves 0.2. A clip without length ends in one step, which also
  // avoids dividing by zero.
  const float step = clip.length > 0.0f ? Time::deltaTime() * speed / clip.length : 1.0f;
  normalizedTime_ += step;
  // Wraps in both directions: 1.2 becomes 0.2, and with negative speed -0.2 becomes 0.8.
  if (clip.loop) normalizedTime_ -= std::floor(normalizedTime_);
  else normalizedTime_ = std::min(normalizedTime_, 1.0f);
  Sample();
}

void Animator::Sample() {
  auto it = states_.find(current_);
  if (it != states_.end() && it->second.sample) it->second.sample(gameObject(), normalizedTime_);
}

}  // namespace engine
