/*
 * Serves object reads from a local folder as if they were remote calls. Both read methods take the
 * user id and timing when they are called, then hand RemoteCall a function that checks the user,
 * resolves the name, reads the bytes under the cap and either returns them or writes them to a
 * local file. Errors thrown by that function reach the caller through the task, not from the call
 * itself. Only the timing changes after construction, so it alone is guarded by the mutex.
 */
#include "platform/files/EmbeddedFileStore.h"

#include "platform/core/Crypto.h"
#include "platform/core/FileUtil.h"
#include "platform/files/StorageError.h"

#include <algorithm>
#include <fstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Passed to RemoteCall to express its own failures as StorageError, so callers handle one error
// type. ShutDown leaves the switch and becomes Unavailable.
std::exception_ptr MakeError(CallFailure kind, const std::string& message) {
  switch (kind) {
    case CallFailure::Offline: return std::make_exception_ptr(StorageError(StorageErrorCode::Disconnected, message));
    case CallFailure::TimedOut: return std::make_exception_ptr(StorageError(StorageErrorCode::TimedOut, message));
    case CallFailure::Injected: return std::make_exception_ptr(StorageError(StorageErrorCode::Injected, message));
    case CallFailure::ShutDown: break;
  }
  return std::make_exception_ptr(StorageError(StorageErrorCode::Unavailable, message));
}

// The order of the checks decides the error: a signed-out caller gets Unauthorized whatever the
// name, and a bad name gives InvalidPath before the file is looked up. A folder counts as not
// found.
fs::path CheckedObject(const fs::path& filesDir, const std::string& path, const std::string& uid) {
  if (uid.empty()) throw StorageError(StorageErrorCode::Unauthorized, "User does not have permission to access this object.");
  fs::path file = EmbeddedFileStore::Resolve(filesDir, path);
  if (!fs::is_regular_file(file)) throw StorageError(StorageErrorCode::ObjectNotFound, "Object does not exist at location.");
  return file;
}

// The object's bytes; larger than `maxBytes` fails before anything is read, and a file that grows
// while it is read is cut off at the cap and refused as well.
std::string ReadCapped(const fs::path& file, std::size_t maxBytes) {
  const auto tooLarge = [maxBytes] {
    return StorageError(StorageErrorCode::SizeExceeded,
                        "The object is larger than the maximum allowed size of " + std::to_string(maxBytes) + " bytes.");
  };
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw StorageError(StorageErrorCode::Unavailable, "The object could not be read.");
  // The cap is inclusive: 1000 bytes pass with a cap of 1000 and fail with 999. Checking here also
  // bounds the allocation below.
  if (size > maxBytes) throw tooLarge();
  std::ifstream in(file, std::ios::binary);
  std::string content(static_cast<std::size_t>(size), '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // Fewer bytes than measured means the file shrank or the read failed; partial content is not
  // returned.
  if (!in || in.gcount() != static_cast<std::streamsize>(content.size()))
    throw StorageError(StorageErrorCode::Unavailable, "The object could not be read.");
  if (in.peek() != std::ifstream::traits_type::eof()) throw tooLarge();
  return content;
}

}  // namespace

EmbeddedFileStore::EmbeddedFileStore(fs::path filesDir, std::function<std::string()> currentUid,
                                     std::shared_ptr<DelayedDispatcher> dispatcher, std::shared_ptr<FaultPlan> faults,
                                     CallTiming timing)
    : filesDir_(std::move(filesDir)),
      currentUid_(std::move(currentUid)),
      dispatcher_(std::move(dispatcher)),
      faults_(faults ? std::move(faults) : std::make_shared<FaultPlan>()),
      timing_(timing) {}

void EmbeddedFileStore::SetTiming(CallTiming timing) {
  std::lock_guard lock(mutex_);
  timing_ = timing;
}

CallTiming EmbeddedFileStore::Timing() const {
  std::lock_guard lock(mutex_);
  return timing_;
}

// Accepts one leading slash, so "/a/b" and "a/b" name the same file. "", "/", "//a" and "a/" all
// fail, because each leaves an empty name or segment.
fs::path EmbeddedFileStore::Resolve(const fs::path& filesDir, const std::string& path) {
  const StorageError invalid(StorageErrorCode::InvalidPath, "Invalid object name.");
  std::string_view rest = path;
  if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
  if (rest.empty()) throw invalid;
  fs::path file = filesDir;
  while (true) {
    auto slash = rest.find('/');
    std::string_view segment = rest.substr(0, slash);
    if (segment.empty() || segment == "." || segment == "..") throw invalid;
    for (char c : segment) {
      // Without the cast, bytes from 0x80 up would be negative where char is signed, and UTF-8
      // names would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == '\\') throw invalid;
    }
    file /= std::string(segment);
    if (slash == std::string_view::npos) break;
    rest.remove_prefix(slash + 1);
  }
  // A link inside files/ must not lead out of it.
  std::error_code error;
  // The weak form accepts a path whose end does not exist, so a missing object gets past here and
  // is reported as ObjectNotFound later.
  fs::path real = fs::weakly_canonical(file, error);
  fs::path root = fs::weakly_canonical(filesDir, error);
  if (error) throw invalid;
  // Compares whole path components, not text: with the root /srv/files, the path /srv/files2/a is
  // outside although the strings share a prefix.
  auto [rootEnd, realIt] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
  if (rootEnd != root.end()) throw invalid;
  return file;
}

engine::Task<std::vector<std::uint8_t>> EmbeddedFileStore::GetBytesAsync(std::string path, std::size_t maxBytes) {
  return RemoteCall<std::vector<std::uint8_t>>(
      *dispatcher_, *faults_, Timing(), MakeError,
      [filesDir = filesDir_, path = std::move(path), maxBytes, uid = currentUid_()] {
        const std::string content = ReadCapped(CheckedObject(filesDir, path, uid), maxBytes);
        return std::vector<std::uint8_t>(content.begin(), content.end());
      });
}

engine::Task<void> EmbeddedFileStore::GetFileAsync(std::string path, fs::path localFile, std::size_t maxBytes) {
  return RemoteCall<void>(*dispatcher_, *faults_, Timing(), MakeError,
                          [filesDir = filesDir_, path = std::move(path), localFile = std::move(localFile), maxBytes,
                           uid = currentUid_()] {
                            const std::string content = ReadCapped(CheckedObject(filesDir, path, uid), maxBytes);
                            // Only the write is inside the try, so errors from the checks and the
                            // read keep their own codes.
                            try {
                              files::WriteFileAtomically(localFile, content);
                            } catch (const std::exception& e) {
                              throw StorageError(StorageErrorCode::LocalWriteFailed, e.what());
                            }
                          });
}

}  // namespace platform
