/*
 * Shows the text for a card's kind and turns a tap into that kind's action. Awake hooks up the
 * button and the language setting, and OnDestroy unhooks both. SetItem stores the kind, which both
 * Act and the language listener read later. The actions lead to MenuActionUtility or, for the two
 * purchases, to the shop popup.
 */
#include "game/ui/NotificationCarouselItem.h"

#include <exception>
#include <vector>

#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/ShopPopupView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/SKe.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuActionUtility.h"

const std::map<InGameNotificationType, TextNames> NotificationCarouselItem::texts = {
    {InGameNotificationType::SpinWheel, TextNames::charnotif1},
    {InGameNotificationType::TryChallenge, TextNames::charnotif3},
    {InGameNotificationType::BuyStarterPack, TextNames::charnotif4},
    {InGameNotificationType::BuyNoADS, TextNames::charnotif6},
    {InGameNotificationType::Not1, TextNames::charnotif10},
    {InGameNotificationType::Not2, TextNames::charnotif9},
    {InGameNotificationType::Progress, TextNames::charnotif7},
};

namespace {

// The popup is opened first, because the scroll to the bottom needs the shop that GetPopup then
// returns.
void OpenShop(bool toBottom) {
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation) return;
  navigation->OpenPopup<ShopPopupView>();
  if (toBottom)
    if (ShopPopupView* shop = navigation->GetPopup<ShopPopupView>()) shop->ToBottom();
}

}  // namespace

std::string NotificationCarouselItem::Format(const std::string& text) {
  if (text.find('"') == std::string::npos) return text;
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '"')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  // One quoted phrase gives exactly three parts: Try "this" now splits into Try, this and now, and
  // the middle one becomes the link. Two phrases give five parts and a lone quote gives two, so
  // both texts come back unchanged.
  if (parts.size() != 3) return text;
  // Drops a stray single character, such as a space, in front of a phrase that opens the text.
  const std::string first = parts[0].size() < 2 ? std::string() : parts[0];
  return first + "<color=#12ACFA><u>" + parts[1] + "</u></color>" + parts[2];
}

void NotificationCarouselItem::Awake() {
  BrindleBehaviour::Awake();
  if (button) {
    engine::Ref<NotificationCarouselItem> self(this);
    click = button->onClick().Add([self] {
      if (NotificationCarouselItem* item = self.Get()) item->Act();
    });
  }
  engine::Ref<NotificationCarouselItem> self(this);
  // Running SetItem again with the stored kind fetches the text anew after a language change.
  language = SKe::Language.AddValueListener([self](const Language&) {
    if (NotificationCarouselItem* item = self.Get()) item->SetItem(item->NotificationType);
  });
}

void NotificationCarouselItem::OnDestroy() {
  if (button && click) button->onClick().Remove(*click);
  click.reset();
  // The language setting is shared and outlives the card, so the listener has to be taken off
  // here.
  if (language) SKe::Language.RemoveValueListener(*language);
  language.reset();
  BrindleBehaviour::OnDestroy();
}

void NotificationCarouselItem::SetItem(InGameNotificationType type) {
  NotificationType = type;
  if (!textContent) return;
  // A kind without an entry in texts clears the text, so the card does not keep the words of an
  // earlier kind.
  const auto id = texts.find(type);
  textContent->SetText(id == texts.end() ? std::string() : Format(TextLocalisation::Text(id->second)));
}

void NotificationCarouselItem::Act() {
  if (InGameProgressService::Locked()) return;
  switch (NotificationType) {
    case InGameNotificationType::SpinWheel: SpinWheel(); break;
    case InGameNotificationType::TryChallenge: TryChallenge(); break;
    case InGameNotificationType::BuyStarterPack: BuyStarterPack(); break;
    case InGameNotificationType::BuyNoADS: BuyNoADS(); break;
    case InGameNotificationType::Progress: ProgressP(); break;
    // These two kinds have a text but no action, so a tap on them does nothing.
    case InGameNotificationType::Not1:
    case InGameNotificationType::Not2: break;
  }
}

void NotificationCarouselItem::SpinWheel() { MenuActionUtility::LuckyWheelPopup(); }

void NotificationCarouselItem::TryChallenge() {
  // If the test lookup throws, the error is logged and this stays false, so the tap still starts
  // the challenge game.
  bool expeditions = false;
  try {
    expeditions = AB::IsOn<Expeditions>();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "NotificationCarouselItem.TryChallenge");
  }
  if (expeditions)
    MenuActionUtility::ChallengeMenu();
  else
    MenuActionUtility::ChallengeGame();
}

void NotificationCarouselItem::BuyStarterPack() { OpenShop(false); }
void NotificationCarouselItem::BuyNoADS() { OpenShop(true); }
void NotificationCarouselItem::ProgressP() { MenuActionUtility::ProgressPopup(); }
