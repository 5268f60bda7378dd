/*
 * Draws one stop of the progress path and carries out its action. Setup stores the stop's state,
 * and Draw picks one look from the type and the current and passed flags. Act starts
 * ForwardRoutine, which opens a quiz or mini game, or else pays a country's gift if it is still
 * due, records the stop as acted and starts play. The acted list in storage is what keeps a gift
 * from being paid twice and an entered place from being announced again. GiftRoutine holds the
 * shared menu lock through its waits.
 */
#include "game/ui/ProgressItem.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/config/AB.h"
#include "game/config/GemConfig.h"
#include "game/config/Location4.h"
#include "game/content/BackgroundImages.h"
#include "game/content/Country.h"
#include "game/content/WorldTourData.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/EnumerableExtensions.h"
#include "game/economy/Wallet.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/GrammarService.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

namespace {

using ActedList = std::optional<std::vector<ProgressItemType>>;

// The key holds both language and level, so the same level in another language has an acted list
// of its own.
std::string ActedKey(int level) { return SKe::ActedProgressItems.KeyByLanguageLevel(AS::Language, level); }

void SetLook(engine::CanvasGroup* group, float alpha) {
  if (!group) return;
  group->SetAlpha(alpha);
}

void FadeGraphic(engine::Graphic* graphic, float alpha, float duration) {
  if (graphic) engine::Tweens::Fade(*graphic, alpha, duration);
}

// The location's thumbnail; its built-in picture while the thumbnail is not downloaded.
std::shared_ptr<engine::Texture> Thumb(const Location& location) {
  if (auto thumb = BackgroundImages::GetThumb(location.BackgroundId)) return thumb;
  const std::string path = "Backgrounds/" + std::to_string(location.BackgroundId);
  // Null when neither picture exists; SetPicture then leaves the image as it was.
  return engine::Resources::Exists(path) ? engine::Resources::LoadTexture(path) : nullptr;
}

// A picture shows only once it has its texture.
void SetPicture(engine::RawImage* image, std::shared_ptr<engine::Texture> texture) {
  if (!image || !texture) return;
  image->SetTexture(std::move(texture));
  image->SetColor(engine::Color::white);
}

// A failed lookup gives an empty text, which ToolTip takes as nothing to show.
std::string TextOf(TextNames name) {
  try {
    return TextLocalisation::Text(name);
  } catch (const std::exception&) {
    return {};
  }
}

// The grammar quiz's caption: its text comes with the quiz; a missing text shows as empty.
std::string GrammarCaption() { return {}; }

// One power-up of the reward's kind into the player's stock.
void AddPowerUp(SinglePlayerRewardType reward) {
  // Rewards other than the three power-ups return from the switch without touching storage.
  const StorageKey<std::int32_t>* key = nullptr;
  switch (reward) {
    case SinglePlayerRewardType::Hint: key = &SKe::HintAmount; break;
    case SinglePlayerRewardType::Wand: key = &SKe::WandAmount; break;
    case SinglePlayerRewardType::TargetedHint: key = &SKe::TargetedHintAmount; break;
    default: return;
  }
  // A negative stored count is lifted to zero: -3 becomes 0, not -2.
  LS::Set(*key, std::max(0, LS::Get(*key) + 1));
}

}  // namespace

// A missing entry and a failed read both give an empty list, so callers see a level where nothing
// is acted yet.
std::vector<ProgressItemType> ProgressItem::ActedList(int level) {
  try {
    return LS::Get<::ActedList>(ActedKey(level), std::nullopt).value_or(std::vector<ProgressItemType>{});
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "ProgressItem.ActedList");
    return {};
  }
}

bool ProgressItem::IsActedAt(ProgressItemType type, int level) {
  const auto list = ActedList(level);
  return std::find(list.begin(), list.end(), type) != list.end();
}

void ProgressItem::AddActed(ProgressItemType type, int level) {
  // Plain stops have no one-time step to remember, so they are not stored; a type already in the
  // list is not added again either.
  if (type == ProgressItemType::Normal || type == ProgressItemType::None) return;
  auto list = ActedList(level);
  if (std::find(list.begin(), list.end(), type) != list.end()) return;
  list.push_back(type);
  LS::Set<::ActedList>(ActedKey(level), list);
}

void ProgressItem::AddActed(ProgressItemType type) { AddActed(type, Level); }

// Reads the flag from the stored list, so it can turn isActed on as well as off. ItemType and
// Level must be set before the call.
void ProgressItem::SetNotActed() { isActed = IsActedAt(ItemType, Level); }

// A result of 0 means the reward is not gold; GiftRoutine uses that to choose between the wallet
// and the power-up stock.
int ProgressItem::GoldOf(SinglePlayerRewardType reward) {
  switch (reward) {
    case SinglePlayerRewardType::Gem80: return 80;
    case SinglePlayerRewardType::Gem100: return 100;
    case SinglePlayerRewardType::Gem150: return 150;
    case SinglePlayerRewardType::Gem200: return 200;
    case SinglePlayerRewardType::Gem64: return 64;
    case SinglePlayerRewardType::Gem120: return 120;
    case SinglePlayerRewardType::Gem160: return 160;
    case SinglePlayerRewardType::Gem240: return 240;
    default: return 0;
  }
}

// The list is chosen on the first call and kept for the rest of the run, even if the test lookup
// threw at that moment. Setup calls this, so the choice is made by the first Setup at the latest.
const std::vector<SinglePlayerRewardType>& ProgressItem::RewardPossibilities() {
  static std::vector<SinglePlayerRewardType> chosen;
  if (chosen.empty()) {
    bool second = false;
    try {
      second = AB::IsOn<Location4>();
    } catch (const std::exception&) {
      // Before the tests are started the first list holds.
    }
    chosen = second ? GemConfig::CountryChangeRewardPossibilities2() : GemConfig::CountryChangeRewardPossibilities();
    // The random pick in GiftRoutine needs at least one entry.
    if (chosen.empty()) chosen = {SinglePlayerRewardType::Gem100};
  }
  return chosen;
}

// A passed stop is small whatever its type; the big width is for special stops that are current or
// still ahead.
float ProgressItem::Width() const {
  return ItemType == ProgressItemType::Normal || IsPassed ? kSmallWidth : kBigWidth;
}

// The order matters: the acted flag depends on type and level, and the type may still change
// before Draw and Width read it. For example, a current CountryChange stop whose level already
// lists CountryChange as acted becomes Normal, so it gets the normal active look, no gift and the
// small width.
void ProgressItem::Setup(ProgressItemType type, int level, bool isCurrent, bool isPassed, int idx) {
  (void)RewardPossibilities();
  ItemType = type;
  Level = level;
  IsCurrent = isCurrent;
  IsPassed = isPassed;
  Idx = idx;
  // Levels of 0 or less have no location, and Draw gives them no look.
  location = level > 0 ? WorldTourData::GetLocationForLevel(level) : nullptr;
  for (const auto& text : levelTexts)
    if (text) text->SetText(std::to_string(level));
  SetNotActed();
  // A location or country already entered leaves only its level to play.
  if (IsCurrent && isActed && (ItemType == ProgressItemType::CountryChange || ItemType == ProgressItemType::LocationChange))
    ItemType = ProgressItemType::Normal;
  Draw();
  if (rectT) rectT->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, Width());
}

// Any look that Draw can show has to be listed here, because Show fades out only the looks it
// finds in this list.
std::vector<engine::CanvasGroup*> ProgressItem::Looks() const {
  return {grammarItem.Get(),           grammarActiveItem.Get(),        normalItem.Get(),
          normalActiveItem.Get(),      passedItem.Get(),               miniGameItem.Get(),
          miniGameActiveItem.Get(),    miniGameCompleteItem.Get(),     countryChangeItem.Get(),
          countryChangePassedItem.Get(), countryChangeActiveItem.Get(), locationChangeItem.Get(),
          locationChangeActiveItem.Get(), locationChangePassedItem.Get(), passedItemBig.Get()};
}

// The chosen look appears at once at full alpha while the others fade out over 0.3 seconds. The
// faded ones stay active as objects, only transparent.
void ProgressItem::Show(engine::CanvasGroup* look) {
  if (!look) return;
  SetLook(look, 1.f);
  look->gameObject().SetActive(true);
  active = look;
  for (engine::CanvasGroup* other : Looks()) {
    if (!other || other == look || other->alpha() <= 0.f) continue;
    // A look whose object has the same name as the shown one is left alone.
    if (other->gameObject().name() == look->gameObject().name()) continue;
    engine::Tweens::Fade(*other, 0.f, 0.3f);
  }
}

void ProgressItem::Draw() {
  SetNotActed();
  // This comes before the level check, so the gift is switched on or off even for a stop that gets
  // no look.
  if (giftObject) giftObject->SetActive(ItemType == ProgressItemType::CountryChange);
  if (Level <= 0) return;
  switch (ItemType) {
    case ProgressItemType::MiniGame:
      if (IsCurrent) Show(miniGameActiveItem.Get());
      else if (IsPassed) ShowPassedLook(passedItem.Get());
      else Show(miniGameItem.Get());
      break;
    case ProgressItemType::CountryChange: {
      // A country with order 7 uses "UI/LocationFlags/7". Without a location or a matching
      // resource the texture stays null, and SetPicture keeps the present picture.
      const std::string flag = location ? "UI/LocationFlags/" + std::to_string(location->CountryOrder) : "";
      std::shared_ptr<engine::Texture> texture;
      if (!flag.empty() && engine::Resources::Exists(flag)) texture = engine::Resources::LoadTexture(flag);
      if (IsCurrent) {
        Show(countryChangeActiveItem.Get());
        SetPicture(countryActiveImage.Get(), texture);
      } else if (IsPassed) {
        ShowPassedLook(passedItem.Get());
      } else {
        Show(countryChangeItem.Get());
        SetPicture(countryImage.Get(), texture);
      }
      break;
    }
    case ProgressItemType::LocationChange: {
      std::shared_ptr<engine::Texture> thumb;
      // The passed look has no picture of the place, so no thumbnail is fetched for it.
      if (!IsPassed && location) thumb = Thumb(*location);
      if (IsCurrent) {
        Show(locationChangeActiveItem.Get());
        SetPicture(locationActiveImage.Get(), thumb);
        gameObject().SetActive(true);
        // OnEnable reads this flag and starts the routine that waits for the picture.
        checkLocation = true;
      } else if (IsPassed) {
        ShowPassedLook(passedItem.Get());
      } else {
        Show(locationChangeItem.Get());
        SetPicture(locationImage.Get(), thumb);
        checkLocation = true;
      }
      break;
    }
    case ProgressItemType::GrammarQuiz:
      if (IsCurrent) Show(grammarActiveItem.Get());
      else if (IsPassed) ShowPassedLook(passedItem.Get());
      else Show(grammarItem.Get());
      break;
    case ProgressItemType::Normal:
      if (IsPassed) {
        Show(passedItem.Get());
        HideGifts();
      } else if (IsCurrent) {
        Show(normalActiveItem.Get());
      } else {
        Show(normalItem.Get());
      }
      break;
    default:
      break;
  }
}

// The flag set by Passed is used up here: the first draw after passing shows the big look and
// scales the stop over half a second, and later draws show the look given by the caller.
void ProgressItem::ShowPassedLook(engine::CanvasGroup* look) {
  if (justPassed) {
    justPassed = false;
    Show(passedItemBig.Get());
    engine::Tweens::Scale(transform(), kPassedScale, 0.5f);
  } else {
    Show(look);
  }
  HideGifts();
}

// A duration of 0 makes the gift pictures vanish at once, unlike the half-second fade in
// ShowGifts.
void ProgressItem::HideGifts() {
  FadeGraphic(gem.Get(), 0.f, 0.f);
  FadeGraphic(wand.Get(), 0.f, 0.f);
  FadeGraphic(hint.Get(), 0.f, 0.f);
  for (const auto& sprite : sprites) FadeGraphic(sprite.Get(), 0.f, 0.f);
}

void ProgressItem::ShowGifts(bool isActive) {
  if (ItemType != ProgressItemType::CountryChange) return;
  // A passed country never shows its gifts again, even when the caller asks for them.
  const float alpha = isActive && !IsPassed ? 1.f : 0.f;
  FadeGraphic(gem.Get(), alpha, 0.5f);
  FadeGraphic(wand.Get(), alpha, 0.5f);
  FadeGraphic(hint.Get(), alpha, 0.5f);
  for (const auto& sprite : sprites) FadeGraphic(sprite.Get(), alpha, 0.5f);
}

// A second call does nothing, so the big passed look is not started twice. The flags are set
// before Draw because Draw chooses the look from them.
void ProgressItem::Passed() {
  if (IsPassed) return;
  IsCurrent = false;
  IsPassed = true;
  justPassed = true;
  Draw();
  // Draw leaves early for levels of 0 or less and has no passed look for some types; this call
  // hides the gifts in those cases too.
  HideGifts();
}

void ProgressItem::Act() {
  if (InGameProgressService::Locked()) return;
  StartRoutine(ForwardRoutine());
}

engine::Routine ProgressItem::ForwardRoutine() {
  SetNotActed();
  // Level and type are copied before the waits, so the entry written afterwards belongs to the
  // stop that was acted on, even if Setup gives this item new values meanwhile.
  const int level = Level;
  const ProgressItemType type = ItemType;
  // A quiz stop without a question for its level falls through to normal play, as does a mini game
  // stop while no mini game is available. When either one opens, the routine ends without an entry
  // in the acted list.
  if (type == ProgressItemType::GrammarQuiz && GrammarService::GetQuestion(level)) {
    MenuActionUtility::GrammarQuiz();
    co_return;
  }
  // The gift has its own entry beside the country's, so a country whose gift is already paid goes
  // straight on to play.
  if (type == ProgressItemType::CountryChange && !IsActedAt(ProgressItemType::Gift, level)) {
    co_await GiftRoutine();
    co_await engine::WaitForSeconds(0.1f);
  } else if (type == ProgressItemType::MiniGame && MenuActionUtility::MiniGameAvailable) {
    MenuActionUtility::MiniGame();
    co_return;
  }
  AddActed(type, level);
  MenuActionUtility::Play();
}

// Pays the gift on its own, without going on to the level as ForwardRoutine does.
void ProgressItem::GiveRewards() {
  if (MenuActionUtility::MenuLocked) return;
  StartRoutine(GiftRoutine());
}

engine::Routine ProgressItem::GiftRoutine() {
  // Two moves of the path may both reach the gift: the acted list, read again now, and the menu lock
  // let only the first one pay.
  if (MenuActionUtility::MenuLocked || IsActedAt(ProgressItemType::Gift, Level)) co_return;
  // Set before the first wait, so a second routine that starts during the animation finds the lock
  // and ends at once.
  MenuActionUtility::MenuLocked = true;
  SplashView::Shade();
  // From here on the gift may hang under the shared gift layer and would not go away with this
  // item. The flag tells OnEnable, OnDisable and OnDestroy to remove it.
  destroyGiftObject = true;
  const SinglePlayerRewardType reward = EnumerableExtensions::Random(RewardPossibilities());
  const int level = Level;

  engine::GameObject* giftLayer = InGameProgressService::GiftLayer();
  if (giftObject) {
    if (giftLayer) giftObject->transform().SetParent(&giftLayer->transform(), true);
    if (realObject) engine::Tweens::Scale(realObject->transform(), 1.6f, 0.4f);
    // Without a gift layer the target is the gift's own position, so the move leaves it in place.
    const engine::Vector2 centre = giftLayer ? giftLayer->transform().position() : giftObject->transform().position();
    engine::Tweens::Move(giftObject->transform(), centre, 1.f);
  }
  if (spark) spark->SetActive(true);
  // Long enough for the 1 second move and the 0.4 second scaling to finish before the reward
  // appears.
  co_await engine::WaitForSeconds(2.4f);

  engine::Graphic* image = nullptr;
  const int gold = GoldOf(reward);
  switch (reward) {
    case SinglePlayerRewardType::TargetedHint: image = targetedHint.Get(); break;
    case SinglePlayerRewardType::Wand: image = wand.Get(); break;
    case SinglePlayerRewardType::Hint: image = hint.Get(); break;
    // Every gold reward shares the gem picture, whatever its amount.
    default: image = gem.Get(); break;
  }
  // The gift counts as paid in the same step that pays it, so a stop before it pays it again later.
  AddActed(ProgressItemType::Gift, level);
  if (gold <= 0) AddPowerUp(reward);
  if (image) {
    image->gameObject().SetActive(true);
    image->SetColor(engine::Color::white);
    if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewReviveHeal2);
    engine::RectTransform& t = image->transform();
    engine::Tweens::Jump(t, t.position() - engine::Vector2{0, 2.45f * 100.f}, 1.5f * 100.f, 1, 0.8f);
    const engine::Vector2 scale = t.localScale();
    // The factor applies to the picture's present scale: at 0.5 a gem grows to 0.75 and a power-up
    // to 2.5.
    engine::Tweens::Scale(t, (gold > 0 ? 1.5f : 5.f) * scale.x, 0.8f);
  }
  // Matches the 0.8 seconds of the jump and the scaling, so what follows starts when the picture
  // has landed.
  co_await engine::WaitForSeconds(0.8f);
  if (gold > 0) {
    if (Wallet* wallet = Wallet::FindInstance()) wallet->EarnedGold(gold, GoldAnimationType::FlyingGems);
  } else if (image) {
    engine::Tweens::Fade(*image, 0.f, 1.f);
  }
  co_await engine::WaitForSeconds(3.f);

  // Takes back the lock and the shade set at the start. All the waits are over by now, so the menu
  // is free again before EndGame puts its chrome back.
  MenuActionUtility::MenuLocked = false;
  InGameProgressService::Unlock();
  SplashView::Unshade();
  DestroyGiftObject();
  MenuDisplayUtility::EndGame(true);
}

void ProgressItem::ToolTip() {
  if (!toast) return;
  // Stops up to index 6 use the first anchor, and from index 7 on the second one.
  engine::RectTransform* anchor = Idx > 6 ? toastPos2.Get() : toastPos1.Get();
  if (anchor) toast->transform().SetPosition(anchor->position());
  std::string text;
  const Country* country = location ? location->Country : nullptr;
  switch (ItemType) {
    case ProgressItemType::MiniGame: text = TextOf(TextNames::ccminileveltext1); break;
    case ProgressItemType::CountryChange:
      if (country) text = TextOf(country->TranslationKey());
      break;
    case ProgressItemType::LocationChange:
      // Joins the country's name and the location's number, so the third location of a country
      // reads as its name followed by " - 3".
      if (country && location) text = TextOf(country->TranslationKey()) + " - " + std::to_string(location->LocationOrder);
      break;
    case ProgressItemType::GrammarQuiz: text = GrammarCaption(); break;
    default: break;
  }
  // Open toasts are closed before the new one shows; the other way round, the search could close
  // the new one as well. They close even when this stop has no text, as with a Normal stop.
  for (ToastMessageGlobal2* other : engine::FindObjectsOfType<ToastMessageGlobal2>()) other->Kill();
  if (!text.empty()) toast->Show(text, 3.f);
}

void ProgressItem::KillToast() {
  if (toast) toast->Kill();
}

engine::Routine ProgressItem::LocationCheckRoutine() {
  // Tries every 0.1 seconds until the image has a texture, be it the thumbnail or the built-in
  // picture. If neither turns up, the loop runs until the routine is stopped, which OnDisable
  // does.
  while (location && locationImage && !locationImage->texture()) {
    SetPicture(locationImage.Get(), Thumb(*location));
    co_await engine::WaitForSeconds(0.1f);
  }
}

void ProgressItem::DestroyGiftObject() {
  // Cleanup runs from several callbacks, so a missing gift is skipped and a throw is dropped;
  // otherwise OnDisable could end before it stops the routines.
  try {
    if (giftObject) engine::Destroy(giftObject.Get());
  } catch (...) {
  }
}

void ProgressItem::OnEnable() {
  // The handler holds a bare pointer to this item, so OnDisable has to remove it again through the
  // stored handle.
  if (button) clickHandle = button->onClick().Add([this] { ToolTip(); });
  // OnDisable stops all routines, so the wait for the picture is started afresh each time the item
  // is enabled.
  if (checkLocation) StartRoutine(LocationCheckRoutine());
  if (destroyGiftObject) DestroyGiftObject();
}

void ProgressItem::OnDisable() {
  if (button) button->onClick().Remove(clickHandle);
  KillToast();
  if (destroyGiftObject) DestroyGiftObject();
  StopAllRoutines();
}

// Covers a gift that was moved to the gift layer and so is no longer among this item's children.
void ProgressItem::OnDestroy() {
  if (destroyGiftObject) DestroyGiftObject();
}
