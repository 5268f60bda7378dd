/*
 * Turns the stored level into a row of nodes and keeps one of them current. Setup waits for the
 * game to load and then runs Build, which lists the to-dos of the nearby levels as models, trims
 * them to a window and creates a node for each. Move picks the current model again from the acted
 * list, marks the nodes before it as passed and scrolls the container. Models and nodes are
 * matched by Idx, so both must come from the same Build. LateUpdate lays the row out again as node
 * widths change.
 */
#include "game/ui/InGameProgressService.h"

#include <algorithm>
#include <exception>
#include <map>

#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/config/AB.h"
#include "game/config/WordQuiz.h"
#include "game/content/Country.h"
#include "game/content/WorldTourData.h"
#include "game/core/DescriptiveError.h"
#include "game/modes/GrammarService.h"
#include "game/storage/LSh.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {

// Set by Move when the current node is a country change whose gift is not yet acted; Unlock or a
// process reset clears it.
bool locked = false;
const bool kResetHooked = engine::OnProcessReset([] { locked = false; });

// The lowest rank is done first, so a mini game (2) comes before the plain node (6) of its level.
const std::map<ProgressItemType, int>& Priority() {
  static const std::map<ProgressItemType, int> ranks = {
      {ProgressItemType::Gift, 1},           {ProgressItemType::MiniGame, 2},       {ProgressItemType::CountryChange, 3},
      {ProgressItemType::LocationChange, 4}, {ProgressItemType::GrammarQuiz, 5}, {ProgressItemType::Normal, 6}};
  return ranks;
}

bool Contains(const std::vector<ProgressItemType>& list, ProgressItemType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace

bool InGameProgressService::Locked() { return locked; }
void InGameProgressService::Unlock() { locked = false; }

engine::GameObject* InGameProgressService::GiftLayer() {
  InGameProgressService* self = FindInstance();
  return self ? self->giftLayer.Get() : nullptr;
}

ProgressItemType InGameProgressService::CurrentType() {
  InGameProgressService* self = FindInstance();
  ProgressItem* node = self ? self->current() : nullptr;
  return node ? node->ItemType : ProgressItemType::None;
}

const std::vector<int>& InGameProgressService::CountryStartLevels() {
  static std::vector<int> levels;
  // The list is kept once it has entries; while it is empty, each call tries to fill it again.
  if (levels.empty()) {
    for (const auto& country : WorldTourData::CountryList())
      if (country && country->LevelCount() > 0) levels.push_back(country->StartLevel());
  }
  return levels;
}

std::vector<ProgressItemModel> InGameProgressService::GetProgressItemTypes(
    int level, int count, const std::vector<int>& countryStartLevels, const std::function<bool(int)>& hasGrammarQuestion) {
  std::vector<ProgressItemModel> list;
  // Idx runs on from count across levels: with 7 models before it, level 9 gets the mini game as 7
  // and its plain node as 8.
  auto add = [&](ProgressItemType type) { list.push_back({level, type, count + static_cast<int>(list.size())}); };
  if (level >= 2 && level % 5 == 4) {
    add(ProgressItemType::MiniGame);
  } else if (level >= 2 && level % 5 == 3 && hasGrammarQuestion && hasGrammarQuestion(level)) {
    add(ProgressItemType::GrammarQuiz);
  }
  // Checked before the location rule because a level can meet both: 16 starts a country and also
  // leaves 1 when divided by 5, and it must become a country change.
  const bool countryStart =
      std::find(countryStartLevels.begin(), countryStartLevels.end(), level) != countryStartLevels.end();
  if (level >= 2 && countryStart) {
    add(ProgressItemType::CountryChange);
  } else if (level >= 2 && level % WorldTourData::LevelCountForLocation == 1 && level < WorldTourData::LastLevel()) {
    add(ProgressItemType::LocationChange);
  } else {
    add(ProgressItemType::Normal);
  }
  return list;
}

ProgressItemType InGameProgressService::GetCurrentModel(const std::vector<ProgressItemType>& types,
                                                         const std::vector<ProgressItemType>& acted) {
  ProgressItemType best = ProgressItemType::None;
  // Two sentinels: a type without a rank (1 << 29) loses to each ranked one but still beats having
  // found nothing (1 << 30).
  int bestRank = 1 << 30;
  for (ProgressItemType type : types) {
    if (Contains(acted, type)) continue;
    auto it = Priority().find(type);
    const int rank = it == Priority().end() ? 1 << 29 : it->second;
    if (rank < bestRank) {
      bestRank = rank;
      best = type;
    }
  }
  // With everything acted, a country or location change stays current, so its level keeps a node;
  // a level without one gives None.
  if (best != ProgressItemType::None) return best;
  if (Contains(types, ProgressItemType::CountryChange)) return ProgressItemType::CountryChange;
  if (Contains(types, ProgressItemType::LocationChange)) return ProgressItemType::LocationChange;
  return ProgressItemType::None;
}

std::vector<ProgressItem*> InGameProgressService::Items() const {
  std::vector<ProgressItem*> items;
  for (const auto& ref : currentProgressItems)
    if (ref) items.push_back(ref.Get());
  return items;
}

void InGameProgressService::Start() {
  BrindleSingleton::Start();
  Setup();
}

void InGameProgressService::Setup() {
  // Stops a set-up that is still waiting, so that two of them do not build the path one after the
  // other.
  if (setupRoutine) StopRoutine(setupRoutine);
  setupRoutine = StartRoutine(SetupRoutine());
}

engine::Routine InGameProgressService::SetupRoutine() {
  co_await WaitForGameLoad(0);
  try {
    wordQuizAB = AB::IsOn<WordQuiz>();
  } catch (const std::exception&) {
    wordQuizAB = false;
  }
  co_await engine::WaitForSeconds(0.01f);
  Build();
}

// The result points into models and is invalid once that vector changes, which is why Build and
// Move copy it into currentModel.
const ProgressItemModel* InGameProgressService::CurrentModelOf(int level) const {
  std::vector<ProgressItemType> types;
  for (const auto& model : models)
    if (model.Level == level) types.push_back(model.Type);
  if (types.empty()) return nullptr;
  const ProgressItemType type = GetCurrentModel(types, ProgressItem::ActedList(level));
  for (const auto& model : models)
    if (model.Level == level && model.Type == type) return &model;
  return nullptr;
}

void InGameProgressService::Build() {
  try {
    // Undoes the scroll of earlier moves; otherwise the new nodes, laid out from 0, would appear
    // shifted.
    if (progressTransform && startPositionRecorded) progressTransform->SetLocalPosition(startPosition);
    for (const auto& ref : currentProgressItems) {
      try {
        if (ref) engine::Destroy(&ref->gameObject());
      } catch (...) {
      }
    }
    currentProgressItems.clear();
    current_ = nullptr;
    models.clear();

    const int level = LSh::CurrentLevel();
    auto hasQuestion = [](int l) { return GrammarService::HasQuestion(l); };
    // Each level yields at least one model, so going buffer levels ahead gives enough nodes. The
    // level before supplies the passed node; level 1 has none.
    for (int i = std::max(level - 1, 1); i <= level + buffer; ++i) {
      auto list = GetProgressItemTypes(i, static_cast<int>(models.size()), CountryStartLevels(), hasQuestion);
      models.insert(models.end(), list.begin(), list.end());
    }
    const ProgressItemModel* chosen = CurrentModelOf(level);
    currentModel = chosen ? *chosen : ProgressItemModel{};
    // Keeps one model before the current one and up to 11 after it: a current Idx of 1 keeps 0 to
    // 12, which is 13 nodes.
    std::erase_if(models, [&](const ProgressItemModel& m) {
      return m.Idx < currentModel.Idx - 1 || m.Idx > currentModel.Idx + buffer;
    });
    std::sort(models.begin(), models.end(), [](const auto& a, const auto& b) { return a.Idx < b.Idx; });
    if (!progressTransform || !itemTemplate) return;
    for (const auto& model : models) {
      engine::GameObject* object = itemTemplate.Instantiate(&progressTransform->gameObject());
      auto* node = object ? object->GetComponent<ProgressItem>() : nullptr;
      if (!node) continue;
      node->Setup(model.Type, model.Level, model.Idx == currentModel.Idx, model.Idx < currentModel.Idx, model.Idx);
      currentProgressItems.emplace_back(node);
      if (model.Idx == currentModel.Idx) current_ = node;
    }
    LayOut();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "InGameProgressService.Setup");
  }
}

void InGameProgressService::Move() {
  // Recorded once, before the first scroll, as the position Build returns to.
  if (progressTransform && !startPositionRecorded) {
    startPosition = progressTransform->localPosition();
    startPositionRecorded = true;
  }
  const int level = LSh::CurrentLevel();
  // The level may have changed without a set-up (a restored progress): build the path for it first.
  if (!CurrentModelOf(level)) {
    // A set-up still waiting would replace the nodes built here, so it is stopped first.
    if (setupRoutine) StopRoutine(setupRoutine);
    Build();
  }
  current_ = nullptr;
  const ProgressItemModel* chosen = CurrentModelOf(level);
  if (!chosen) return;
  currentModel = *chosen;
  std::vector<engine::Ref<ProgressItem>> toPass;
  for (const auto& ref : currentProgressItems) {
    ProgressItem* node = ref.Get();
    if (!node) continue;
    if (node->Idx == currentModel.Idx) {
      current_ = node;
      node->IsCurrent = true;
    } else if (node->Idx < currentModel.Idx) {
      // Nodes are stored in ascending Idx, so the last entry is the node just before the current
      // one.
      toPass.push_back(ref);
    }
  }
  ProgressItem* node = current_.Get();
  if (node && node->ItemType == ProgressItemType::CountryChange && !ProgressItem::IsActedAt(ProgressItemType::Gift, level))
    locked = true;
  MenuDisplayUtility::SetLevelName();

  if (moveRoutine) StopRoutine(moveRoutine);
  engine::Ref<ProgressItem> target = current_;
  // The lambda captures nothing: a coroutine copies its parameters into its frame, while captures
  // would die with this temporary lambda before the first wait ends.
  moveRoutine = StartRoutine([](InGameProgressService* self, engine::Ref<ProgressItem> target,
                                std::vector<engine::Ref<ProgressItem>> toPass) -> engine::Routine {
    co_await engine::WaitForSeconds(2.f);
    // The row scrolls until the last passed node, or the current one if none was passed, sits at
    // 70: a node at 170 moves the container to -100.
    ProgressItem* anchor = !toPass.empty() && toPass.back() ? toPass.back().Get() : target.Get();
    if (self->progressTransform && anchor) {
      const float x = 70.f - anchor->transform().localPosition().x;
      engine::Ref<ProgressItem> paying = target;
      // The callback holds a reference instead of a bare pointer, because a rebuild may destroy
      // the node during the one-second scroll.
      engine::Tweens::LocalMoveX(*self->progressTransform, x, 1.f)->OnComplete([paying] {
        ProgressItem* node = paying.Get();
        // The acted list is read now, not when the move began: an earlier move may have paid already.
        if (node && node->ItemType == ProgressItemType::CountryChange &&
            !ProgressItem::IsActedAt(ProgressItemType::Gift, node->Level))
          node->GiveRewards();
      });
    }
    // These run as the scroll begins, not after it.
    for (const auto& ref : toPass)
      if (ref) ref->Passed();
    if (target) target->Draw();
  }(this, target, toPass));
}

void InGameProgressService::Continue() {
  // Play may come before the set-up has run (right after start-up): the path is built for it now.
  if (!current()) Build();
  if (ProgressItem* node = current()) node->Act();
}

void InGameProgressService::SetGifts(bool show) {
  for (ProgressItem* node : Items()) node->ShowGifts(show);
}

void InGameProgressService::LateUpdate() { LayOut(); }

void InGameProgressService::LayOut() {
  // Left to right in path order; a shrinking passed node pulls the ones after it along.
  float x = 0.f;
  // Positions are centres: with spacing 26, widths of 80 and 146 are centred at 40 and 80 + 26 +
  // 73 = 179. The width is scaled, so a shrunken node takes less room.
  for (ProgressItem* node : Items()) {
    const float width = node->Width() * node->transform().localScale().x;
    node->transform().SetAnchoredPosition({x + width / 2.f, 0.f});
    x += width + spacing;
  }
}
