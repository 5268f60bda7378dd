#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/ResourcePack.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <system_error>
#include <type_traits>
#include <utility>

namespace engine {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gRoot;
// Packs by the folder they stand for ("LevelData/EN"); none where the folder has no pack. Cleared
// when the root changes. Guarded by gMutex.
std::map<std::string, std::shared_ptr<ResourcePack>, std::less<>> gPacks;

std::filesystem::path DefaultRoot() {
  if (const char* env = std::getenv("LORVANE_RESOURCES"); env && *env) return env;
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path() / "resources";
  return "resources";
}

// True for a relative path of plain names: no "..", ".", empty segment, backslash or NUL.
bool IsSafe(std::string_view path) {
  if (path.empty() || path.front() == '/') return false;
  if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = path.substr(start, end - start);
    if (segment.empty() || segment == "." || segment == "..") return false;
    start = end + 1;
  }
  return true;
}

template <typename Container>
std::optional<Container> ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  Container data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return data;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& root) {
  std::lock_guard lock(gMutex);
  gRoot = root;
  gPacks.clear();
}

std::filesystem::path Resources::Root() {
  std::lock_guard lock(gMutex);
  if (!gRoot) gRoot = DefaultRoot();
  return *gRoot;
}

std::optional<std::filesystem::path> Resources::Find(std::string_view path) {
  if (!IsSafe(path)) {
    Log::Warning("refused resource path \"{}\"", path);
    return std::nullopt;
  }
  const std::filesystem::path wanted = Root() / std::filesystem::path(path);
  std::error_code ec;
  if (std::filesystem::is_regular_file(wanted, ec)) return wanted;
  // Otherwise the file in that folder whose name without its extension is the last segment; the
  // first by name when there are several.
  const std::filesystem::path folder = wanted.parent_path();
  const std::string stem = wanted.filename().string();
  std::optional<std::filesystem::path> best;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path& candidate = it->path();
    if (candidate.stem().string() != stem || !candidate.has_extension()) continue;
    if (!it->is_regular_file(ec)) continue;
    if (!best || candidate.filename() < best->filename()) best = candidate;
  }
  return best;
}

namespace {

// The pack that stands for the folder of `path` and the name inside it; none when the path has no
// folder or the folder has no pack. `path` is safe.
std::pair<std::shared_ptr<ResourcePack>, std::string_view> PackOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {nullptr, {}};
  const std::string_view folder = path.substr(0, slash);
  const std::string_view name = path.substr(slash + 1);
  std::lock_guard lock(gMutex);
  if (!gRoot) gRoot = DefaultRoot();
  auto it = gPacks.find(folder);
  if (it == gPacks.end()) {
    std::filesystem::path file = *gRoot / std::filesystem::path(folder);
    file += ResourcePack::kExtension;
    it = gPacks.emplace(std::string(folder), ResourcePack::Open(file)).first;
  }
  return {it->second, name};
}

// A loose file first (so a file dropped into the folder wins), then the folder's pack.
template <typename Container>
std::optional<Container> Load(std::string_view path) {
  if (const auto file = Resources::Find(path)) return ReadAll<Container>(*file);
  if (!IsSafe(path)) return std::nullopt;
  auto [pack, name] = PackOf(path);
  if (!pack) return std::nullopt;
  auto bytes = pack->Read(name);
  if (!bytes) return std::nullopt;
  if constexpr (std::is_same_v<Container, std::string>) return std::string(bytes->begin(), bytes->end());
  else return bytes;
}

}  // namespace

bool Resources::Exists(std::string_view path) {
  if (Find(path)) return true;
  if (!IsSafe(path)) return false;
  auto [pack, name] = PackOf(path);
  return pack && pack->Contains(name);
}

std::optional<std::string> Resources::LoadText(std::string_view path) { return Load<std::string>(path); }

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
  return Load<std::vector<std::uint8_t>>(path);
}

}  // namespace engine
