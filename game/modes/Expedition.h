#pragma once
// One card of the expedition carousel: the location's picture, name and country, its difficulty and
// games as lights and stars, and the way in: the ticket's price in gold, or the play button once a
// ticket is held. The fee is charged once, by the tap that starts the expedition; a held ticket
// starts it again without a charge. A card far from the viewed page drops its drawn content until
// it is paged near again. Main thread only.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Location.h"
#include "game/core/BrindleBehaviour.h"
#include "game/storage/Challenge.h"
#include "game/ui/LocationThumb.h"

class Expedition : public BrindleBehaviour {
 public:
  Expedition() = default;
  Expedition(const Expedition&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::Text> title, subtitle;
  std::vector<engine::Ref<engine::GameObject>> stars, starLight, difficultyLight;
  // The location's thumbnail; a tap on it opens the location's picture.
  engine::Ref<LocationThumb> thumb;
  engine::Ref<engine::Button> playButton, completedButton;
  engine::Ref<engine::Text> priceText, playText;
  std::vector<engine::Ref<engine::GameObject>> priceObjects;

  int page = 0;
  Challenge challenge;
  std::shared_ptr<Location> location;
  bool selected = false;
  bool drawn = false;

  // Takes the record, its location and its page; the current card is drawn at once.
  void Initialize(const Challenge& record, std::shared_ptr<Location> place, bool isCurrent, int pageIndex);
  void OnSelected();
  void Deselect();
  // Cards more than five pages from the viewed one let their content go.
  void OnPageChange(int newPage);
  void Draw();
  // The play button: a won expedition does nothing; without a ticket the fee is spent (the wallet
  // opens the shop when it falls short, and nothing else happens) and the expedition starts.
  void Play();
  // The card's subtitle; throws for a location without a country.
  static std::string GetCountry(const Location& place);

  static constexpr int kKeepDrawnPages = 5;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(container, title, subtitle, stars, starLight, difficultyLight, thumb, playButton, completedButton, priceText,
      playText, priceObjects);
  }

 private:
  engine::EventHandle playHandle{};
  engine::EventHandle pageHandle{};
};
