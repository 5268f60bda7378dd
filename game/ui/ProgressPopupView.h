#pragma once
// The whole world tour at a glance: one card per country in tour order (the endless master country
// last), added one per frame, each with the thumbnails of its locations. Thumbnails missing on the
// device start the picture recovery once every card is made; back stops adding cards. Main thread.
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/PopupView.h"
#include "game/ui/CountryView.h"

class ProgressPopupView : public PopupView<ProgressPopupView> {
 public:
  static constexpr std::string_view ViewName = "ProgressPopupView";

  ProgressPopupView() = default;
  ProgressPopupView(const ProgressPopupView&) = default;

  // Scene data: the backdrop (faded in), the card template and the cards' parent.
  engine::Ref<engine::Graphic> background;
  engine::Ref<engine::GameObject> logo;
  engine::Ref<CountryView> countryTemplate;
  engine::Ref<engine::RectTransform> contentTransform;

  std::vector<engine::Ref<CountryView>> countries;
  // While set, the card routine may add the next card.
  bool loading = false;

  // Stops the routines and removes every card.
  void Clear();
  void OnBackClick() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(background, logo, countryTemplate, contentTransform, countries);
  }

 private:
  engine::Routine Draw();
};
