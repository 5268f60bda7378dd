/*
 * Drains SDL's event queue and translates each event it handles into an Inject call on Input, so
 * the results show only after the next Input::BeginFrame. The finger map and the mouse flag
 * outlive a call, because a press and its release may arrive in different pumps. Each pump also
 * brings SDL's text input in line with what Input asks for.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Maps SDL's finger ids to the pointer ids given to Input; an entry lives from finger down to
// finger up.
std::map<SDL_FingerID, int>& Fingers() {
  static std::map<SDL_FingerID, int> fingers;
  return fingers;
}
bool mouseHeld = false;

// Gives the lowest id not in use, with 0 taken while the mouse button is held. With fingers 0 and
// 2 down, the next one gets 1.
int FreeFingerId() {
  for (int id = 0;; ++id) {
    bool used = mouseHeld && id == 0;
    for (const auto& [sdlId, ours] : Fingers()) used = used || ours == id;
    if (!used) return id;
  }
}

KeyCode MapKey(SDL_Keycode k) {
  switch (k) {
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_AC_BACK: return KeyCode::Back;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_HOME: return KeyCode::Home;
    case SDLK_END: return KeyCode::End;
    // Other keys become None, which Pump drops; their characters arrive as SDL_TEXTINPUT instead.
    default: return KeyCode::None;
  }
}

}  // namespace

bool SdlInput::Pump(SDL_Window* window, int outW, int outH) {
  int winW = outW, winH = outH;
  // Mouse events use window units, which can differ from output pixels on high-density displays: a
  // window 800 wide with an output of 1600 gives a scale of 2.
  if (window) SDL_GetWindowSize(window, &winW, &winH);
  const float sx = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.f;
  const float sy = winH > 0 ? static_cast<float>(outH) / static_cast<float>(winH) : 1.f;
  auto fromWindow = [&](int x, int y) {
    // SDL counts y downwards from the top, so it is flipped: with an output height of 600 and
    // scale 1, y = 100 becomes 500.
    return Vector2{static_cast<float>(x) * sx, static_cast<float>(outH) - static_cast<float>(y) * sy};
  };
  auto fromNormalised = [&](float x, float y) {
    return Vector2{x * static_cast<float>(outW), (1.f - y) * static_cast<float>(outH)};
  };

  // Starts as true so that the first pump without a focused text field stops text input; after
  // that SDL is called only on a change.
  static bool textOn = true;
  if (Input::textInputActive() != textOn) {
    textOn = Input::textInputActive();
    if (textOn) SDL_StartTextInput();
    else SDL_StopTextInput();
  }

  bool open = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_MOUSEBUTTONDOWN:
        // The finger events already report such a touch, so taking SDL's mouse copy as well would
        // count it twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseHeld = true;
        Input::InjectPointerDown(0, fromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        Input::InjectPointerMove(0, fromWindow(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseHeld = false;
        Input::InjectPointerUp(0, fromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEWHEEL:
        if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
        Input::InjectScroll(Vector2{static_cast<float>(e.wheel.x) * 60.f, static_cast<float>(e.wheel.y) * 60.f});
        break;
      case SDL_FINGERDOWN: {
        // The opposite copy, a finger made from the mouse. It gets no map entry of its own here.
        if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
        const int id = FreeFingerId();
        Fingers()[e.tfinger.fingerId] = id;
        Input::InjectPointerDown(id, fromNormalised(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERMOTION: {
        auto it = Fingers().find(e.tfinger.fingerId);
        if (it != Fingers().end()) Input::InjectPointerMove(it->second, fromNormalised(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        auto it = Fingers().find(e.tfinger.fingerId);
        if (it == Fingers().end()) break;
        Input::InjectPointerUp(it->second, fromNormalised(e.tfinger.x, e.tfinger.y));
        // Frees the id for the next finger. If that finger lands within the same frame, Input
        // holds its press back until the next one.
        Fingers().erase(it);
        break;
      }
      case SDL_KEYDOWN: {
        const KeyCode k = MapKey(e.key.keysym.sym);
        if (k != KeyCode::None) Input::InjectKey(k);
        break;
      }
      case SDL_TEXTINPUT: Input::InjectText(e.text.text); break;
      default: break;
    }
  }
  return open;
}

}  // namespace engine
