#pragma once
// The settings of a level-video recorder that records nothing: its switch, the first level, the
// level steps between videos, how many to make and where they would go. Nothing reads them.
// Developer builds only.
#include <map>
#include <string>
#include <string_view>

#include "game/core/BrindleSingleton.h"

class VideoRecorderService : public BrindleSingleton<VideoRecorderService> {
 public:
  VideoRecorderService() = default;
  VideoRecorderService(const VideoRecorderService&) = default;

  bool isOn = false;
  int startLevel = 10;
  int levelIntervalMax = 10;
  int levelIntervarMin = 5;
  int targetVideoCount = 10;
  std::string directoryName;
  std::string targetFile;
  std::string rootFile;
  std::string gameBroker;

  static inline const std::map<std::string_view, int> languageConfig{{"EN", 0}, {"TR", 0}, {"BR", 0}};
};
