#include "platform/crash/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {

void CrashReporter::RecordException(const std::exception_ptr& exception) {
  if (!exception) return;
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& e) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status),
                                                std::free);
    RecordNonFatal(status == 0 && name ? name.get() : typeid(e).name(), e.what());
  } catch (...) {
    RecordNonFatal("unknown", "unknown exception");
  }
}

}  // namespace platform
