#pragma once
// Random identifiers in the usual 8-4-4-4-12 hexadecimal form (version 4), for telling apart
// objects that look alike. Any thread.
#include <string>

namespace Guid {
std::string NewGuid();
}
