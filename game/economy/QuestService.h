#pragma once
// The daily quest. In this form it only counts played levels in memory; the quest's stored
// counters and rewards come with the quest itself. Main thread only; cleared by the process reset.
class QuestService {
 public:
  QuestService() = delete;
  static void PlayedLevel();
  static int PlayedLevels();
};
