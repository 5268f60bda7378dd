#pragma once
// The game's screens as far as they exist (`--scene gameplay`): the main screen, whose play button
// opens the gameplay screen on the stored level, over the current location's picture.
namespace lorvane {

void BuildGameplayScene();

}  // namespace lorvane
