/*
 * Turns a caught exception and a short context text into one message and reports it. The
 * constructor, which both Wrap forms use, builds the message through TextOf, which rethrows the
 * stored exception to learn its type. The Log overloads that take a message end in the
 * exception_ptr one, which writes the error log first and then the crash report.
 */
#include "game/core/DescriptiveError.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Log.h"
#include "game/core/TypeName.h"
#include "platform/Services.h"

std::string DescriptiveError::TextOf(const std::exception_ptr& ex) {
  if (!ex) return "no exception";
  // DescriptiveError has to be caught before its base std::exception, or its full text form would
  // be lost.
  try {
    std::rethrow_exception(ex);
  } catch (const DescriptiveError& e) {
    return e.ToString();
  } catch (const std::exception& e) {
    // typeid on the reference gives the thrown object's own type, such as std::invalid_argument,
    // not the base.
    return TypeName::Of(typeid(e)) + ": " + e.what();
  } catch (...) {
    return "unknown exception";
  }
}

DescriptiveError::DescriptiveError(std::exception_ptr ex, std::string extra)
    : originalError(std::move(ex)), extraMessage(std::move(extra)) {
  // Reads the members, because both parameters have been moved from by now.
  message = extraMessage + " + " + TextOf(originalError);
}

std::string DescriptiveError::ToString() const { return message + " + DescriptiveError: " + message; }

DescriptiveError DescriptiveError::Wrap(std::exception_ptr ex, std::string_view extra) {
  return DescriptiveError(std::move(ex), std::string(extra));
}

DescriptiveError DescriptiveError::Wrap(std::string_view message, std::string_view extra) {
  return Wrap(std::make_exception_ptr(std::runtime_error(std::string(message))), extra);
}

void DescriptiveError::Log(std::exception_ptr ex, std::string_view extra) noexcept {
  try {
    const DescriptiveError error(std::move(ex), std::string(extra));
    const std::string text = error.ToString();
    engine::Log::Error(text);
    if (auto services = platform::Services::Current()) services->Crashes().RecordNonFatal("DescriptiveError", text);
  } catch (...) {
    // Building this text can throw again, for example when memory runs out, and an exception
    // leaving a noexcept function ends the process.
    try {
      engine::Log::Error(TextOf(std::current_exception()));
    } catch (...) {
      // Nothing more can be reported.
    }
  }
}

void DescriptiveError::Log(std::string_view message, std::string_view extra) noexcept {
  // The string and the exception are made before the inner Log's own guard is entered, so they
  // need this one.
  try {
    Log(std::make_exception_ptr(std::runtime_error(std::string(message))), extra);
  } catch (...) {
  }
}

void DescriptiveError::Log(std::string_view message, std::nullptr_t) noexcept {
  Log(message, std::string_view("Description object is null"));
}
