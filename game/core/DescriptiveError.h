#pragma once
// The game's error wrapper: a caught exception plus a short text naming the operation that failed.
// DescriptiveError::Log is how services report a caught failure: the error log, and a non-fatal
// report to the crash reporter of the process's platform services (when they are set up). Log may be
// called from any thread and never throws.
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

class DescriptiveError : public std::exception {
 public:
  DescriptiveError(std::exception_ptr ex, std::string extraMessage);

  const std::exception_ptr& OriginalError() const { return originalError; }
  const std::string& ExtraMessage() const { return extraMessage; }

  // extraMessage + " + " + the full text form of the wrapped error (its type name and message).
  const std::string& Message() const { return message; }
  // Message + " + " + this error's own text form ("DescriptiveError: " + Message).
  std::string ToString() const;
  const char* what() const noexcept override { return message.c_str(); }

  static DescriptiveError Wrap(std::exception_ptr ex, std::string_view extraMessage);
  static DescriptiveError Wrap(std::string_view message, std::string_view extraMessage);

  static void Log(std::exception_ptr ex, std::string_view extraMessage) noexcept;
  static void Log(std::string_view message, std::string_view extraMessage) noexcept;
  // With a description object: its text form is the extra message; an absent one reads
  // "Description object is null".
  static void Log(std::string_view message, std::nullptr_t) noexcept;
  template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>)
  static void Log(std::string_view message, const T* descriptionObject) noexcept {
    if (descriptionObject == nullptr) return Log(message, nullptr);
    std::string description;
    try {
      description = fmt::format("{}", *descriptionObject);
    } catch (...) {
      description = "Description object could not be formatted";
    }
    Log(message, std::string_view(description));
  }

  // The text form of any caught exception: its type name, ": ", its message (a DescriptiveError
  // gives its ToString).
  static std::string TextOf(const std::exception_ptr& ex);

 private:
  std::exception_ptr originalError;
  std::string extraMessage;
  std::string message;
};
