#pragma once
// Writes word reports to the remote database: each one under a new id below "reports", a node the
// game may only add to.
#include "engine/core/Task.h"
#include "game/modes/ReportModel.h"

class ReportRepository {
 public:
  ReportRepository() = delete;

  static engine::Task<void> Send(ReportModel model);
};
