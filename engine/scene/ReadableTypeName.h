#pragma once
// Readable C++ type names for log lines ("engine::Label" rather than the mangled name).
#include <string>
#include <typeinfo>

namespace engine::detail {

std::string ReadableTypeName(const std::type_info& type);

template <typename T>
std::string ReadableTypeName(const T& object) {
  return ReadableTypeName(typeid(object));
}

}  // namespace engine::detail
