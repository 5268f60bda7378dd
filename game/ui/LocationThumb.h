#pragma once
// One location's thumbnail on a country card of the progress popup (and on the expedition cards):
// locked while the player has not reached the location, else its downloaded thumbnail, which opens
// the location's picture when tapped. A thumbnail that may download fetches its missing picture
// when it is shown. Main thread.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/content/Location.h"
#include "game/core/BrindleBehaviour.h"

class LocationThumb : public BrindleBehaviour {
 public:
  LocationThumb() = default;
  LocationThumb(const LocationThumb&) = default;

  // Scene data.
  engine::Ref<engine::RawImage> image;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::GameObject> lockImage;

  std::shared_ptr<Location> location;
  bool download = false;
  bool reveal = false;
  bool revealResult = false;

  // Stores the location; a location the player has not reached (after `current`, unless asked to
  // reveal) stays locked and counts as complete. Otherwise the result of Reveal.
  bool Initialize(std::shared_ptr<Location> location, const Location* current, bool reveal, bool download);
  // Shows the stored thumbnail and makes a tap open the location; whether there was one.
  bool Reveal();
  // Opens the location's picture.
  void Show();

  // Whether `location` lies past the player's `current` location at `currentLevel`.
  static bool IsAhead(const Location& location, const Location* current, int currentLevel);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(image, button, lockImage);
  }

 private:
  engine::Routine Download();
};
