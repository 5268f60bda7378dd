/*
 * Builds the three board ids from a single clock reading and keeps the latest set.
 */
#include "game/services/BoardIds.h"

#include <utility>

#include "engine/core/ProcessState.h"
#include "game/services/ServerTimeService.h"
#include "platform/database/BoardPeriods.h"

BoardIds BoardIds::At(const engine::DateTime& reading, const std::string& allTimeId, const std::string& suffix) {
  return BoardIds{allTimeId, platform::BoardPeriods::MonthId(reading) + suffix,
                  platform::BoardPeriods::WeekId(reading) + suffix};
}

// ids_ copies the member, declared before it and already set, because the parameter has been moved
// from. Until the first Update the weekly and monthly ids are empty.
HeldBoardIds::HeldBoardIds(std::string allTimeId, std::string suffix)
    : allTimeId_(std::move(allTimeId)), suffix_(std::move(suffix)), ids_{allTimeId_, "", ""} {
  engine::OnProcessReset([this] { ids_ = BoardIds{allTimeId_, "", ""}; });
}

const BoardIds& HeldBoardIds::Update() {
  ids_ = BoardIds::At(ServerTimeService::Now(), allTimeId_, suffix_);
  return ids_;
}
