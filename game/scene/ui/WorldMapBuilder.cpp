/*
 * Lays out the world map popup from the built-in tour table. Each country gets an island, a region
 * item and a pin around the point CountryPosition returns, spread over sibling layers of one large
 * content object. Regions and pins start switched off, and the returned WorldMap holds the
 * regions, the content and the arc for the flight to work on.
 */
#include "game/scene/ui/WorldMapBuilder.h"

#include <exception>

#include "engine/render/Color.h"
#include "engine/ui/Shape.h"
#include "game/content/WorldTourTable.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {
const Color kSea = Color::FromRgb(0x0F3D6E);
const Color kSeaLight = Color::FromRgb(0x2C7FB8);
const Color kIsland = Color::FromRgb(0x6FB47A);
const Color kLit = Color::FromRgb(0xF2C14E);
const Color kPin = Color::FromRgb(0xE8505B);
constexpr int kColumns = 11;

engine::Shape* Fill(GameObject* object, Color color, float radius) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  shape->SetCornerRadius(radius);
  shape->SetRaycastTarget(false);
  return shape;
}

}  // namespace

// Orders start at 1, and anything lower lands on the first place. Order 11 has index 10, row 0,
// column 10, giving (1500, 640); order 12 has row 1, where column 0 is mirrored to 10, giving
// (1500, 300), right below it. Odd columns are raised by 60 and even ones lowered by 60.
Vector2 WorldMapBuilder::CountryPosition(int countryOrder) {
  // A route that winds left to right, then right to left, row after row.
  const int index = countryOrder > 0 ? countryOrder - 1 : 0;
  const int row = index / kColumns;
  int column = index % kColumns;
  if (row % 2 == 1) column = kColumns - 1 - column;
  return {-1500.f + column * 300.f, 700.f - row * 340.f + ((column % 2) ? 60.f : -60.f)};
}

WorldMap* WorldMapBuilder::Build(GameObject& popupLayer) {
  GameObject* root = SceneShapes::Stretched("WorldMap", &popupLayer);
  root->SetActive(false);
  auto* map = root->AddComponent<WorldMap>();
  auto* sea = root->AddComponent<engine::Shape>();
  sea->SetGradient(kSea, kSeaLight, 90.f);
  map->alpha = root->AddComponent<engine::CanvasGroup>();
  map->alpha->SetAlpha(0.f);

  GameObject* view = SceneShapes::Stretched("ScrollView", root);
  map->rect = &view->transform();
  // Countries reach 1500 to either side of the centre, so a width of 3600 leaves 300 beyond the
  // outermost points.
  GameObject* content = SceneShapes::Box("Content", view, {0.5f, 0.5f}, {0, 0}, {3600, 2200});
  map->content = &content->transform();

  GameObject* islands = SceneShapes::Stretched("Islands", content);
  GameObject* regions = SceneShapes::Stretched("Regions", content);
  // The pins lie in the content's own space (the flight centres them and the arc joins them).
  GameObject* pins = SceneShapes::Stretched("Pins", content);
  // From the built-in table: the tour itself is configured only once the game has loaded.
  int lastOrder = 0;
  for (const WorldTourRow& row : WorldTourRows()) {
    // Only neighbouring rows are compared, so the table has to keep a country's rows together:
    // orders 1, 1, 2 give two countries, while 1, 2, 1 would give three.
    if (row.countryOrder == lastOrder) continue;
    lastOrder = row.countryOrder;
    const std::string name(row.countryName);
    const Vector2 at = CountryPosition(row.countryOrder);
    Fill(SceneShapes::Box("Island", islands, {0.5f, 0.5f}, at, {200, 130}), kIsland.WithAlpha(0.45f), 60);

    GameObject* region = SceneShapes::Box(name, regions, {0.5f, 0.5f}, at, {240, 160});
    Fill(region, kLit, 70);
    auto* item = region->AddComponent<MapLocation>();
    item->CountryId = row.countryOrder;
    GameObject* label = SceneShapes::Box("Name", region, {0.5f, 0.5f}, {0, -130}, {520, 80});
    // The flight names the two countries in the player's language.
    item->Text = SceneShapes::Label("Label", label, name, 50, Color::white, true);
    GameObject* pin = SceneShapes::Box(name, pins, {0.5f, 0.5f}, at + Vector2{0, 10}, {56, 56});
    Fill(pin, kPin, 28);
    pin->SetActive(false);
    // The pin lives in another layer than its region, so the item keeps the link to it.
    item->LocationPin = &pin->transform();
    region->SetActive(false);
    map->regions.emplace_back(item);
  }
  GameObject* line = SceneShapes::Stretched("Line", content);
  auto* arc = line->AddComponent<engine::Polyline>();
  arc->SetColor(Color::white);
  arc->SetLineWidth(14.f);
  map->lineRenderer = arc;
  pins->SetSiblingIndex(line->GetSiblingIndex());
  return map;
}
