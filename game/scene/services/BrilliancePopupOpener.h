#pragma once
// What the menu's brilliance sun does when tapped: on the main screen, with the menu free and no
// popup open, it opens the brilliance leaderboard. Main thread.
namespace BrilliancePopupOpener {

// True when the popup was opened.
bool Open();

}  // namespace BrilliancePopupOpener
