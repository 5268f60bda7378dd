// The picture loaders of Resources live with the render layer, which decodes them.
#include <map>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "engine/render/FontAsset.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

struct Cache {
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
  std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites;
};

Cache& C() {
  static Cache cache;
  return cache;
}

[[maybe_unused]] const bool registered = OnProcessReset([] {
  C().textures.clear();
  C().sprites.clear();
});

}  // namespace

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
  if (auto it = C().textures.find(path); it != C().textures.end()) return it->second;
  auto bytes = LoadBytes(path);
  if (!bytes) return nullptr;
  auto texture = Texture::Decode(*bytes);
  if (!texture) return nullptr;
  texture->name = std::string(path);
  C().textures.emplace(std::string(path), texture);
  return texture;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
  if (auto it = C().sprites.find(path); it != C().sprites.end()) return it->second;
  auto sprite = Sprite::FromTexture(LoadTexture(path));
  if (!sprite) return nullptr;
  sprite->name = std::string(path);
  C().sprites.emplace(std::string(path), sprite);
  return sprite;
}

void Resources::UnloadUnusedAssets() {
  // Sprites first: a sprite nobody holds still holds its texture.
  std::erase_if(C().sprites, [](const auto& e) { return e.second.use_count() == 1; });
  std::erase_if(C().textures, [](const auto& e) { return e.second.use_count() == 1; });
}

// FontAsset::Load lives in FontAssetResources.cpp (one definition for the whole engine).

}  // namespace engine
