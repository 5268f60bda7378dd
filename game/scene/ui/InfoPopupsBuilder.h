#pragma once
// Builds the three information views that wait for a caller: the terms popup with its link handler
// and the tutorial-complete popup under the popups root, and the full screen that asks for an
// internet connection under the root given (above the menu chrome).
#include "engine/scene/GameObject.h"

class RequireInternetConnectionView;
class TermsAndConditionView;
class TutorialCompleteView;

class InfoPopupsBuilder {
 public:
  static TermsAndConditionView* BuildTerms(engine::GameObject& popupsRoot);
  static TutorialCompleteView* BuildTutorialComplete(engine::GameObject& popupsRoot);
  static RequireInternetConnectionView* BuildInternetScreen(engine::GameObject& screensRoot);
};
