#pragma once
// The built-in rows of the world tour: 55 countries in tour order, 3 locations for the first and 4
// for every other, each with the English description of its picture.
#include <string_view>
#include <vector>

struct WorldTourRow {
  int countryOrder;
  std::string_view countryName;
  int locationOrder;
  std::string_view name;
};

const std::vector<WorldTourRow>& WorldTourRows();
