#include "platform/crash/FileCrashReporter.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "platform/core/FileUtil.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace platform {

FileCrashReporter::FileCrashReporter(std::filesystem::path file) : file_(std::move(file)) {}

void FileCrashReporter::SetCollectionEnabled(bool enabled) {
  std::lock_guard lock(mutex_);
  enabled_ = enabled;
}

bool FileCrashReporter::IsCollectionEnabled() const {
  std::lock_guard lock(mutex_);
  return enabled_;
}

std::string FileCrashReporter::Redact(std::string_view text) {
  static const std::regex kToken(R"([A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,}\.[A-Za-z0-9_-]{8,})");
  static const std::regex kField(R"re(((password|passwd|token|secret)[A-Za-z_]*"?\s*[:=]\s*"?)[^"\s,;&}]+)re",
                                 std::regex::icase);
  std::string out = std::regex_replace(std::string(text), kToken, "[redacted]");
  return std::regex_replace(out, kField, "$1[redacted]");
}

void FileCrashReporter::RecordNonFatal(const std::string& typeName, const std::string& description) {
  Report report{typeName, Redact(description)};
  nlohmann::json line{{"time", engine::CurrentTimeSource()->UtcNow().ToUnixMilliseconds()},
                      {"type", report.typeName},
                      {"description", report.description}};
  std::lock_guard lock(mutex_);
  if (!enabled_) return;
  try {
    files::AppendLine(file_, line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  } catch (const std::exception& e) {
    engine::Log::Error("crash report not written: {}", e.what());
  }
  recent_.push_back(std::move(report));
  while (recent_.size() > 100) recent_.pop_front();
}

std::vector<FileCrashReporter::Report> FileCrashReporter::Recent() const {
  std::lock_guard lock(mutex_);
  return {recent_.begin(), recent_.end()};
}

}  // namespace platform
