/*
 * Lays out the admin popup in a single card and returns its view. Build creates the root switched
 * off, places captions, number fields and tool buttons at fixed distances from the card's top, and
 * stores them in the view's fields. The helpers only create controls; the close button is the one
 * click wired here, and what the tools do is left to the view.
 */
#include "game/scene/ui/developer/AdminPopupBuilder.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Shape.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/ui/developer/AdminPopupView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kField = Color::FromRgb(0xF2EEFF);

engine::Text* Caption(GameObject* content, const char* name, float top, const char* text, float size = 40) {
  return SceneParts::Label(SceneParts::Top(name, content, top, Vector2{820, 70}), text, size, PopupParts::kInk,
                           engine::TextAnchor::MiddleLeft, true);
}

// The row spans -410 to 410 around its centre. The caption takes -410 to -30 and the field -10 to
// 410, which leaves a gap of 20 between them.
engine::InputField* NumberField(GameObject* content, const char* name, float top, const char* caption) {
  GameObject* row = SceneParts::Top(name, content, top, Vector2{820, 100});
  SceneParts::Label(SceneParts::Centre("Caption", row, Vector2{-220, 0}, Vector2{380, 100}), caption, 42,
                    PopupParts::kInk, engine::TextAnchor::MiddleLeft, true);
  GameObject* box = SceneParts::Centre("Field", row, Vector2{200, 0}, Vector2{420, 96});
  auto* face = SceneParts::Rounded(box, kField, 30, true);
  auto* field = box->AddComponent<engine::InputField>();
  field->SetTargetGraphic(face);
  // Limits typing to whole numbers, but the field can still be empty, so a reader of its text has
  // to allow for that.
  field->SetContentType(engine::InputField::ContentType::IntegerNumber);
  GameObject* textObject = SceneParts::Fill("Text", box);
  // Narrows the stretched text by 40 units so that digits do not touch the rounded ends of the
  // field.
  textObject->transform().SetSizeDelta(Vector2{-40, 0});
  field->SetTextComponent(SceneParts::Label(textObject, "", 46, PopupParts::kInk, engine::TextAnchor::MiddleLeft));
  return field;
}

// Tools fill two columns from left to right. Index 5 gives 5 / 2 = 2 in whole numbers, so its top
// is 700 + 236 = 936, and being odd it goes to the right at x 210.
engine::Button* Tool(GameObject* content, const char* name, int index, const char* caption) {
  const float top = 700 + 118 * static_cast<float>(index / 2);
  engine::Text* label = nullptr;
  engine::Button* button = PopupParts::GreenButton(content, name, top, Vector2{400, 105}, &label,
                                                   Color::FromRgb(0x5A6FD6), Color::FromRgb(0x8B9BF0));
  button->transform().SetAnchoredPosition(Vector2{index % 2 == 0 ? -210.f : 210.f, -top});
  label->SetText(caption);
  label->SetFontSize(36);
  return button;
}

}  // namespace

AdminPopupView* AdminPopupBuilder::Build(GameObject& popupsRoot) {
  GameObject* root = SceneParts::Fill("AdminPopupView", &popupsRoot);
  root->SetActive(false);
  GameObject* backdrop = SceneParts::Fill("Backdrop", root);
  SceneParts::Rounded(backdrop, PopupParts::kBackdrop, 0, true);
  // Below the header's sun and gold, which stay above every popup.
  GameObject* content = PopupParts::Card(root, "Content", Vector2{960, 1520});
  content->transform().SetAnchoredPosition(Vector2{0, -120});
  // The card starts at half size, so its 960 units show as 480 until the scale is raised to 1. The
  // positions below are in the card's own unscaled units.
  content->transform().SetLocalScale(Vector2{0.5f, 0.5f});
  GameObject* header = SceneParts::Top("Header", content, 0, Vector2{960, 170});
  SceneParts::Gradient(header, Color::FromRgb(0x3D3A5C), Color::FromRgb(0x6A6690), 64)
      ->SetCornerRadii(engine::CornerRadii{0, 0, 64, 64});
  SceneParts::Label(SceneParts::Fill("Title", header), "Admin", 64, Color::white, engine::TextAnchor::MiddleCenter, true);

  auto* popup = root->AddComponent<AdminPopupView>();
  popup->version = Caption(content, "Version", 195, "");
  popup->levelInputField = NumberField(content, "LevelField", 275, "Level");
  popup->goldInputField = NumberField(content, "GoldField", 385, "Gold");
  popup->challengeWinCount = NumberField(content, "ChallengeWinField", 495, "Challenge wins");
  popup->noadsTimerText = Caption(content, "NoAdsTimer", 605, "00:00:00", 44);
  popup->resetChallenges = Tool(content, "ResetChallenges", 0, "Reset challenges");
  popup->toggleAdminPrivileges = Tool(content, "ToggleAdmin", 1, "Admin on/off");
  popup->sendNotification = Tool(content, "SendNotification", 2, "Test reminders");
  popup->removeAdblocks = Tool(content, "RemoveAdblocks", 3, "End ad-free time");
  popup->resetAb = Tool(content, "ResetAb", 4, "Redraw A/B tests");
  popup->compelteChallenge = Tool(content, "CompleteExpeditions", 5, "Finish 5 expeditions");
  // Index 6 opens a fourth row at 1054, which ends at 1159. The summary below starts at 1185, so
  // an eighth tool still fits beside this one, but a ninth would run into the summary.
  popup->removeHook = Tool(content, "RemoveHook", 6, "Clear promotions");
  GameObject* summary = SceneParts::Top("AbTestSummary", content, 1185, Vector2{820, 310});
  popup->abTestSummary = SceneParts::Label(summary, "", 30, PopupParts::kMuted, engine::TextAnchor::UpperLeft);

  // The handler keeps a Ref and checks it on each click, so it does nothing once the view is gone.
  engine::Ref<AdminPopupView> self(popup);
  PopupParts::CloseButton(content, 85)->onClick().Add([self] {
    if (AdminPopupView* view = self.Get()) view->OnClosePopup();
  });
  return popup;
}
