#include "engine/core/Resources.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

namespace engine {
namespace {

std::mutex gMutex;
std::optional<std::filesystem::path> gRoot;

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

bool Resources::Exists(std::string_view path) { return Find(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto file = Find(path);
  if (!file) return std::nullopt;
  return ReadAll<std::string>(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
  const auto file = Find(path);
  if (!file) return std::nullopt;
  return ReadAll<std::vector<std::uint8_t>>(*file);
}

}  // namespace engine
