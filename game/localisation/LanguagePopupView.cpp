/*
 * Builds one toggle button per offered language the first time the popup is enabled, and keeps
 * them for later openings. A button that turns on calls SetCurrentLanguage, which only previews
 * the choice in the title and the confirm button. OnConfirmClick then stores it, switches the text
 * catalogue and closes the popup. Until a language has been stored, the close button is hidden and
 * OnClosePopup does nothing, so a first choice cannot be skipped.
 */
#include "game/localisation/LanguagePopupView.h"

#include <cstdint>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/config/RemoteConfig.h"
#include "game/content/LevelServer.h"
#include "game/localisation/LanguageButtonView.h"
#include "game/localisation/LanguageUtil.h"
#include "game/localisation/TextLocalisation.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"

namespace {

// CH, JPH, JPK and TR have no picker entry: bits 3, 16, 17 and 29 of the mask, tested below 30.
constexpr std::uint32_t kExcludedMask = (1u << 3) | (1u << 16) | (1u << 17) | (1u << 29);

bool FirstLanguageSelected() { return LSh::IsLanguageChosen(); }

// A language without a native name gives an empty title instead of an exception in the toggle's
// callback.
std::string NativeName(::Language language) {
  try {
    return LanguageUtil::GetNativeLanguageName(language);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

bool LanguagePopupView::IsOffered(::Language language) {
  const auto value = static_cast<std::uint32_t>(language);
  // The range test must come first, as shifting a 32-bit value by 32 or more is undefined. Value 3
  // gives 1 << 3 = 8, which is in the mask, so it is not offered; value 30 is offered without
  // looking at the mask.
  return value >= 30 || (kExcludedMask & (1u << value)) == 0;
}

std::vector<::Language> LanguagePopupView::OfferedLanguages() {
  std::vector<::Language> offered;
  for (::Language language : AllLanguages())
    if (IsOffered(language)) offered.push_back(language);
  return offered;
}

void LanguagePopupView::Awake() {
  PopupView::Awake();
  // Read once and kept, so it still says "first time" in OnConfirmClick after the language has
  // been stored there.
  isFirstTimeLanguageSelection = !FirstLanguageSelected();
}

void LanguagePopupView::OnEnable() {
  if (auto* close = closeButton.Get()) close->gameObject().SetActive(FirstLanguageSelected());
  CreateLanguageLayout();
  // The flag keeps a second enable from adding another handler, which would confirm twice on one
  // click.
  if (auto* confirm = confirmButton.Get(); confirm && !listeningConfirm) {
    confirmHandle = confirm->onClick().Add([this] { OnConfirmClick(); });
    listeningConfirm = true;
  }
  // The callback may run after the popup is gone, so it holds a Ref to the title and checks it.
  engine::Ref<engine::Text> titleRef = title;
  Appear([titleRef] {
    if (auto* label = titleRef.Get()) engine::Tweens::Scale(label->transform(), 1.0f, 0.5f);
  });
}

void LanguagePopupView::OnDisable() {
  if (auto* confirm = confirmButton.Get(); confirm && listeningConfirm) confirm->onClick().Remove(confirmHandle);
  listeningConfirm = false;
}

// Three columns, 100 units high, once the popup is first drawn.
void LanguagePopupView::Update() {
  if (isCellSizeCalculated) return;
  auto* grid = languageLayout.Get();
  auto* view = scrollView.Get();
  if (!grid || !view) return;
  // A view 620 wide gives (620 - 20) / 3 = 200 per cell. This is done once; a later change of
  // width is not followed.
  grid->SetCellSize(engine::Vector2{(view->rect().width - 20.0f) / 3.0f, 100.0f});
  isCellSizeCalculated = true;
}

std::vector<LanguageButtonView*> LanguagePopupView::Buttons() const {
  std::vector<LanguageButtonView*> buttons;
  auto* grid = languageLayout.Get();
  if (!grid) return buttons;
  engine::GameObject& layout = grid->gameObject();
  for (engine::GameObject* child : layout.GetChildren())
    if (auto* button = child->GetComponent<LanguageButtonView>()) buttons.push_back(button);
  return buttons;
}

void LanguagePopupView::CreateLanguageLayout() {
  if (isLanguageLayoutCreated) return;
  auto* grid = languageLayout.Get();
  auto* original = languageTemplate.Get();
  if (!grid || !original) {
    engine::Log::Warning("LanguagePopupView: no language template or layout");
    return;
  }
  engine::GameObject& layout = grid->gameObject();
  for (::Language language : OfferedLanguages()) {
    engine::GameObject* copy = engine::Instantiate(*original, &layout, false);
    copy->SetActive(true);
    auto* button = copy->GetComponent<LanguageButtonView>();
    if (!button) continue;
    engine::Ref<LanguagePopupView> self(this);
    // Added before any toggle is set below, so the preselected language also reaches
    // SetCurrentLanguage.
    button->LanguageChanged.Add([self](::Language chosen) {
      if (auto* popup = self.Get()) popup->SetCurrentLanguage(chosen);
    });
    button->SetLanguage(language);
  }
  auto* group = layout.GetComponent<engine::ToggleGroup>();
  if (!group) group = layout.AddComponent<engine::ToggleGroup>();
  // Allows a state with no toggle on, which the first selection starts from.
  group->SetAllowSwitchOff(true);
  for (LanguageButtonView* button : Buttons())
    if (auto* toggle = button->gameObject().GetComponentInChildren<engine::Toggle>(true)) toggle->SetGroup(group);
  if (isFirstTimeLanguageSelection) {
    // Stays hidden until SetCurrentLanguage shows it, so there is nothing to confirm before a
    // choice.
    if (auto* confirm = confirmButton.Get()) confirm->gameObject().SetActive(false);
    group->SetAllTogglesOff(false);
  } else {
    ToggleLanguage(AS::Language);
  }
  // Set only at the end: after the early return for a missing template or layout, the next enable
  // tries again.
  isLanguageLayoutCreated = true;
}

void LanguagePopupView::ToggleLanguage(::Language language) {
  for (LanguageButtonView* button : Buttons())
    if (auto* toggle = button->selectButton.Get()) toggle->SetIsOn(button->buttonLanguage == language);
}

void LanguagePopupView::SetCurrentLanguage(::Language language) {
  currentLanguage = language;
  if (auto* label = title.Get()) label->SetText(NativeName(language));
  if (auto* confirm = confirmButton.Get()) {
    confirm->gameObject().SetActive(true);
    // Grows the button only from scale 0, so choosing another language does not replay the
    // animation.
    if (confirm->transform().localScale().x == 0) engine::Tweens::Scale(confirm->transform(), 1.0f, 0.5f);
  }
  // Uses the chosen language, not the stored one, which changes only on confirm.
  if (auto* label = confirmButtonText.Get()) label->SetText(TextLocalisation::Text(TextNames::ConfirmText, language, false));
}

void LanguagePopupView::OnConfirmClick() {
  // Empty until a button has reported a choice; a click before that changes nothing.
  if (!currentLanguage) return;
  const ::Language chosen = *currentLanguage;
  if (auto* label = title.Get()) engine::Tweens::Scale(label->transform(), 0.0f, 0.2f);
  AS::Language = chosen;
  LSh::SetLanguage(chosen);
  TextLocalisation::SetLanguage(chosen);
  if (!isFirstTimeLanguageSelection) (void)RemoteConfig::UpdateLanguageConfig();
  // Read before closing starts. The button is active only if a language was already stored when
  // the popup was enabled, so the level server is told of a change but not of a first choice.
  const bool closeShown = closeButton.Get() && closeButton->gameObject().activeSelf();
  OnClosePopup();
  if (closeShown) {
    if (auto* server = LevelServer::Instance()) server->HandleLevelset(chosen);
  }
}

void LanguagePopupView::OnClosePopup() {
  // The confirm path stores its choice before calling this, so that a first selection can close.
  if (!FirstLanguageSelected()) return;
  engine::Ref<LanguagePopupView> self(this);
  // ClosePopup waits for the disappearing animation, and the Ref covers a popup destroyed in the
  // meantime.
  Disappear([self] {
    if (auto* popup = self.Get()) popup->ClosePopup();
  });
}
