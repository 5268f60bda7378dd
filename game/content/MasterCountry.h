#pragma once
// The endless country after the tour: every tour location, levels from the tour's last + 1 to
// 100,000, named by the text `ingame545`.
#include "game/content/Country.h"

class MasterCountry : public Country {
 public:
  static constexpr int kEndLevel = 100000;

  int CountryOrder() const override { return 1000; }
  std::string Name() const override;
  const std::vector<std::shared_ptr<Location>>& Locations() const override { return locations; }
  void SetLocations(std::vector<std::shared_ptr<Location>> all) override { locations = std::move(all); }
  int StartLevel() const override;
  int EndLevel() const override { return kEndLevel; }
  int LevelCount() const override { return Country::LevelCount(); }

 private:
  std::vector<std::shared_ptr<Location>> locations;
};
