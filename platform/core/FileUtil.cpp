/*
 * Reads, replaces, appends, stamps and locks files through POSIX calls and the standard library.
 * WriteFileAtomically and IsTemporaryName share one naming scheme, a mark followed by 8 random
 * characters, and RemoveStaleTemporaries relies on it to find what a killed writer left, so a
 * change to the suffix has to be made in both. Failing to open a file for writing or to take a
 * lock throws, while reads, stamps and the cleanup report through their result.
 */
#include "platform/core/FileUtil.h"

#include "platform/core/Crypto.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::files {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(buffer).str();
}

void WriteFileAtomically(const fs::path& path, std::string_view content, bool privateFile) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  fs::path temp = path;
  temp += ".tmp-" + crypto::RandomAlphanumeric(8);
  // O_EXCL makes the open fail when the name exists, so two writers never share one temporary
  // file.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, privateFile ? 0600 : 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(errno));
  std::size_t written = 0;
  while (written < content.size()) {
    ssize_t n = ::write(fd, content.data() + written, content.size() - written);
    // A signal may interrupt the call before any byte is taken; a short write is normal too, so
    // `written` advances by what was accepted and the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // close and unlink may overwrite errno, so it is kept for the message.
      int error = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      throw std::runtime_error("cannot write " + path.string() + ": " + std::strerror(error));
    }
    written += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int error = errno;
    ::unlink(temp.c_str());
    throw std::runtime_error("cannot replace " + path.string() + ": " + std::strerror(error));
  }
}

bool IsTemporaryName(std::string_view fileName) {
  constexpr std::string_view kMark = ".tmp-";
  constexpr std::size_t kRandom = 8;
  // At least one character has to stand before the mark: "a.tmp-1234abcD" has 14 characters and
  // passes, the bare ".tmp-1234abcD" has 13 and does not.
  if (fileName.size() <= kMark.size() + kRandom) return false;
  const std::string_view tail = fileName.substr(fileName.size() - kRandom);
  if (fileName.substr(fileName.size() - kRandom - kMark.size(), kMark.size()) != kMark) return false;
  for (char c : tail) {
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!alnum) return false;
  }
  return true;
}

std::size_t RemoveStaleTemporaries(const fs::path& folder) {
  std::size_t removed = 0;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
  for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
    // Errors of a single entry get their own variable, because `error` ends the whole walk.
    std::error_code entryError;
    if (!it->is_regular_file(entryError) || it->is_symlink(entryError)) continue;
    if (!IsTemporaryName(it->path().filename().string())) continue;
    if (fs::remove(it->path(), entryError)) ++removed;
  }
  return removed;
}

void AppendLine(const fs::path& path, std::string_view line) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::app);
  if (!out) throw std::runtime_error("cannot append to " + path.string());
  out << line << '\n';
  out.flush();
}

FileStamp StampOf(const fs::path& path) {
  struct stat st {};
  // The default stamp has size -1, so a missing file differs from an empty one, whose size is 0.
  if (::stat(path.c_str(), &st) != 0) return {};
  return FileStamp{static_cast<std::uint64_t>(st.st_ino), static_cast<std::int64_t>(st.st_size),
                   static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

FileLock::FileLock(const fs::path& path) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0) throw std::runtime_error("cannot open lock " + path.string() + ": " + std::strerror(errno));
  while (::flock(fd_, LOCK_EX) != 0) {
    // The destructor does not run when a constructor throws, so the descriptor is closed here. An
    // interrupted wait is simply started again.
    if (errno != EINTR) {
      ::close(fd_);
      throw std::runtime_error("cannot lock " + path.string());
    }
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
}

}  // namespace platform::files
