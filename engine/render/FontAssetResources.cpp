// FontAsset::Load: a font among the app's built-in resources ("Fonts/DejaVuSans").
#include "engine/core/Resources.h"
#include "engine/render/FontAsset.h"

namespace engine {

std::shared_ptr<FontAsset> FontAsset::Load(std::string_view resourcePath) {
  const auto file = Resources::Find(resourcePath);
  if (!file) return nullptr;
  return LoadFile(file->string());
}

}  // namespace engine
