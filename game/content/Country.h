#pragma once
// A country of the world tour: its position, English name, name text and locations in tour order.
#include <memory>
#include <string>
#include <vector>

#include "game/content/Location.h"
#include "game/localisation/TextNames.h"

class Country {
 public:
  virtual ~Country() = default;

  virtual int CountryOrder() const { return countryOrder_; }
  virtual void SetCountryOrder(int order) { countryOrder_ = order; }
  virtual std::string Name() const { return name_; }
  virtual void SetName(std::string name) { name_ = std::move(name); }
  virtual TextNames TranslationKey() const { return translationKey_; }
  virtual void SetTranslationKey(TextNames key) { translationKey_ = key; }
  virtual const std::vector<std::shared_ptr<Location>>& Locations() const { return locations_; }
  virtual void SetLocations(std::vector<std::shared_ptr<Location>> locations) { locations_ = std::move(locations); }
  // The first location's start, the last one's end, the sum of the locations' level counts (0 when
  // the country has none).
  virtual int StartLevel() const;
  virtual int EndLevel() const;
  virtual int LevelCount() const;

  void AddLocation(std::shared_ptr<Location> location) { locations_.push_back(std::move(location)); }

 private:
  int countryOrder_ = 0;
  std::string name_;
  TextNames translationKey_ = TextNames::PlayText;
  std::vector<std::shared_ptr<Location>> locations_;
};
