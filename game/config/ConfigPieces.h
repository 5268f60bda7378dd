#pragma once
// Splitting the text values of the configuration sheets ("3|17", "20-18-15") into their pieces.
#include <string>
#include <string_view>
#include <vector>

class ConfigPieces {
 public:
  ConfigPieces() = delete;

  // The text split at every separator, empty pieces kept: "" gives one empty piece, "a||b" three.
  static std::vector<std::string> Split(std::string_view text, char separator);
};
