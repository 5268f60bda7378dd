#pragma once
// The store-screenshot tool of developer builds (never compiled into a release build). With one of
// its two switches set (both are off unless a developer sets them) it plays a level of every
// location in every language by itself, half-solves the board with a word being dragged, and
// captures the screen into the data folder; or it captures the main menu. It rewrites the stored
// language, level, sound and ad settings as it goes and leaves them so. Files that exist already are
// skipped, so a run can be resumed. Main thread only; the shots are frame routines.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Routine.h"
#include "game/content/Location.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/Language.h"

class SSManager : public BrindleSingleton<SSManager> {
 public:
  SSManager() = default;
  SSManager(const SSManager&) = default;

  // Scene data: which shots to take (none by default).
  bool takeScreenShots = false;
  bool takeScreenShotsMenu = false;
  // Used while a board is prepared.
  std::string wordKey, nextWord, toBeLocked;

  // Language -> the level set its shots are played from.
  static inline const std::map<std::string_view, std::string> levelsets{{"EN", "1059"}};
  // The numbers of the menu shots' files.
  static constexpr int kMenuShots[] = {100000, 100002, 100003, 100004, 200000, 200002, 200003, 200004};

  // SCapture2/<language>/<width>x<height>/<location id>.png under the data folder.
  static std::filesystem::path LocationShotPath(Language language, int locationId);
  // SCapture2/<width>x<height>/MainMenu/<number>.png under the data folder.
  static std::filesystem::path MenuShotPath(int number);

  // Fills the current single-play board for a shot: half its words locked and solved, the next one
  // selected on the wheel. False when the board cannot be filled.
  bool Prepare();

 protected:
  void OnEnable() override;

 private:
  engine::Routine TakeScreenShots();
  engine::Routine TakeScreenShotsMenu();
  engine::Routine ShootLocation(const Location& location, Language language);
  // A word of the next unsolved slot from the level's root word of its length, not yet solved.
  std::string DrawWordForNextSlot();
};
