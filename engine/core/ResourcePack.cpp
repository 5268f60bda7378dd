/*
 * Turns a list of named byte blocks into one file and reads single blocks back by name. Write and
 * Open mirror each other field by field through Put and Get, so a change of width or order in one
 * needs the same change in the other. Open checks the whole index and builds both name maps before
 * it returns a pack; Lookup and Read rely on that and do not check places again. After Open
 * nothing changes in the pack, and its descriptor stays open until the last shared owner goes.
 */
#include "engine/core/ResourcePack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'L', 'V', 'P', 'K'};
constexpr std::size_t kHeaderBytes = 16;
// Far above any folder the game builds; bounds what a damaged header can make us allocate.
constexpr std::uint32_t kMaxEntries = 1u << 20;
constexpr std::uint32_t kMaxIndexBytes = 64u << 20;

// Write and Open share this rule, so what one accepts as a name the other does too. The limit of
// 255 bytes also keeps a name's length within its 16-bit field.
bool IsPlainName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

// "a.b.json" gives "a.b"; "README" and ".hidden" give an empty stem, which Open leaves out of
// byStem_.
std::string_view Stem(std::string_view name) {
  const auto dot = name.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? std::string_view{} : name.substr(0, dot);
}

// Starts at the highest byte, so the result does not depend on the machine's byte order: bytes 02
// 01 give 1, then (1 << 8) | 2 = 258.
std::uint64_t Get(const std::uint8_t* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// The inverse of Get: 258 in 2 bytes becomes 02 01. Bits above the given width are dropped, so
// callers must bound the value first.
void Put(std::string& out, std::uint64_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Reads exactly `size` bytes at `offset`; false on a short read or an error.
bool ReadAt(int fd, std::uint8_t* out, std::size_t size, std::uint64_t offset) {
  // pread may deliver less than asked, so the loop goes on from where it stopped; 0 means the file
  // ended early. It takes its own offset and leaves the descriptor's position alone, which lets
  // threads share one descriptor.
  while (size > 0) {
    const ssize_t n = ::pread(fd, out, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    out += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

}  // namespace

ResourcePack::~ResourcePack() {
  if (fd_ >= 0) ::close(fd_);
}

std::shared_ptr<ResourcePack> ResourcePack::Open(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  std::shared_ptr<ResourcePack> pack(new ResourcePack());
  // From here the pack owns the descriptor, so each refusal below closes it through the
  // destructor.
  pack->fd_ = fd;
  pack->path_ = file;
  auto refuse = [&](const char* why) -> std::shared_ptr<ResourcePack> {
    Log::Error("Resource pack {} is damaged ({}); its resources read as missing", file.string(), why);
    return nullptr;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return refuse("not a file");
  const auto fileSize = static_cast<std::uint64_t>(info.st_size);
  std::uint8_t header[kHeaderBytes];
  if (fileSize < kHeaderBytes || !ReadAt(fd, header, kHeaderBytes, 0)) return refuse("too short");
  if (std::memcmp(header, kMagic, 4) != 0) return refuse("no pack");
  if (Get(header + 4, 4) != kVersion) return refuse("unknown version");
  const auto count = static_cast<std::uint32_t>(Get(header + 8, 4));
  const auto indexBytes = static_cast<std::uint32_t>(Get(header + 12, 4));
  // The caps are tested first, which bounds both the sum and the allocation below.
  if (count > kMaxEntries || indexBytes > kMaxIndexBytes || kHeaderBytes + indexBytes > fileSize)
    return refuse("index beyond the end");
  std::vector<std::uint8_t> index(indexBytes);
  if (indexBytes > 0 && !ReadAt(fd, index.data(), indexBytes, kHeaderBytes)) return refuse("index unreadable");
  pack->dataStart_ = kHeaderBytes + indexBytes;
  const std::uint64_t dataSize = fileSize - pack->dataStart_;
  pack->entries_.reserve(count);
  std::size_t at = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    // `at` moves only past bytes already checked, so it stays within index.size() and this
    // subtraction cannot wrap.
    if (index.size() - at < 2) return refuse("index cut short");
    const std::size_t nameLength = static_cast<std::size_t>(Get(index.data() + at, 2));
    at += 2;
    if (index.size() - at < nameLength + 16) return refuse("index cut short");
    Entry e;
    e.name.assign(reinterpret_cast<const char*>(index.data() + at), nameLength);
    at += nameLength;
    e.offset = Get(index.data() + at, 8);
    e.size = Get(index.data() + at + 8, 8);
    at += 16;
    if (!IsPlainName(e.name)) return refuse("an entry's name is no plain file name");
    // Subtracts instead of adding offset and size, because the sum could wrap: offset 2^64 - 1
    // plus size 3 gives 2, which would pass for 6 bytes of data.
    if (e.offset > dataSize || e.size > dataSize - e.offset) return refuse("an entry lies beyond the end");
    // Each earlier round pushed exactly one entry, so i is the position this entry gets in
    // entries_.
    if (!pack->byName_.emplace(e.name, i).second) return refuse("an entry's name repeats");
    pack->entries_.push_back(std::move(e));
  }
  if (at != index.size()) return refuse("index longer than its entries");
  // Stems resolve to the first name, as a folder's files are found.
  for (std::size_t i = 0; i < pack->entries_.size(); ++i) {
    const std::string_view stem = Stem(pack->entries_[i].name);
    if (stem.empty()) continue;
    // emplace leaves an existing stem alone. With b.txt before b.json in the file, "b" first
    // points to b.txt and then moves to b.json, which sorts lower.
    auto [it, added] = pack->byStem_.emplace(std::string(stem), i);
    if (!added && pack->entries_[i].name < pack->entries_[it->second].name) it->second = i;
  }
  return pack;
}

const ResourcePack::Entry* ResourcePack::Lookup(std::string_view name) const {
  const std::string key(name);
  // Exact names go first, so an entry called "b" hides "b.json" from a lookup of "b".
  if (auto it = byName_.find(key); it != byName_.end()) return &entries_[it->second];
  if (auto it = byStem_.find(key); it != byStem_.end()) return &entries_[it->second];
  return nullptr;
}

std::optional<std::vector<std::uint8_t>> ResourcePack::Read(std::string_view name) const {
  const Entry* e = Lookup(name);
  if (!e) return std::nullopt;
  // An entry of size 0 skips the read and gives an empty vector, distinct from the nullopt of a
  // missing one.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(e->size));
  if (!bytes.empty() && !ReadAt(fd_, bytes.data(), bytes.size(), dataStart_ + e->offset)) {
    Log::Error("Resource {} of pack {} cannot be read", e->name, path_.string());
    return std::nullopt;
  }
  return bytes;
}

std::vector<std::string> ResourcePack::Names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const Entry& e : entries_) names.push_back(e.name);
  return names;
}

void ResourcePack::Write(const std::filesystem::path& file, const std::vector<File>& files) {
  std::string index;
  // Holds views into the names in `files`, which outlives it.
  std::unordered_set<std::string_view> seen;
  std::uint64_t offset = 0;
  for (const File& f : files) {
    if (!IsPlainName(f.name)) throw std::invalid_argument("not a plain file name: \"" + f.name + "\"");
    if (!seen.insert(f.name).second) throw std::invalid_argument("repeated name: " + f.name);
    Put(index, f.name.size(), 2);
    index += f.name;
    Put(index, offset, 8);
    Put(index, f.bytes.size(), 8);
    offset += f.bytes.size();
  }
  // The same caps as in Open, so a written pack is not refused for its size; they also keep both
  // numbers within their 32-bit header fields.
  if (files.size() > kMaxEntries || index.size() > kMaxIndexBytes) throw std::invalid_argument("too many files for one pack");
  std::string header(kMagic, 4);
  Put(header, kVersion, 4);
  Put(header, files.size(), 4);
  Put(header, index.size(), 4);

  if (!file.parent_path().empty()) std::filesystem::create_directories(file.parent_path());
  // The temporary file lies beside the target, so the rename stays within one folder and readers
  // see either the old pack or the complete new one.
  std::filesystem::path temp = file;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(index.data(), static_cast<std::streamsize>(index.size()));
    for (const File& f : files) out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    out.flush();
    // A stream stays failed after its first error, so this one check covers opening, all writes
    // and the flush.
    if (!out) {
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      throw std::runtime_error("cannot write " + temp.string());
    }
  }
  // Comes after the block above so that the stream is closed before the file takes its final name.
  std::filesystem::rename(temp, file);
}

}  // namespace engine
