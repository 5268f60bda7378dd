#pragma once
// A scene that shows the game's texts: labels in the stored language that switch, through the
// storage shortcut LSh::SetLanguage, when a language button is tapped (`--scene texts`).
namespace engine {
class GameObject;
}

namespace lorvane {

engine::GameObject* BuildTextsDemoScene();

}  // namespace lorvane
