/*
 * Demangles through the C++ ABI, whose result is malloc'ed and so released with free; on failure
 * the raw name is returned.
 */
#include "engine/scene/ReadableTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::detail {

std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(type.name());
}

}  // namespace engine::detail
