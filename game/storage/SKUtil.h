/*
 * Builds keys and flags in one call, with the naming rules applied in a single shared step.
 */
#pragma once
// The makers of storage keys. A level-sensitive key is always language-sensitive too.
#include <string>
#include <utility>

#include "game/storage/GameFlag.h"
#include "game/storage/StorageKey.h"

class SKUtil {
 public:
  SKUtil() = delete;

  template <class T>
  static StorageKey<T> CreateKey(std::string name, T defaultValue, bool isLanguageSensitive, bool isLevelSensitive,
                                 bool saveRemote) {
    StorageKey<T> key;
    Fill(key, std::move(name), isLanguageSensitive, isLevelSensitive);
    key.SetDefaultValue(std::move(defaultValue));
    key.SetSaveRemote(saveRemote);
    return key;
  }

  static GameFlag CreateFlag(std::string name, bool defaultValue, bool isLanguageSensitive, bool isLevelSensitive) {
    GameFlag flag;
    Fill(flag, std::move(name), isLanguageSensitive, isLevelSensitive);
    flag.SetDefaultValue(defaultValue);
    // Flags take no remote parameter, so one made here starts out local to the device.
    flag.SetSaveRemote(false);
    return flag;
  }

 private:
  template <class T>
  static void Fill(StorageKey<T>& key, std::string name, bool isLanguageSensitive, bool isLevelSensitive) {
    key.SetName(std::move(name));
    key.SetIsLevelSensitive(isLevelSensitive);
    // With language false and level true this still passes true, so the name becomes Name_EN_0.
    // Without it, different languages would share one value per level.
    key.SetIsLanguageSensitive(isLanguageSensitive || isLevelSensitive);
  }
};
