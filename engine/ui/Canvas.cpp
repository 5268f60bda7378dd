/*
 * Keeps a shared list of the enabled canvases and works out root, scale and size from the parent
 * chain and the screen at each call. UpdateRootRect() takes its size from size(), which divides
 * the screen by scaleFactor(). A nested canvas takes that scale from its root, so a whole tree
 * shares one scale.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {
namespace {

// The list owns nothing: OnEnable adds the pointer and OnDisable must take it out again.
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> list;
  return list;
}

}  // namespace

float Canvas::scaleFactor() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Has to come before the root lookup, which walks up from gameObject().
  if (!attached()) return CanvasScaler::DefaultScaleFor(w, h);
  // The test against this ends the recursion at the root itself.
  if (const Canvas* root = const_cast<Canvas*>(this)->rootCanvas(); root && root != this) return root->scaleFactor();
  if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) return scaler->ScaleFor(w, h);
  return CanvasScaler::DefaultScaleFor(w, h);
}

Vector2 Canvas::size() const {
  const float s = scaleFactor();
  return Vector2{static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) return false;
  }
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
    // Keeps overwriting on the way up, so the outermost enabled canvas wins; disabled ones are
    // passed over.
    if (auto* c = p->GetComponent<Canvas>(); c && c->enabled()) root = c;
  }
  return root;
}

void Canvas::UpdateRootRect() {
  if (!isRootCanvas()) return;
  RectTransform& rt = transform();
  const Vector2 s = size();
  // Each setter runs only on a difference, so repeating this with an unchanged screen writes
  // nothing.
  if (rt.anchorMin() != Vector2{} || rt.anchorMax() != Vector2{}) rt.SetAnchors(Vector2{}, Vector2{});
  if (rt.pivot() != Vector2{}) rt.SetPivot(Vector2{});
  if (rt.anchoredPosition() != Vector2{}) rt.SetAnchoredPosition(Vector2{});
  if (rt.sizeDelta() != s) rt.SetSizeDelta(s);
  if (rt.localScale() != Vector2::one()) rt.SetLocalScale(Vector2::one());
  if (rt.localRotation() != 0.f) rt.SetLocalRotation(0.f);
}

void Canvas::Awake() { UpdateRootRect(); }

void Canvas::OnEnable() {
  Enabled().push_back(this);
  UpdateRootRect();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

std::vector<Canvas*> Canvas::RootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : Enabled()) {
    if (c->isRootCanvas()) out.push_back(c);
  }
  // The stable sort keeps canvases of equal order in the order they were enabled.
  std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder() < b->sortingOrder(); });
  return out;
}

Canvas* Canvas::Of(const GameObject& object) {
  Canvas* found = nullptr;
  for (const GameObject* o = &object; o; o = o->parent()) {
    if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
  }
  return found;
}

}  // namespace engine
