#pragma once
// The sheet a sandbox sign-in SDK shows for an interactive sign-in, as a phone's provider sheet
// would: on its own canvas above the game (below the consent form), the provider, the test account
// it signs in as, and "Continue" or "Cancel". `Presenter()` gives the function the sandboxes show it
// through (SetSheet); without one they answer at once with their scripted outcome. The sheet answers
// once (a sheet removed with its scene answers "Cancel") and removes itself.
//
// Concurrency: main thread only (the sandboxes post the presenter there).
#include "engine/scene/Behaviour.h"

#include <functional>
#include <mutex>
#include <string>

namespace platform {

struct SignInSheetRequest {
  std::string provider;     // as shown: "Google", "Apple", "Facebook"
  std::string displayName;  // the test account
  std::string email;
};

// Shows the sheet and calls `answer` once with the player's choice (true: continue).
using SignInSheetPresenter = std::function<void(const SignInSheetRequest&, std::function<void(bool proceed)> answer)>;

// The presenter a sandbox SDK shows its sheet through; any thread.
class SignInSheetSlot {
 public:
  void Set(SignInSheetPresenter presenter);
  // Asks through the presenter on the main thread (posted), or answers true at once without one;
  // `then` hears the choice once.
  void Ask(SignInSheetRequest request, std::function<void(bool proceed)> then) const;

 private:
  mutable std::mutex mutex_;
  SignInSheetPresenter presenter_;
};

class SignInSheet : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 29500;

  // Builds the sheet as a new root of the current scene.
  static SignInSheet* Show(const SignInSheetRequest& request, std::function<void(bool proceed)> answer);
  static SignInSheetPresenter Presenter();

  // What the two buttons do: passes the choice on (only the first time) and removes the sheet.
  void Answer(bool proceed);

 protected:
  void OnDestroy() override;

 private:
  std::function<void(bool)> answer_;
};

}  // namespace platform
