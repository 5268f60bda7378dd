// A node file of the embedded database's server folder, as another process or a damaged disk may
// leave it: loaded by the server, read, queried and rewritten through the client's rules.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include <unistd.h>

#include "fuzz/FuzzSetup.h"
#include "platform/core/FileUtil.h"
#include "platform/database/DbPath.h"
#include "platform/database/TreeServer.h"

namespace {

namespace fs = std::filesystem;

// One server folder for the whole run, removed when the process ends.
struct Folder {
  fs::path dir = fs::temp_directory_path() / ("lorvane-fuzz-db-" + std::to_string(::getpid()));
  ~Folder() {
    std::error_code error;
    fs::remove_all(dir, error);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  lorvane::fuzz::QuietOnce();
  static Folder folder;
  static platform::TreeServer server(folder.dir / "server", folder.dir / "seed");
  // "game" is open to every signed-in user; its file name is the hex of the key.
  platform::files::WriteFileAtomically(folder.dir / "server" / "database" / "67616d65.json",
                                       std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string uid = "fuzzer";
  try {
    const auto node = server.Read(platform::ParsePath("game"), uid);
    (void)platform::TreeStore::Render(node);
    platform::QueryShape byValue;
    byValue.orderBy = platform::QueryShape::OrderBy::Value;
    byValue.limitToLast = 3;
    (void)server.Query(platform::ParsePath("game"), byValue, uid);
    server.Write({{platform::ParsePath("game/fuzz"), 1}, {platform::ParsePath("other/fuzz"), 2}}, uid, 0);
  } catch (const std::exception&) {
  }
  return 0;
}
