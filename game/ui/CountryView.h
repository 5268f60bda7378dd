#pragma once
// One country's card in the progress popup: its gradient, name and level range, a mark once it is
// finished, and a row of its locations' thumbnails (locked until reached). The endless master
// country gets a card of its own, locked until the tour is done. Main thread.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/content/Country.h"
#include "game/content/Location.h"
#include "game/core/BrindleBehaviour.h"
#include "game/ui/LocationThumb.h"

class CountryView : public BrindleBehaviour {
 public:
  CountryView() = default;
  CountryView(const CountryView&) = default;

  // Scene data.
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Text> countryName, levelsEx;
  engine::Ref<engine::RectTransform> cardsTransform;
  engine::Ref<LocationThumb> locationThumbTemplate;
  engine::Ref<engine::GameObject> collectedIcon;
  engine::Ref<engine::GameObject> lockObj;

  std::shared_ptr<Country> country;
  std::shared_ptr<Location> current;

  // Stores both, grows the card in and draws it; whether every thumbnail had its picture.
  bool Initialize(std::shared_ptr<Country> country, std::shared_ptr<Location> current);
  bool Draw();
  void DrawMaster();
  // Shrinks the card away, then removes it.
  void Close();

  // The thumbnails made by the last Draw.
  const std::vector<engine::Ref<LocationThumb>>& Thumbs() const { return thumbs; }

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(image, countryName, levelsEx, cardsTransform, locationThumbTemplate, collectedIcon, lockObj, thumbs);
  }

 private:
  std::vector<engine::Ref<LocationThumb>> thumbs;
};
