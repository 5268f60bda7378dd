#include "game/ui/SplashView.h"

engine::Routine SplashView::SwitchLocation() { co_return; }
