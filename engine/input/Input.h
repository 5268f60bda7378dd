#pragma once
// The input of the current frame: touches (the mouse is touch 0; SDL's copies of a touch as a mouse
// event and back are not counted twice), the mouse buttons and position, typed text and keys, and
// the back key (Escape, or the Android back key), which also raises `backButton()`.
//
// Backends (the SDL window, the automation driver, tests) queue raw events with the Inject calls
// at any time on the main thread; BeginFrame (the engine's input stage) turns the queue into this
// frame's state. A pointer changes phase at most once per frame: a press and release queued in the
// same frame are seen in two frames, so every tap has a down frame and an up frame.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/scene/Vector2.h"

namespace engine {

// A key press or typed text, in the order they happened.
struct KeyEvent {
  KeyCode key = KeyCode::None;  // None for text
  std::string text;
};

class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);  // a default touch when out of range
  static const std::vector<Touch>& touches();

  // Touch 0 (the mouse or the first finger) as a mouse.
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mouseScrollDelta();
  // A mouse moves over the window without a button down (desktop windows only).
  static bool mouseHovering();

  static bool GetKeyDown(KeyCode key);
  // Text typed this frame (UTF-8) and the keys and text in order.
  static std::string inputString();
  static const std::vector<KeyEvent>& keyEvents();

  // Raised in the input stage of the frame in which the back key was pressed.
  static Event<>& backButton();

  // Whether typed text is wanted (a text field has the focus): the window shows / hides its text
  // input (and a phone its keyboard).
  static void SetTextInputActive(bool active);
  static bool textInputActive();

  // ---- backends ----
  static void InjectPointerDown(int pointerId, Vector2 screenPosition);
  static void InjectPointerMove(int pointerId, Vector2 screenPosition);
  static void InjectPointerUp(int pointerId, Vector2 screenPosition, bool canceled = false);
  static void InjectScroll(Vector2 delta);
  static void InjectKey(KeyCode key);
  static void InjectText(std::string utf8);
  static void InjectBack();

  // The engine's input stage: applies the queue to this frame's state and raises backButton.
  static void BeginFrame();
  // Forgets every touch, key and queued event (between tests and scenes).
  static void Reset();
};

}  // namespace engine
