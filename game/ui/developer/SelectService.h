#pragma once
// The name of the last selected thing, kept for tools that never came to use it. Developer builds only.
#include <string>

class SelectService {
 public:
  std::string lastSelected;
};
