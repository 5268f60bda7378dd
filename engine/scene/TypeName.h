#pragma once
// Readable C++ type names for log lines ("engine::Label" rather than the mangled name).
#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

template <typename T>
std::string TypeName(const T& object) {
  return TypeName(typeid(object));
}

}  // namespace engine
