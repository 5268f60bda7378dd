#pragma once
// Where the benchmarks read the built content, the way the tests find it: $LORVANE_RESOURCES when set,
// else the build's resources folder (the benchmarks live in <build>/bench), whatever the working
// folder. Answers whether the resource `probe` is there, so a benchmark can stop with a clear message
// instead of failing halfway.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/core/Resources.h"

inline bool UseBuiltResources(const std::string& probe) {
  if (const char* env = std::getenv("LORVANE_RESOURCES"); env && *env) {
    engine::Resources::SetRoot(env);
  } else {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) engine::Resources::SetRoot(exe.parent_path().parent_path() / "resources");
  }
  return engine::Resources::Exists(probe);
}

inline constexpr const char* kNoBuiltResources =
    "the built resources are missing: build the content (scripts/build) or set LORVANE_RESOURCES";
