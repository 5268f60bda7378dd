/*
 * Builds the word-report panel, its two tabs and the broker, then connects them. Small helpers
 * make the plain shapes and the localised pills, and Build lays out both tabs before filling in
 * the components that drive them. ReportsView receives what is needed to switch tabs,
 * ReportInvalidWordPopupView the word list with its own buttons, and ReportBroker the missing-word
 * tab's buttons and texts. The gameplay view must already hold its word preview, wheel and
 * solution manager, because their references are read during the call.
 */
#include "game/scene/modes/ReportsViewBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/localisation/LocalisedText.h"
#include "game/modes/ReportInvalidWordPopupView.h"
#include "game/modes/ReportsView.h"
#include "game/modes/WordSelectButton.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {

const Vector2 kTop{0.5f, 1.f};
const Vector2 kCentre{0.5f, 0.5f};
const Color kPurple = Color::FromRgb(0x7B5CD6);
const Color kSoft = Color::FromRgb(0xEDE6FF);
// Below the safe area's top edge: the panel's top, and the word preview's centre while reporting
// (between the missing-word tab's hint and its confirmation).
constexpr float kPanelTop = 220;
// The panel's centre is 600 below the top and the missing-word canvas starts at 450. Its hint then
// ends at 535 and its confirmation starts at 685, so a preview centred at 610 has 150 units of
// room. Moving the panel or either text means working this out again.
constexpr float kPreviewFromTop = 610;

// Touches are off by default, for decoration. Pass true where the shape is the tap area of a
// button or toggle.
engine::Shape* Face(GameObject* object, Color color, float radius, bool raycast = false) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  shape->SetCornerRadius(radius);
  shape->SetRaycastTarget(raycast);
  return shape;
}

// The fallback is the label's first text, and the LocalisedText added after it carries the
// caption's key. `label` is optional: pass null when nobody needs to change the caption or its
// colour later.
engine::Button* Pill(const char* name, GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size, Color color,
                     TextNames caption, const char* fallback, engine::Text** label) {
  GameObject* object = Box(name, parent, anchor, offset, size);
  // A little under half the height: a see-through pill would show the seam of its round ends.
  auto* face = Face(object, color, size.y * 0.45f, true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  GameObject* text = SceneShapes::Stretched("Label", object);
  engine::Text* t = SceneWidgets::Label(text, fallback, 42, Color::white, true);
  text->AddComponent<LocalisedText>()->textNames = caption;
  // Written only on request; the cancel buttons pass null.
  if (label) *label = t;
  return button;
}

}  // namespace

ReportBroker* ReportsViewBuilder::Build(GameplayView& view, GameObject* safeArea, GameObject* services) {
  GameObject* container = SceneShapes::Stretched("ReportContainer", safeArea);
  // Under the wheel and the word preview: a drag on the wheel is no tap beside the panel.
  container->SetSiblingIndex(0);
  container->SetActive(false);
  // The view gets the outer container, which holds both the panel and the tap area beside it, so
  // switching it affects the whole mode.
  view.reportContainer = container;

  // Beside the panel: a tap there leaves the mode.
  // Above the word preview and the wheel, whose drags are no taps beside the panel.
  GameObject* otherObject = Box("OtherSide", container, kTop, {0, -470}, {1080, 940});
  auto* otherFace = otherObject->AddComponent<engine::Shape>();
  // The button needs a graphic to receive taps; zero alpha keeps it unseen.
  otherFace->SetColor(Color::black.WithAlpha(0.f));
  auto* other = otherObject->AddComponent<engine::Button>();
  other->SetTargetGraphic(otherFace);
  // Has its own switch besides the container's, so an active container alone does not make taps
  // beside the panel count. Being made before the panel, it lies beneath it.
  otherObject->SetActive(false);

  // Low enough that the header's sun clears the title.
  GameObject* panel = Box("MainContainer", container, kTop, {0, -kPanelTop - 380}, {960, 760});
  SceneWidgets::Card(panel, Color::FromRgb(0xFFF8EC), 56, 12, 0.3f);
  GameObject* titleObject = Box("Title", panel, kTop, {0, -70}, {800, 80});
  SceneWidgets::Label(titleObject, "Report a Word", 56, PopupParts::kInk, true);
  titleObject->AddComponent<LocalisedText>()->textNames = TextNames::reportwordtitle;

  // The tabs.
  engine::Text *missingText = nullptr, *invalidText = nullptr;
  // The tabs are 410 wide at 215 to either side, which leaves a gap of 20 in the middle. Both
  // start in the same colour; their label pointers are kept for ReportsView.
  engine::Button* missingTab = Pill("MissingTab", panel, kTop, {-215, -170}, {410, 96}, kPurple, TextNames::reportwordopt1,
                                    "Missing word", &missingText);
  engine::Button* invalidTab = Pill("InvalidTab", panel, kTop, {215, -170}, {410, 96}, kPurple, TextNames::reportwordopt2,
                                    "Invalid word", &invalidText);

  // The missing-word tab: the hint, the word in the preview (placed apart, at kPreviewFromTop), the
  // confirmation and the buttons, one under the other.
  GameObject* missingObject = Box("MissingCanvas", panel, kCentre, {0, -95}, {900, 490});
  // A canvas group lets the whole tab be faded or blocked as one, without touching each child.
  auto* missingCanvas = missingObject->AddComponent<engine::CanvasGroup>();
  GameObject* missingHint = Box("Hint", missingObject, kTop, {0, -40}, {860, 90});
  SceneWidgets::Label(missingHint, "", 40, PopupParts::kMuted)->gameObject().AddComponent<LocalisedText>()->textNames =
      TextNames::reportwordopt1subtext;
  GameObject* confirmObject = Box("ConfirmText", missingObject, kTop, {0, -275}, {860, 80});
  // Carries no localisation key, unlike the hint above it, because the broker holds this label and
  // its text starts empty.
  engine::Text* text2 = SceneWidgets::Label(confirmObject, "", 38, kPurple, true);
  engine::Text* reportLabel = nullptr;
  engine::Button* report = Pill("ReportButton", missingObject, {0.5f, 0.f}, {-200, 85}, {360, 110},
                                Color::FromRgb(0x23A25B), TextNames::ConfirmText, "Confirm", &reportLabel);
  engine::Button* cancel = Pill("CancelButton", missingObject, {0.5f, 0.f}, {200, 85}, {360, 110},
                                Color::FromRgb(0xE5484D), TextNames::ButtonText3, "Cancel", nullptr);

  // The invalid-word tab: the found words to pick from.
  GameObject* invalidObject = Box("InvalidCanvas", panel, kCentre, {0, -40}, {900, 400});
  // The same kind of group as on the missing-word tab, so ReportsView can handle both tabs alike.
  auto* invalidCanvas = invalidObject->AddComponent<engine::CanvasGroup>();
  GameObject* invalidHint = Box("Hint", invalidObject, kTop, {0, -40}, {860, 70});
  engine::Text* text = SceneWidgets::Label(invalidHint, "", 36, PopupParts::kMuted);
  GameObject* listObject = Box("Words", invalidObject, kTop, {0, -175}, {860, 200});
  auto* grid = listObject->AddComponent<engine::GridLayoutGroup>();
  // Four cells of 200 with three gaps of 12 take 836 of the list's 860 units. A fifth column or
  // wider cells would not fit.
  grid->SetCellSize({200, 60});
  grid->SetSpacing({12, 10});
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // Sits on the list object beside the grid. The group is handed to the pick list below; the
  // template's toggle is not joined to it here.
  auto* toggles = listObject->AddComponent<engine::ToggleGroup>();
  // Template for one word of the list. It stays inactive and serves as wordTemplate, so changes to
  // its look belong here.
  GameObject* itemObject = Box("WordSelectButton", listObject, kCentre, {}, {200, 60});
  auto* itemFace = Face(itemObject, kSoft, 30, true);
  auto* toggle = itemObject->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(itemFace);
  GameObject* onObject = SceneShapes::Stretched("On", itemObject);
  // The purple shape is the toggle's graphic, so it appears when the word is picked and covers the
  // soft face below it.
  toggle->SetGraphic(Face(onObject, kPurple, 30));
  // Made after "On" so that the word is drawn over the purple shape and stays readable when
  // picked.
  GameObject* itemLabel = SceneShapes::Stretched("Label", itemObject);
  auto* item = itemObject->AddComponent<WordSelectButton>();
  item->toggle = toggle;
  item->text = SceneWidgets::Label(itemLabel, "", 34, WordSelectButton::kOffColor, true);
  itemObject->SetActive(false);
  GameObject* invalidConfirm = Box("ConfirmText", invalidObject, {0.5f, 0.f}, {0, 170}, {860, 60});
  engine::Text* confirmation = SceneWidgets::Label(invalidConfirm, "", 34, kPurple, true);
  invalidConfirm->AddComponent<LocalisedText>()->textNames = TextNames::confirmtext;
  engine::Text* invalidReportLabel = nullptr;
  engine::Button* invalidReport = Pill("ReportButton", invalidObject, {0.5f, 0.f}, {-200, 70}, {360, 100},
                                       Color::FromRgb(0x23A25B), TextNames::ConfirmText, "Confirm", &invalidReportLabel);
  engine::Button* invalidCancel = Pill("CancelButton", invalidObject, {0.5f, 0.f}, {200, 70}, {360, 100},
                                       Color::FromRgb(0xE5484D), TextNames::ButtonText3, "Cancel", nullptr);
  // Added to the tab's own object after all its parts exist, so each reference below can be set
  // directly.
  auto* pickList = invalidObject->AddComponent<ReportInvalidWordPopupView>();
  pickList->wordTemplate = item;
  pickList->layout = listObject;
  pickList->toggleGroup = toggles;
  pickList->reportButton = invalidReport;
  pickList->cancelButton = invalidCancel;
  pickList->reportText = invalidReportLabel;
  pickList->confirmationText = confirmation;
  // The list object serves twice, as the layout and as the normal version.
  pickList->normalVersion = listObject;
  // Of the two tabs, the missing-word one is left active, so it is the one in place when the
  // container is first shown.
  invalidObject->SetActive(false);

  // Without a preview no marker is made. The marker is a child of the safe area rather than the
  // panel, so its distance counts from the safe area's top; its transform is what matters, not its
  // size.
  if (SelectedWordView* preview = view.selectedWordView.Get())
    preview->reportPosition = &Box("PreviewReportPosition", safeArea, kTop, {0, -kPreviewFromTop}, {10, 10})->transform();

  auto* tabs = panel->AddComponent<ReportsView>();
  tabs->missingButton = missingTab;
  tabs->invalidButton = invalidTab;
  tabs->missingText = missingText;
  tabs->invalidText = invalidText;
  tabs->missingCanvas = missingCanvas;
  tabs->invalidCanvas = invalidCanvas;
  // The wheel is optional: without a wheel view this field keeps its default.
  if (view.wheelView) tabs->wheel = &view.wheelView->gameObject();
  tabs->otherSideButton = other;
  // White at a little over half strength, so the tab that is not chosen looks dimmed.
  tabs->deselectedColor = Color::white.WithAlpha(0.55f);
  tabs->transitionTime = 0.3f;

  auto* broker = GameObject::Create("ReportBroker", services)->AddComponent<ReportBroker>();
  // Copied once, here. A solution manager assigned to the view after this call would not reach the
  // broker.
  broker->solutionManager = view.solutionManager;
  // The two texts come from different tabs: `text` is the hint of the invalid-word tab, `text2`
  // the confirmation line of the missing-word tab.
  broker->text = text;
  broker->text2 = text2;
  broker->reportButton = report;
  broker->reportButtonText = reportLabel;
  broker->cancelButton = cancel;
  // This is the panel itself, not the full-size container stored in the view.
  broker->mainContainer = panel;
  return broker;
}
