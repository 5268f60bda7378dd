/*
 * Keeps one process-wide input state that is filled in two stages. The Inject calls append raw
 * events to a queue; BeginFrame ages the touches of the previous frame, drains the queue in
 * arrival order and puts back the events that must wait. The query methods read what the last
 * BeginFrame left, so injecting an event changes no answer until the next one. The text-input flag
 * bypasses the queue and takes effect at once.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <set>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// The kind decides which fields count: position is a screen point for the pointer kinds but the
// wheel delta for Scroll, key belongs to Key and text to Text.
struct Raw {
  enum Kind { Down, Move, Up, Cancel, Scroll, Key, Text, Back };
  Kind kind;
  int pointer = 0;
  Vector2 position;
  KeyCode key = KeyCode::None;
  std::string text;

  explicit Raw(Kind k, int id = 0, Vector2 p = {}) : kind(k), pointer(id), position(p) {}
};

struct State {
  std::deque<Raw> queue;
  std::vector<Touch> touches;
  std::vector<KeyEvent> keys;
  Vector2 scroll;
  Vector2 mouse;
  bool mouseDown = false, mousePressed = false, mouseReleased = false;
  bool textInput = false;
  bool hovering = false;
  Event<> backButton;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
State& S() {
  static State s;
  return s;
}

// Exists for the side effect of its initialiser; nothing reads the variable itself.
[[maybe_unused]] const bool registered = OnProcessReset([] { Input::Reset(); });

// The result points into the touches vector, so it must not be kept across a push_back or an
// erase.
Touch* Find(int id) {
  for (Touch& t : S().touches) {
    if (t.fingerId == id) return &t;
  }
  return nullptr;
}

}  // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return Touch{};
  return S().touches[static_cast<std::size_t>(index)];
}

const std::vector<Touch>& Input::touches() { return S().touches; }
Vector2 Input::mousePosition() { return S().mouse; }
bool Input::GetMouseButton(int button) { return button == 0 && S().mouseDown; }
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().mousePressed; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().mouseReleased; }
Vector2 Input::mouseScrollDelta() { return S().scroll; }
bool Input::mouseHovering() { return S().hovering && !Find(0); }

bool Input::GetKeyDown(KeyCode key) {
  for (const KeyEvent& k : S().keys) {
    if (k.key == key) return true;
  }
  return false;
}

std::string Input::inputString() {
  std::string out;
  // Key entries carry empty text, so only typed text adds to the result.
  for (const KeyEvent& k : S().keys) out += k.text;
  return out;
}

const std::vector<KeyEvent>& Input::keyEvents() { return S().keys; }
Event<>& Input::backButton() { return S().backButton; }
void Input::SetTextInputActive(bool active) { S().textInput = active; }
bool Input::textInputActive() { return S().textInput; }

void Input::InjectPointerDown(int id, Vector2 p) { S().queue.push_back(Raw{Raw::Down, id, p}); }
void Input::InjectPointerMove(int id, Vector2 p) { S().queue.push_back(Raw{Raw::Move, id, p}); }
void Input::InjectPointerUp(int id, Vector2 p, bool canceled) {
  S().queue.push_back(Raw{canceled ? Raw::Cancel : Raw::Up, id, p});
}
void Input::InjectScroll(Vector2 delta) { S().queue.push_back(Raw{Raw::Scroll, 0, delta}); }
void Input::InjectKey(KeyCode key) {
  Raw r{Raw::Key};
  r.key = key;
  S().queue.push_back(std::move(r));
}
void Input::InjectText(std::string utf8) {
  Raw r{Raw::Text};
  r.text = std::move(utf8);
  S().queue.push_back(std::move(r));
}
void Input::InjectBack() { S().queue.push_back(Raw{Raw::Back}); }

void Input::BeginFrame() {
  State& s = S();
  // Last frame's ended touches leave; the others rest until they move.
  std::erase_if(s.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    // Deltas are summed over a frame's events and must start from zero: moves of 3 and then 4
    // units give a delta of 7.
    t.deltaPosition = Vector2{};
  }
  s.keys.clear();
  s.scroll = Vector2{};
  s.mousePressed = s.mouseReleased = false;
  bool back = false;

  std::set<int> changed;   // pointers that began or ended this frame
  std::set<int> deferred;  // pointers whose remaining events wait for the next frame
  std::deque<Raw> later;
  while (!s.queue.empty()) {
    Raw r = std::move(s.queue.front());
    s.queue.pop_front();
    const bool pointer = r.kind == Raw::Down || r.kind == Raw::Move || r.kind == Raw::Up || r.kind == Raw::Cancel;
    // Once one event of a pointer waits, its later ones must wait too, or a move could overtake
    // the release before it. Other pointers carry on.
    if (pointer && deferred.count(r.pointer)) {
      later.push_back(std::move(r));
      continue;
    }
    switch (r.kind) {
      case Raw::Down: {
        // The pointer already began or ended in this frame, so a new press must wait. Down, up,
        // down, up queued together take four frames: began, ended, began, ended.
        if (changed.count(r.pointer)) {
          deferred.insert(r.pointer);
          later.push_back(std::move(r));
          break;
        }
        if (Touch* t = Find(r.pointer)) {
          // A press while already pressed: move there.
          t->deltaPosition += r.position - t->position;
          t->position = r.position;
          // A touch that began in this frame stays Began even if it also moves, so readers don't
          // miss the press.
          if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
          break;
        }
        s.touches.push_back(Touch{r.pointer, r.position, Vector2{}, r.position, TouchPhase::Began, 1});
        if (r.pointer == 0) s.hovering = false;
        changed.insert(r.pointer);
        break;
      }
      case Raw::Move: {
        Touch* t = Find(r.pointer);
        if (r.pointer == 0) {
          s.mouse = r.position;
          s.hovering = t == nullptr;
        }
        if (!t) break;  // a hovering mouse: position only
        t->deltaPosition += r.position - t->position;
        t->position = r.position;
        if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
        break;
      }
      case Raw::Up:
      case Raw::Cancel: {
        Touch* t = Find(r.pointer);
        // A release without a known touch is dropped, for example when Reset cleared the touch in
        // between.
        if (!t) break;
        if (changed.count(r.pointer)) {
          deferred.insert(r.pointer);
          later.push_back(std::move(r));
          break;
        }
        t->deltaPosition += r.position - t->position;
        t->position = r.position;
        t->phase = r.kind == Raw::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        changed.insert(r.pointer);
        break;
      }
      case Raw::Scroll: s.scroll += r.position; break;
      case Raw::Key:
        s.keys.push_back(KeyEvent{r.key, {}});
        if (r.key == KeyCode::Escape || r.key == KeyCode::Back) back = true;
        break;
      case Raw::Text: s.keys.push_back(KeyEvent{KeyCode::None, std::move(r.text)}); break;
      case Raw::Back:
        s.keys.push_back(KeyEvent{KeyCode::Back, {}});
        back = true;
        break;
    }
  }
  // Waiting events become the front of the next frame's queue; whatever is injected from now on
  // lines up behind them.
  s.queue = std::move(later);

  // Touch 0 is also the mouse.
  if (const Touch* t = Find(0)) {
    s.mouse = t->position;
    s.mousePressed = t->phase == TouchPhase::Began;
    s.mouseReleased = t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled;
    // An ended touch stays listed for its release frame, so there the button reads as released and
    // no longer down; the next BeginFrame removes the touch.
    s.mouseDown = !s.mouseReleased;
  } else {
    s.mouseDown = false;
  }
  // Raised last, so handlers see the finished state of the frame. Several back presses in one
  // frame raise it once.
  if (back) s.backButton.Invoke();
}

void Input::Reset() {
  State& s = S();
  s.queue.clear();
  s.touches.clear();
  s.keys.clear();
  s.scroll = Vector2{};
  s.mouseDown = s.mousePressed = s.mouseReleased = false;
  s.textInput = false;
  s.hovering = false;
  // Listeners go too, so code that outlives a reset has to subscribe again.
  s.backButton.RemoveAll();
}

}  // namespace engine
