/*
 * Builds the device paths of location pictures from one shared base folder and loads the pictures
 * from there or from the built-in resources. The base folder is kept behind a mutex and handed out
 * as a copy, so the path helpers and existence checks can run on worker threads while it is being
 * set. Loading doubles as cleanup: a file that fails to decode is deleted, which makes the
 * existence checks report it as missing again.
 */
#include "game/content/BackgroundImages.h"

#include <algorithm>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace {

// Guards persistentDataPath. It is not recursive, so code that holds it must not call
// PersistentDataPath or the helpers built on it.
std::mutex pathMutex;
fs::path persistentDataPath;
// The constant exists to register the callback during static initialisation. On a process reset
// the folder becomes empty again, and paths are then relative, such as Backgrounds/14.jpg, until
// it is set anew.
const bool pathReset = engine::OnProcessReset([] {
  std::lock_guard lock(pathMutex);
  persistentDataPath.clear();
});

std::string FileName(int backgroundId) { return std::to_string(backgroundId) + ".jpg"; }

// Decodes a downloaded picture; one that does not decode (or declares more than the texture cap)
// is deleted so that it is fetched again.
std::shared_ptr<engine::Texture> DecodeDownloaded(const fs::path& file) {
  // The overloads with an error code do not throw, so a file system error counts as a missing file
  // and a failed removal still returns none.
  std::error_code ec;
  if (!fs::exists(file, ec)) return nullptr;
  auto texture = engine::Texture::LoadFile(file.string());
  if (texture) return texture;
  engine::Log::Warning("The downloaded picture {} does not decode; it is removed to be fetched again", file.string());
  fs::remove(file, ec);
  return nullptr;
}

}  // namespace

fs::path BackgroundImages::PersistentDataPath() {
  std::lock_guard lock(pathMutex);
  return persistentDataPath;
}

void BackgroundImages::SetPersistentDataPath(fs::path path) {
  std::lock_guard lock(pathMutex);
  persistentDataPath = std::move(path);
}

fs::path BackgroundImages::BackgroundsFolder() { return PersistentDataPath() / "Backgrounds"; }
fs::path BackgroundImages::ThumbsFolder() { return PersistentDataPath() / "Thumbs"; }
fs::path BackgroundImages::BackgroundFile(int backgroundId) { return BackgroundsFolder() / FileName(backgroundId); }
fs::path BackgroundImages::ThumbFile(int backgroundId) { return ThumbsFolder() / FileName(backgroundId); }

bool BackgroundImages::IsPreInstalled(int backgroundId) {
  return std::find(PreInstalledImages.begin(), PreInstalledImages.end(), backgroundId) != PreInstalledImages.end();
}

std::shared_ptr<engine::Texture> BackgroundImages::GetBackground(int backgroundId) {
  if (IsPreInstalled(backgroundId)) return engine::Resources::LoadTexture("Backgrounds/" + std::to_string(backgroundId));
  return DecodeDownloaded(BackgroundFile(backgroundId));
}

std::shared_ptr<engine::Texture> BackgroundImages::GetThumb(int backgroundId) {
  return DecodeDownloaded(ThumbFile(backgroundId));
}

bool BackgroundImages::HasImageDownloaded(int backgroundId) {
  if (IsPreInstalled(backgroundId)) return true;
  std::error_code ec;
  // Existence is all that is checked. A torn file counts as downloaded until GetBackground tries
  // to decode it and removes it.
  return fs::exists(BackgroundFile(backgroundId), ec);
}

bool BackgroundImages::HasThumbImageDownloaded(int backgroundId) {
  std::error_code ec;
  return fs::exists(ThumbFile(backgroundId), ec);
}

engine::Prefab BackgroundImages::GetAnimation(int) { return {}; }
