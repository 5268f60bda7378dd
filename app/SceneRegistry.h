#pragma once
// The scenes the executable can start, by name (`--scene NAME`): each is a builder that makes its
// objects in the current scene. The default is the one started without `--scene`.
#include <functional>
#include <string>
#include <vector>

namespace lorvane {

class SceneRegistry {
 public:
  using Builder = std::function<void()>;

  static void Register(const std::string& name, Builder builder);
  static void SetDefault(const std::string& name);
  static std::string defaultName();
  // False (nothing built) for an unknown name.
  static bool Build(const std::string& name);
  static std::vector<std::string> names();
  // Registers the scenes this executable brings.
  static void RegisterBuiltIns();
};

}  // namespace lorvane
