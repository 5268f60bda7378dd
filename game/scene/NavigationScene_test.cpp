/*
 * Runs the navigator in a headless app and checks its popup stack, screen switches, back key and
 * loading overlay. Each test builds its own `NavigationScene`, which sets up the roots, registers
 * the views and settles on the first screen before the test acts. The views write their calls into
 * one static journal, so the order of its entries is the order in which the navigator called them.
 * Popup behaviour is checked by a table of rows; the screen and overlay tests read positions,
 * alpha and raycast flags after advancing the app's time by hand.
 */
#include "game/core/UINavigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "game/core/PopupView.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/TestPopupBuilder.h"
#include "game/scene/TestScreenBase.h"
#include "game/scene/TestScreenBuilder.h"
#include "game/scene/TestViewJournal.h"

namespace {

using engine::GameObject;
using Journal = std::vector<std::string>;

// A popup that writes the navigator's calls and its activation into the journal.
template <class T>
class JournalPopup : public PopupView<T> {
 public:
  // Recording comes before the base call, here and in the next two methods, so whatever the base
  // sets off lands later in the journal. A closing therefore reads "PopupA.close", then the
  // callback's name, then "PopupA.disable".
  void OnViewOpen(std::function<void()> callback) override {
    Record("open");
    PopupView<T>::OnViewOpen(std::move(callback));
  }
  void OnViewClose() override {
    Record("close");
    PopupView<T>::OnViewClose();
  }
  void OnBackClick() override {
    Record("back");
    PopupView<T>::OnBackClick();
  }

 protected:
  // These two call no base version; the journal entry is their whole effect. They show when the
  // object is really switched, which is not the same as being opened or closed.
  void OnEnable() override { Record("enable"); }
  void OnDisable() override { Record("disable"); }

 private:
  // `ViewName` is a string_view, which cannot be joined to a C string with +, so it is made a
  // std::string first. `PopupA` with "open" gives "PopupA.open".
  void Record(const char* what) { TestViewJournal::Record(std::string(T::ViewName) + "." + what); }
};

// Each popup passes itself as T, so the shared base puts that popup's own name before its entries.
// The same string names its GameObject and is the id that `ClosePopup` takes.
class PopupA : public JournalPopup<PopupA> {
 public:
  static constexpr std::string_view ViewName = "PopupA";
};
class PopupB : public JournalPopup<PopupB> {
 public:
  static constexpr std::string_view ViewName = "PopupB";
};
class PopupC : public JournalPopup<PopupC> {
 public:
  static constexpr std::string_view ViewName = "PopupC";
};

// A screen whose opening fails.
class BrokenScreen : public TestScreenBase<BrokenScreen> {
 public:
  static constexpr std::string_view ViewName = "BrokenScreen";
  // The base records the opening before the throw, so the journal still holds
  // "BrokenScreen.OnViewOpen". Throwing first would make a failed opening look like one that was
  // never tried.
  void OnViewOpen() override {
    TestScreenBase::OnViewOpen();
    throw std::runtime_error("the screen cannot open");
  }
};

// Belongs to no scene object and derives from no view. It supplies just a name to look up, so the
// lookup misses at run time instead of failing to compile.
struct NeverRegistered {
  static constexpr std::string_view ViewName = "NeverRegistered";
};

// The demo's scene: both test screens (the first one current), the test popup and popups A, B, C.
struct NavigationScene {
  // `beforeInitialize` may change the scene data before the navigator registers the views.
  explicit NavigationScene(const std::function<void(NavigationScene&)>& beforeInitialize = {}) {
    // The members declared below are already initialised when the constructor body runs, so the
    // hook may use the roots and both screens. Popups A, B and C do not exist yet at this point.
    if (beforeInitialize) beforeInitialize(*this);
    GameObject& popups = built.popupsContainer->gameObject();
    AddPopup<PopupA>(popups);
    AddPopup<PopupB>(popups);
    AddPopup<PopupC>(popups);
    // This popup goes under the second popup root, so lookups are also tried on a view outside the
    // first one.
    TestPopupBuilder::Build(built.popupsContainer2->gameObject());
    // The handler captures `this`, so a scene must stay where it was built and not be copied or
    // moved.
    nav.OnAllPopupsClosed.Add([this] { ++allClosed; });
    // Views have to be under the roots by now, since this call registers them.
    nav.Initialize(built.Roots());
    // Shows the first screen and gives its transition a full second to end. The journal is cleared
    // last, so a test does not see the entries of this start.
    nav.ToScreen<TestScreenView>();
    app.AdvanceTime(1.0);
    TestViewJournal::Clear();
  }

  // The object is named after `ViewName` because the tests find it by that name. It is switched
  // off after the component is added; entries this may leave are dropped when the constructor
  // clears the journal.
  template <class T>
  static void AddPopup(GameObject& root) {
    GameObject* object = GameObject::Create(std::string(T::ViewName), &root);
    object->template AddComponent<T>();
    object->SetActive(false);
  }

  // The top popup is read first, so each id goes in at the front and the result reads bottom
  // first: `PopupC` over `PopupA` gives {"PopupA", "PopupC"}. The loop ends when `CurrentPopup`
  // returns null.
  std::vector<std::string> Stack() {
    std::vector<std::string> ids;
    while (IGamePopupView* top = nav.CurrentPopup()) {  // reads the stack by closing it, so call it last
      ids.insert(ids.begin(), top->ViewId());
      nav.ClosePopup();
    }
    return ids;
  }

  // The lambda keeps its own copy of the name, because it runs when the popup closes, long after
  // the argument is gone.
  std::function<void()> Callback(std::string name) {
    return [name] { TestViewJournal::Record(name); };
  }

  // The order of these members matters, as they are initialised from the top down: `built` needs
  // `canvas`, while `screens` and `nav` need `built`. The app stands first, so it exists before
  // the objects are created and is destroyed after the other members.
  engine::testing::HeadlessApp app;
  GameObject* canvas = NavigationSceneBuilder::BuildCanvas();
  NavigationSceneBuilder::Built built = NavigationSceneBuilder::Build(*canvas);
  TestScreenBuilder::Pair screens = TestScreenBuilder::BuildPair(built.screensContainer->gameObject());
  UINavigation& nav = *built.navigation;
  int allClosed = 0;
};

// One row of the popup table: `act` drives the scene and the other fields say what must be seen
// afterwards. A row that clears the journal midway checks the calls of its last step alone.
struct StackCase {
  const char* name;
  std::function<void(NavigationScene&)> act;
  Journal journal;
  std::vector<std::string> stack;  // bottom first
  // Counted since the scene was built; clearing the journal does not reset it.
  int allClosed;
};

TEST(UINavigationTest, PopupStack) {
  const std::vector<StackCase> cases = {
      {"open twice without callback: once",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         s.nav.OpenPopup<PopupA>();
       },
       {"PopupA.enable", "PopupA.open"},
       {"PopupA"},
       0},
      {"open again below the top without callback: pushed again",
       [](NavigationScene& s) {
         // At the third call `PopupB` is on top, so the repeat is not dropped and `PopupA` gets a
         // second entry. Its object is already active, hence a second "open" without a second
         // "enable".
         s.nav.OpenPopup<PopupA>();
         s.nav.OpenPopup<PopupB>();
         s.nav.OpenPopup<PopupA>();
       },
       {"PopupA.enable", "PopupA.open", "PopupB.enable", "PopupB.open", "PopupA.open"},
       {"PopupA", "PopupB", "PopupA"},
       0},
      {"open twice with callbacks: each close runs its own once, the first close reactivates",
       [](NavigationScene& s) {
         // Both entries share one object. The first close runs "second" and switches the object
         // off, then on again because the entry beneath is also `PopupA`. The second close runs
         // "first" and empties the stack, which counts one all-closed. The third finds nothing to
         // close and adds neither an entry nor a count.
         s.nav.OpenPopup<PopupA>(s.Callback("first"));
         s.nav.OpenPopup<PopupA>(s.Callback("second"));
         s.nav.ClosePopup();
         s.nav.ClosePopup();
         s.nav.ClosePopup();
       },
       {"PopupA.enable", "PopupA.open", "PopupA.open", "PopupA.close", "second", "PopupA.disable", "PopupA.enable",
        "PopupA.close", "first", "PopupA.disable"},
       {},
       1},
      {"close by id in the middle: no reactivation, no all-closed",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         s.nav.OpenPopup<PopupB>(s.Callback("b"));
         s.nav.OpenPopup<PopupC>();
         TestViewJournal::Clear();
         // `PopupC` stays on top throughout, so neither it nor `PopupA` gets a new "enable".
         s.nav.ClosePopup("PopupB");
       },
       {"PopupB.close", "b", "PopupB.disable"},
       {"PopupA", "PopupC"},
       0},
      {"close by id of every entry of a popup pushed twice",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>(s.Callback("first"));
         s.nav.OpenPopup<PopupB>();
         s.nav.OpenPopup<PopupA>(s.Callback("second"));
         TestViewJournal::Clear();
         // The entries go from the top down, so "second" runs before "first". The object is
         // switched off with the first of them, which is why the other close brings no "disable".
         s.nav.ClosePopup("PopupA");
       },
       {"PopupA.close", "second", "PopupA.disable", "PopupA.close", "first"},
       {"PopupB"},
       0},
      {"close by id of the only popup: no all-closed",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         // The stack becomes empty here too, yet the count stays 0: in this table the event comes
         // from `ClosePopup` without an id and from `CloseAllPopups`.
         s.nav.ClosePopup("PopupA");
       },
       {"PopupA.enable", "PopupA.open", "PopupA.close", "PopupA.disable"},
       {},
       0},
      {"close the only popup: all-closed",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         s.nav.ClosePopup();
       },
       {"PopupA.enable", "PopupA.open", "PopupA.close", "PopupA.disable"},
       {},
       1},
      {"close with an empty stack: nothing", [](NavigationScene& s) { s.nav.ClosePopup(); }, {}, {}, 0},
      {"close all: from the top down, one all-closed",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         s.nav.OpenPopup<PopupB>();
         s.nav.OpenPopup<PopupC>();
         TestViewJournal::Clear();
         // The popups beneath are not enabled again on the way down, and three closings raise the
         // event once.
         s.nav.CloseAllPopups();
       },
       {"PopupC.close", "PopupC.disable", "PopupB.close", "PopupB.disable", "PopupA.close", "PopupA.disable"},
       {},
       1},
      {"back key with a popup: only the top popup, which closes",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         s.nav.OpenPopup<PopupB>();
         TestViewJournal::Clear();
         // The injected key is handled in the frame that `Step` runs. Neither `PopupA` nor the
         // screen records a "back", so the key goes no further than the top popup.
         engine::Input::InjectBack();
         s.app.Step();
       },
       {"PopupB.back", "PopupB.close", "PopupB.disable"},
       {"PopupA"},
       0},
      {"back key without a popup: the current screen",
       [](NavigationScene& s) {
         engine::Input::InjectBack();
         s.app.Step();
       },
       {"TestScreenView.OnBackClick"},
       {},
       0},
      {"a popup's ClosePopup closes the top popup, whichever it is",
       [](NavigationScene& s) {
         s.nav.OpenPopup<PopupA>();
         s.nav.OpenPopup<PopupB>();
         TestViewJournal::Clear();
         s.nav.GetPopup<PopupA>()->ClosePopup();
       },
       {"PopupB.close", "PopupB.disable"},
       {"PopupA"},
       0},
  };
  for (const StackCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each row restarts the stack and the count, and its constructor empties the
    // static journal, so no row depends on the one before.
    NavigationScene scene;
    c.act(scene);
    EXPECT_EQ(TestViewJournal::Entries(), c.journal);
    EXPECT_EQ(scene.allClosed, c.allClosed);
    EXPECT_EQ(scene.nav.IsAnyPopupOpen(), !c.stack.empty());
    for (const char* id : {"PopupA", "PopupB", "PopupC"}) {
      // A popup pushed twice counts as open while one of its entries is left, so its object must
      // still be active.
      const bool open = std::find(c.stack.begin(), c.stack.end(), id) != c.stack.end();
      EXPECT_EQ(scene.built.popupsContainer->gameObject().Find(id)->activeSelf(), open) << id;
    }
    // Comes after the journal and count checks, because closing the remaining popups changes both.
    EXPECT_EQ(scene.Stack(), c.stack);
    // Covers the closings just made by `Stack` as well as those of the row.
    EXPECT_FALSE(scene.app.log().Contains("ClosePopup"));
  }
}

TEST(UINavigationTest, LookupsOfUnregisteredOrWrongKinds) {
  NavigationScene scene;
  EXPECT_EQ(scene.nav.GetPopup<TestPopupView>(), scene.built.popupsContainer2->gameObject().Find("TestPopupView")->GetComponent<TestPopupView>());
  scene.nav.ToScreen<TestPopupView>();  // a popup class: nothing
  EXPECT_EQ(scene.nav.CurrentScreen(), scene.screens.first);
  EXPECT_FALSE(scene.nav.IsAnyPopupOpen());
  // A registered view of the wrong kind gives null, whereas a name that was never registered
  // throws.
  EXPECT_EQ(scene.nav.GetPopup<TestScreenView>(), nullptr);
  EXPECT_THROW(scene.nav.OpenPopup<NeverRegistered>(), std::out_of_range);
  EXPECT_THROW(scene.nav.ToScreen<NeverRegistered>(), std::out_of_range);
  // The line is logged although the call switched nothing, so finding it in the log does not prove
  // a switch.
  EXPECT_TRUE(scene.app.log().Contains("To screen TestPopupView"));
}

TEST(UINavigationTest, ScreenSwitchClosesTheOldScreenThenOpensTheNewOneVisibleAtOnce) {
  NavigationScene scene;
  GameScreen& first = *scene.screens.first->GetComponent<GameScreen>();
  GameScreen& second = *scene.screens.second->GetComponent<GameScreen>();
  int secondTransitions = 0;
  second.showTransition.onTransition.Add([&] { ++secondTransitions; });

  scene.nav.ToScreen<TestSecondScreenView>();
  EXPECT_EQ(TestViewJournal::Entries(), (Journal{"TestScreenView.OnViewClose", "TestSecondScreenView.OnViewOpen"}));
  EXPECT_EQ(scene.nav.CurrentScreen(), scene.screens.second);
  // Both calls of the handler come within `ToScreen` itself, before a single frame has been
  // stepped.
  EXPECT_EQ(secondTransitions, 2);
  scene.app.Step();
  EXPECT_FLOAT_EQ(second.RectT()->anchoredPosition().x, 0.0f);
  EXPECT_TRUE(second.CG().blocksRaycasts());
  EXPECT_LT(first.RectT()->anchoredPosition().x, 0.0f);  // swiping out to the left
  // Strictly between 0 and -1080: after one frame the old screen is partway out, and it still
  // takes touches until it has left.
  EXPECT_GT(first.RectT()->anchoredPosition().x, -1080.0f);
  EXPECT_TRUE(first.CG().blocksRaycasts());

  scene.app.AdvanceTime(0.5);
  // Half a second is enough for the swipe to end, with the old screen resting 1080 to the left of
  // its place.
  EXPECT_FLOAT_EQ(first.RectT()->anchoredPosition().x, -1080.0f);
  EXPECT_FLOAT_EQ(first.CG().alpha(), 0.0f);
  EXPECT_FALSE(first.CG().interactable());
  EXPECT_FALSE(first.CG().blocksRaycasts());
  EXPECT_FLOAT_EQ(second.CG().alpha(), 1.0f);
  EXPECT_TRUE(second.CG().interactable());

  // Back before the old screen has finished leaving: it comes back and stays.
  scene.nav.ToScreen<TestScreenView>();
  // The switches come 0.1 and 0.05 seconds apart, so each one interrupts transitions that are
  // still running. After a further second the first screen must rest at x 0 with alpha 1; a
  // leftover hide animation would have pulled it out again.
  scene.app.AdvanceTime(0.1);
  scene.nav.ToScreen<TestSecondScreenView>();
  scene.app.AdvanceTime(0.05);
  scene.nav.ToScreen<TestScreenView>();
  scene.app.AdvanceTime(1.0);
  EXPECT_FLOAT_EQ(first.RectT()->anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(first.CG().alpha(), 1.0f);
  EXPECT_TRUE(first.CG().blocksRaycasts());
  EXPECT_FALSE(second.CG().blocksRaycasts());
  EXPECT_FALSE(scene.nav.IsGamePlay());
}

// A screen switch whose new screen fails to open is carried through: the old screen is closed and
// hidden, the new one is current, the failure is reported, and the next switch closes it as usual.
TEST(UINavigationTest, AScreenThatFailsToOpenStillBecomesCurrent) {
  // The broken screen is added through the hook because registration happens inside the
  // constructor; an object added afterwards would come too late for it.
  NavigationScene scene([](NavigationScene& s) {
    GameObject* object = GameObject::Create("BrokenScreen", &s.built.screensContainer->gameObject());
    object->AddComponent<GameScreen>();
    object->AddComponent<BrokenScreen>();
  });
  GameScreen& first = *scene.screens.first->GetComponent<GameScreen>();
  EXPECT_NO_THROW(scene.nav.ToScreen<BrokenScreen>());
  EXPECT_EQ(TestViewJournal::Entries(), (Journal{"TestScreenView.OnViewClose", "BrokenScreen.OnViewOpen"}));
  ASSERT_NE(scene.nav.CurrentScreen(), nullptr);
  EXPECT_EQ(scene.nav.CurrentScreen()->ViewId(), "BrokenScreen");
  EXPECT_TRUE(scene.app.log().Contains("the screen cannot open"));
  scene.app.AdvanceTime(1.0);
  EXPECT_FALSE(first.CG().blocksRaycasts());

  scene.nav.ToScreen<TestScreenView>();
  EXPECT_EQ(TestViewJournal::Entries().back(), "TestScreenView.OnViewOpen");
  EXPECT_EQ(scene.nav.CurrentScreen(), scene.screens.first);
}

TEST(UINavigationTest, TapOnTheAreaOfAFadedOutScreenReachesTheScreenBeneath) {
  // A fade leaves the screen where it is, while a swipe would carry it off the button. With both
  // set to fade, the invisible first screen still covers the second one's button.
  NavigationScene scene([](NavigationScene& s) {
    for (GameObject* object : {&s.screens.first->gameObject(), &s.screens.second->gameObject()}) {
      auto* screen = object->GetComponent<GameScreen>();
      screen->showTransition.animationType = GameScreen::TransitionInfo::Type::Fade;
      screen->hideTransition.animationType = GameScreen::TransitionInfo::Type::Fade;
    }
  });
  int clicks = 0;
  scene.screens.second->gameObject().Find("SafeArea/ButtonNext")->GetComponent<engine::Button>()->onClick().Add(
      [&] { ++clicks; });

  scene.nav.ToScreen<TestSecondScreenView>();  // the first screen, drawn on top, fades out
  scene.app.AdvanceTime(1.0);
  // Read after the transition is over, so the tap lands where the button has come to rest.
  const engine::Rect button = scene.screens.second->gameObject().Find("SafeArea/ButtonNext")->transform().worldRect();
  scene.app.Tap(button.center());
  // The count would stay 0 if the faded screen still caught touches.
  EXPECT_EQ(clicks, 1);
}

TEST(UINavigationTest, LoadingOverlayShowsAndHides) {
  NavigationScene scene;
  scene.nav.ShowProgressBar();
  EXPECT_TRUE(scene.built.loadingView->activeSelf());
  scene.nav.HideProgressBar();
  EXPECT_FALSE(scene.built.loadingView->activeSelf());
  // Without an overlay the call must do nothing; the old object stays hidden, as the step before
  // left it.
  scene.nav.loadingView = nullptr;
  scene.nav.ShowProgressBar();
  EXPECT_FALSE(scene.built.loadingView->activeSelf());
}

}  // namespace
