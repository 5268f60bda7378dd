/*
 * Puts counting or recording steps into the shared MenuRedraw, changes the language and checks
 * which steps ran.
 */
#include "game/localisation/LanguageChangeService.h"

#include <string>
#include <vector>

#include "game/localisation/TextComponentsFixture_test.h"

namespace {

class LanguageChangeServiceTest : public TextComponentsFixture {};

TEST_F(LanguageChangeServiceTest, RedrawsTheMenuInOrderOnceTheGameHasLoaded) {
  std::vector<std::string> calls;
  auto& redraw = LanguageChangeService::Redraw();
  redraw.levelName = [&] { calls.push_back("levelName"); };
  redraw.progressPath = [&] { calls.push_back("progressPath"); };
  redraw.brilliance = [&] { calls.push_back("brilliance"); };
  engine::GameObject::Create("LanguageChangeService")->AddComponent<LanguageChangeService>();
  // Lets Start run, which adds the listener; the language change would otherwise reach nobody.
  app.Step();

  SwitchTo(Language::DE);
  EXPECT_TRUE(calls.empty());  // not loaded yet
  AS::HasGameLoaded = true;
  SwitchTo(Language::RU);
  // The steps were filled in another order and three were left empty, so this shows the service's
  // own order and the skipping.
  EXPECT_EQ(calls, (std::vector<std::string>{"levelName", "brilliance", "progressPath"}));
  AS::HasGameLoaded = false;
}

TEST_F(LanguageChangeServiceTest, ADestroyedServiceStopsListening) {
  int calls = 0;
  LanguageChangeService::Redraw().levelName = [&] { ++calls; };
  auto* o = engine::GameObject::Create("LanguageChangeService");
  o->AddComponent<LanguageChangeService>();
  app.Step();
  engine::Destroy(o);
  app.Step();
  // Set so that a count of 0 comes from the removed listener and not from the check for a loaded
  // game.
  AS::HasGameLoaded = true;
  SwitchTo(Language::DE);
  EXPECT_EQ(calls, 0);
  AS::HasGameLoaded = false;
}

}  // namespace
