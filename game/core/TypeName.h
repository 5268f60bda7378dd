#pragma once
// Readable full type names (namespace and class) for messages.
#include <string>
#include <typeinfo>

class TypeName {
 public:
  static std::string Of(const std::type_info& type);
  template <class T>
  static std::string Of() {
    return Of(typeid(T));
  }
};
