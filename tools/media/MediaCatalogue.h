#pragma once
// Every built-in resource path and remote path the game reads (as its code builds them), so the
// content build can be checked against the game rather than against itself.
#include <string>
#include <vector>

class MediaCatalogue {
 public:
  // Built-in resources, without extension: pictures, sounds, fonts, texts, word lists and levels.
  static std::vector<std::string> ResourcePaths();
  // Remote database nodes whose names are fixed (the levels of each offered set come from its
  // "meta" node).
  static std::vector<std::string> DatabasePaths();
  // Objects of the remote file store: the thumbnail of every tour and expedition location, and its
  // picture when that is not built in.
  static std::vector<std::string> FileStorePaths();
  // The background id of every tour location, then of the expedition locations.
  static std::vector<int> LocationBackgroundIds();
  // The types of challenge levels that have a remote sequence.
  static std::vector<std::string> ChallengeTypes();
};
