#pragma once
// English names of the players' countries, by code. Nothing reads them yet.
#include <map>
#include <string>

#include "game/storage/Countries.h"

class TempClass {
 public:
  TempClass() = delete;

  // The 54 codes from AR to EG, built on first use.
  static const std::map<Countries, std::string>& CountryNames();
};
