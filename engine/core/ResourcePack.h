#pragma once
// One file that stands for a folder of many small resources ("LevelData/EN.pack" for the folder
// "LevelData/EN"): an index of file names with their places, then the files' bytes. Opening reads
// the index once; each read is one positioned read of the open file, so a lookup costs no
// file-system search. A damaged index (bad magic, names that are no plain file names, entries
// beyond the end) makes the whole pack unreadable rather than half read.
//
// Layout, little-endian: "LVPK", u32 version (1), u32 entry count, u32 index length in bytes, then
// the index: per entry u16 name length, the name's bytes, u64 offset and u64 size (counted from the
// end of the index); then the data.
//
// Concurrency: an opened pack is read-only and may be read from any thread.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class ResourcePack {
 public:
  static constexpr std::uint32_t kVersion = 1;
  // The file that holds a folder's resources: "{folder}.pack" beside it.
  static constexpr std::string_view kExtension = ".pack";

  struct File {
    std::string name;  // a plain file name with its extension ("17.json")
    std::vector<std::uint8_t> bytes;
  };

  ~ResourcePack();
  ResourcePack(const ResourcePack&) = delete;
  ResourcePack& operator=(const ResourcePack&) = delete;

  // None when the file is missing; none and a logged error when it is no readable pack.
  static std::shared_ptr<ResourcePack> Open(const std::filesystem::path& file);
  // Writes `files` as a pack (through a temporary file, so a failed write leaves no half pack).
  // Throws when a name is no plain file name, a name repeats or the file cannot be written.
  static void Write(const std::filesystem::path& file, const std::vector<File>& files);

  // The entry named `name` exactly, else the one whose name without its extension is `name` (the
  // first by name when there are several), as the loose resource files are found.
  bool Contains(std::string_view name) const { return Lookup(name) != nullptr; }
  std::optional<std::vector<std::uint8_t>> Read(std::string_view name) const;
  // Entry names in file order.
  std::vector<std::string> Names() const;
  std::size_t size() const { return entries_.size(); }

 private:
  struct Entry {
    std::string name;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
  };
  ResourcePack() = default;
  const Entry* Lookup(std::string_view name) const;

  std::filesystem::path path_;
  int fd_ = -1;
  std::uint64_t dataStart_ = 0;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::size_t> byName_;
  std::unordered_map<std::string, std::size_t> byStem_;
};

}  // namespace engine
