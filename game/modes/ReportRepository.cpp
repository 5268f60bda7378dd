/*
 * Writes a report's JSON under a fresh GUID below "reports", so sending the same model twice adds
 * two records; without services the send fails before writing.
 */
#include "game/modes/ReportRepository.h"

#include <stdexcept>
#include <string>

#include "game/core/Guid.h"
#include "platform/Services.h"
#include "platform/database/DatabaseReference.h"

engine::Task<void> ReportRepository::Send(ReportModel model) {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  const std::string json = model.ToJson();
  co_await services->RootReference().Child("reports").Child(Guid::NewGuid()).SetRawJsonValueAsync(json);
}
