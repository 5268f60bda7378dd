#pragma once
// A headless scene with English, German, Russian, Greek and Turkish strings documents, English stored.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Text.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/localisation/TextLocalisation.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

class TextComponentsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    strings.Write(Language::EN, {{TextNames::PlayText, "Play"}, {TextNames::LevelText, "Level XXX of XXX"},
                                 {TextNames::ingame197, "Come back in XXX hours"},
                                 {TextNames::ConfirmText, "the quick brown fox jumps"}});
    strings.Write(Language::DE, {{TextNames::PlayText, "Spielen"}, {TextNames::LevelText, "Level XXX von XXX"}});
    strings.Write(Language::RU, {{TextNames::PlayText, "Играть"}, {TextNames::LevelText, "Уровень XXX"}});
    strings.Write(Language::GR, {{TextNames::PlayText, "Παίξε"}});
    for (Language l : {Language::BU, Language::UK, Language::JPH}) strings.Write(l, {});
    strings.Write(Language::TR, {{TextNames::PlayText, "Oyna"}, {TextNames::LevelText, "Seviye XXX"}});
    AS::Language = Language::EN;
  }

  // As the language picker does: the storage switch, then the catalogue again.
  void SwitchTo(Language language) {
    LSh::SetLanguage(language);
    TextLocalisation::SetLanguage(language);
  }

  // An inactive object with a label; the caller adds its component, then activates it.
  engine::GameObject* LabelObject(const char* name) {
    auto* o = engine::GameObject::Create(name);
    o->SetActive(false);
    o->AddComponent<engine::Text>();
    return o;
  }
  static std::string Shown(engine::GameObject* o) { return o->GetComponent<engine::Text>()->text(); }

  engine::testing::HeadlessApp app;
  StringsFixture strings;
};
