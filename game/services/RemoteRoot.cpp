/*
 * Hands out the database root of whichever services are current at the call, and tests whether an
 * id can serve as one path step.
 */
#include "game/services/RemoteRoot.h"

#include <stdexcept>

#include "platform/Services.h"
#include "platform/database/DbPath.h"

namespace RemoteRoot {

platform::DatabaseReference Reference() {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  return services->RootReference();
}

bool IsNodeKey(std::string_view id) { return id.find('/') == std::string_view::npos && platform::IsValidKey(id); }

}  // namespace RemoteRoot
