/*
 * Counts the levels played today toward a target, tells whether the reward may be given, and draws
 * the progress. The state lives in storage under keys that contain the date, so a new day starts
 * from 0 without any reset step. Start draws once and redraws on a language change; PlayedLevel
 * and GiveRewards only write storage, so a caller that wants the screen to follow must call Draw.
 */
#include "game/economy/QuestService.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/core/Rounding.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// Day 5 of month 3 gives "05_03_" and the four-digit year. The text is part of the storage keys,
// so another format would no longer find the progress already saved.
std::string DatePart(const engine::DateTime& date) {
  return fmt::format("{:02}_{:02}_{:04}", date.Day(), date.Month(), date.Year());
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// The bar's caption; a missing text table leaves it empty.
std::string Caption() {
  try {
    return TextLocalisation::Text(TextNames::dailyquesttext);
  } catch (const std::exception&) {
    return {};
  }
}

bool UsesCyrillicOrGreekLabel(Language language) {
  return language == Language::BU || language == Language::RU || language == Language::UK || language == Language::GR;
}

}  // namespace

std::string QuestService::PlayedKey(const engine::DateTime& date) { return "played_quest_level__" + DatePart(date); }
std::string QuestService::GivenKey(const engine::DateTime& date) { return "rgiven_quest_level__" + DatePart(date); }

std::int32_t QuestService::PlayedToday() { return LS::Get<std::int32_t>(PlayedKey(engine::Clock::Now()), 0); }
bool QuestService::RewardGivenToday() { return LS::Get<std::int32_t>(GivenKey(engine::Clock::Now()), 0) == 1; }

void QuestService::PlayedLevel() {
  // One clock reading serves both the read and the write, so a call at midnight cannot carry
  // yesterday's count into the new day.
  const engine::DateTime now = engine::Clock::Now();
  const std::int32_t played = LS::Get<std::int32_t>(PlayedKey(now), 0);
  LS::Set<std::int32_t>(PlayedKey(now), std::min(played + 1, target));
}

bool QuestService::Finished() { return PlayedToday() >= target; }

// Pays nothing itself: true tells the caller that the reward is due. The day is marked before
// returning, so a second call on the same day gets false.
bool QuestService::GiveRewards() {
  // One date for both keys: a tap right at midnight reads and marks the same day.
  const engine::DateTime now = engine::Clock::Now();
  if (LS::Get<std::int32_t>(PlayedKey(now), 0) < target) return false;
  if (LS::Get<std::int32_t>(GivenKey(now), 0) != 0) return false;
  LS::Set<std::int32_t>(GivenKey(now), 1);
  return true;
}

void QuestService::Start() {
  BrindleSingleton::Start();
  Draw();
  engine::Ref<QuestService> self(this);
  languageHandle = LS::RegisterListenerOn(SKe::Language, std::function<void(const Language&)>([self](const Language&) {
                                            if (QuestService* quest = self.Get()) quest->Draw();
                                          }));
  listening = true;
}

void QuestService::OnDestroy() {
  // The flag keeps a service whose Start never ran from removing a listener it does not have.
  if (listening) LS::RemoveListenerOn(SKe::Language, languageHandle);
  listening = false;
  BrindleSingleton::OnDestroy();
}

void QuestService::Draw() {
  // Limits a stored count above the target, so the label and the bar do not go past full.
  const std::int32_t v = std::min(PlayedToday(), target);
  const bool given = RewardGivenToday();
  const bool finished = v >= target;
  SetActive(checkMark, finished);

  const std::string caption = Caption();
  if (engine::Text* label = progressText.Get())
    label->SetText(finished ? caption : fmt::format("{0} {1}/{2}", caption, v, target));

  const float fill = static_cast<float>(v) / static_cast<float>(target);
  if (engine::Image* bar = progress.Get()) {
    // One more level since the last drawing: the bar's gain of one step has its own sound.
    const double step = Rounding::HalfToEven(1.0 / target, 1);
    // Both sides are rounded to one decimal, so small float differences do not matter: with a
    // target of 3, going from 1 to 2 levels gains 0.333, which rounds to 0.3 like the step. The
    // first drawing is silent, as the bar then still holds its initial fill. The fill must be read
    // before the tween below begins to change it.
    if (drawn && Rounding::HalfToEven(fill - bar->fillAmount(), 1) == step)
      if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::CollectStars);
    engine::Tweens::FillAmount(*bar, fill, 1.f);
  }
  if (engine::Image* bar = progress2.Get()) engine::Tweens::FillAmount(*bar, fill, 1.f);

  // The glows show only while a finished quest's reward is still waiting to be taken.
  SetActive(glow, finished && !given);
  SetActive(glow2, finished && !given);
  const bool cyrillic = UsesCyrillicOrGreekLabel(LSh::Language());
  // Exactly one of the two label objects is switched on, depending on the language.
  SetActive(text, cyrillic);
  SetActive(jsText, !cyrillic);
  drawn = true;
}
