#include "platform/crash/FileCrashReporter.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "platform/core/FileUtil.h"

#include <nlohmann/json.hpp>

#include <cctype>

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

namespace {

bool IsTokenChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

// Three runs of at least 8 URL-safe Base64 characters joined by single dots.
std::string RedactTokens(std::string_view text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsTokenChar(text[i]) || (i > 0 && IsTokenChar(text[i - 1]))) {
      out.push_back(text[i++]);
      continue;
    }
    std::size_t j = i;
    int parts = 0;
    bool shortPart = false;
    while (true) {
      std::size_t start = j;
      while (j < text.size() && IsTokenChar(text[j])) ++j;
      shortPart = shortPart || j - start < 8;
      ++parts;
      if (parts == 3 || j + 1 >= text.size() || text[j] != '.' || !IsTokenChar(text[j + 1])) break;
      ++j;
    }
    if (parts == 3 && !shortPart) {
      out += "[redacted]";
    } else {
      out.append(text.substr(i, j - i));
    }
    i = j;
  }
  return out;
}

// The value after "password", "passwd", "token" or "secret" (and any letters after the word, as in
// "accessToken"), up to a quote, blank, comma, semicolon, ampersand or closing brace.
std::string RedactFields(const std::string& text) {
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string out;
  std::size_t copied = 0;
  for (std::size_t i = 0; i < lower.size(); ++i) {
    std::size_t wordEnd = std::string::npos;
    for (std::string_view word : {"password", "passwd", "token", "secret"}) {
      if (lower.compare(i, word.size(), word) == 0) {
        wordEnd = i + word.size();
        break;
      }
    }
    if (wordEnd == std::string::npos) continue;
    std::size_t j = wordEnd;
    while (j < lower.size() && (std::isalpha(static_cast<unsigned char>(lower[j])) || lower[j] == '_')) ++j;
    if (j < lower.size() && lower[j] == '"') ++j;
    while (j < lower.size() && lower[j] == ' ') ++j;
    if (j >= lower.size() || (lower[j] != ':' && lower[j] != '=')) continue;
    ++j;
    while (j < lower.size() && lower[j] == ' ') ++j;
    if (j < lower.size() && lower[j] == '"') ++j;
    std::size_t valueEnd = j;
    while (valueEnd < lower.size() && std::string_view("\" ,;&}").find(lower[valueEnd]) == std::string_view::npos &&
           !std::isspace(static_cast<unsigned char>(lower[valueEnd]))) {
      ++valueEnd;
    }
    if (valueEnd == j) continue;
    out.append(text, copied, j - copied);
    out += "[redacted]";
    copied = valueEnd;
    i = valueEnd - 1;
  }
  out.append(text, copied, std::string::npos);
  return out;
}

}  // namespace

std::string FileCrashReporter::Redact(std::string_view text) { return RedactFields(RedactTokens(text)); }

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
