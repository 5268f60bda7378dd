#pragma once
// The language picker: a grid of 27 flag buttons (every language except CH, JPH, JPK and TR). It opens
// on the very first start, before any start-up task runs, and later from the settings. Confirming
// stores the language, reaches FirstLanguageSelected and reloads the texts; on later openings it also
// refreshes the language's configuration sheet and level-set downloads.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/core/Language.h"

class LanguageButtonView;

class LanguagePopupView : public PopupView<LanguagePopupView> {
 public:
  static constexpr std::string_view ViewName = "LanguagePopupView";

  LanguagePopupView() = default;
  // A copy builds its own grid and listeners.
  LanguagePopupView(const LanguagePopupView& other)
      : PopupView(other), languageTemplate(other.languageTemplate), languageLayout(other.languageLayout),
        confirmButton(other.confirmButton), confirmButtonText(other.confirmButtonText), scrollView(other.scrollView),
        title(other.title), closeButton(other.closeButton) {}

  // Scene data.
  engine::Ref<engine::GameObject> languageTemplate;
  engine::Ref<engine::GridLayoutGroup> languageLayout;
  engine::Ref<engine::Button> confirmButton;
  engine::Ref<engine::Text> confirmButtonText;
  engine::Ref<engine::RectTransform> scrollView;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Button> closeButton;

  bool isCellSizeCalculated = false;
  bool isLanguageLayoutCreated = false;
  // The language tapped last; none until one is tapped.
  std::optional<::Language> currentLanguage;
  // The popup was created before any language was ever chosen.
  bool isFirstTimeLanguageSelection = false;

  // The offered languages in value order.
  static std::vector<::Language> OfferedLanguages();
  static bool IsOffered(::Language language);

  void CreateLanguageLayout();
  void ToggleLanguage(::Language language);
  void SetCurrentLanguage(::Language language);
  void OnConfirmClick();
  void OnClosePopup();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(languageTemplate, languageLayout, confirmButton, confirmButtonText, scrollView, title, closeButton);
  }

 private:
  std::vector<LanguageButtonView*> Buttons() const;
  engine::EventHandle confirmHandle{};
  bool listeningConfirm = false;
};
