#pragma once
// The daily quest: finish `target` single-play levels on one local calendar day and collect one gold
// reward that day. The day's two counters live in local storage under literal keys carrying the
// local date ("played_quest_level__dd_MM_yyyy" and "rgiven_quest_level__dd_MM_yyyy"), so a new day
// starts from zero by itself. The component draws the quest bar of the main menu and redraws it when
// the language changes. The counters are reached through the class, so the level-complete panel
// counts a level whether or not a bar is in the scene. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"

class QuestService : public BrindleSingleton<QuestService> {
 public:
  QuestService() = default;
  QuestService(const QuestService&) = default;

  // Levels to finish per day.
  static constexpr std::int32_t target = 10;

  // Scene data: the bar's label, its two fills, the finished mark, the two glows of a waiting reward,
  // and the two label variants (`text` for Bulgarian, Russian, Ukrainian and Greek, `jsText` else).
  engine::Ref<engine::Text> progressText;
  engine::Ref<engine::Image> progress, progress2;
  engine::Ref<engine::GameObject> checkMark, glow, glow2, jsText, text;

  // Set after the first drawing.
  bool drawn = false;

  // Today's played counter := min(counter + 1, target).
  static void PlayedLevel();
  // True once a day: when today's target is reached and today's reward was not given yet; it then
  // marks the reward given. The caller pays the reward at once.
  static bool GiveRewards();
  // Today's target is reached.
  static bool Finished();
  // Today's played levels (0 to target) and whether today's reward was given.
  static std::int32_t PlayedToday();
  static bool RewardGivenToday();
  // The two keys of the local date `date`.
  static std::string PlayedKey(const engine::DateTime& date);
  static std::string GivenKey(const engine::DateTime& date);

  // Redraws the quest bar.
  void Draw();

 protected:
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(progressText, progress, progress2, checkMark, glow, glow2, jsText, text);
  }

 private:
  engine::EventHandle languageHandle{};
  bool listening = false;
};
