#pragma once
// File helpers shared by the embedded services: whole-file reads, atomic replacement (write a
// temporary file in the same folder, then rename it over the target, so a reader or a crash never
// sees half a file), a change stamp to notice writes of another process, and an exclusive lock file
// that serialises the processes sharing one server folder. Any thread may call them.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Throws std::runtime_error when the folder cannot be written. `privateFile` makes it readable by
// the owner only (keys, accounts).
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content, bool privateFile = false);
// Whether a file name is one of WriteFileAtomically's temporary names ("<name>.tmp-" and 8 letters
// or digits): left behind only by a process killed while writing.
bool IsTemporaryName(std::string_view fileName);
// Removes every temporary file of an atomic write under `folder` (recursively, links not followed)
// and answers how many. Call it only where no write can be under way (at open, under the folder's
// lock). Errors are ignored: what cannot be removed now is tried again at the next open.
std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder);
// Appends one line (a newline is added) and flushes; creates the folder and the file when missing.
void AppendLine(const std::filesystem::path& path, std::string_view line);

// Identity of a file's current content as far as the file system tells: changes with every
// replacement (new inode) and every in-place write (size, modification time). Zero when missing.
struct FileStamp {
  std::uint64_t inode = 0;
  std::int64_t size = -1;
  std::int64_t modifiedNs = 0;
  bool operator==(const FileStamp&) const = default;
};
FileStamp StampOf(const std::filesystem::path& path);

// Holds an exclusive advisory lock on `path` (created if missing) for its lifetime. Blocks until
// the lock is free. Works between processes and between two handles in one process.
class FileLock {
 public:
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace platform::files
