/*
 * Keeps the member list and enforces the single choice by writing isOn_ on the members directly.
 * Members stay in the order they registered, which decides what counts as the first toggle.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::VisitRefs(RefVisitor& v) {
  Behaviour::VisitRefs(v);
  v(toggles_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  // Dead references go first; a toggle already listed is not added twice.
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  for (const auto& r : toggles_) {
    if (r.Get() == toggle) return;
  }
  toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  // Loops over a copy, because a listener may register or unregister toggles and so invalidate
  // iterators into toggles_.
  for (const auto& r : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* t = r.Get();
    if (!t || t == toggle || !t->isOn_) continue;
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged_.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return GetFirstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& r : toggles_) {
    if (Toggle* t = r.Get(); t && t->isOn()) out.push_back(t);
  }
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  for (const auto& r : std::vector<Ref<Toggle>>(toggles_)) {
    Toggle* t = r.Get();
    if (!t || !t->isOn_) continue;
    // Toggle::Set would refuse to switch off the last one while allowSwitchOff_ is false, so the
    // flag is written here.
    t->isOn_ = false;
    t->ShowGraphic();
    if (sendCallback) t->onValueChanged_.Invoke(false);
  }
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff_ || AnyTogglesOn() || toggles_.empty()) return;
  if (Toggle* first = toggles_.front().Get()) first->SetIsOn(true);
}

}  // namespace engine
