/*
 * Feeds short scripts to an AutomationDriver on a headless engine and checks the exit code, the
 * error text and the files written. The fixture puts a software renderer of 1080 x 1920 and the
 * demo scene in place before a test. Scripts go in as strings through Run; results come back as
 * screenshots and JSON dumps in the output folder, or as text on standard error. Scripts run one
 * after another in a test share the engine, clock and scene, so a later one goes on where the
 * earlier one stopped.
 */
#include "app/AutomationDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/DemoScene.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/ShapeMesh.h"
#include "engine/render/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Text.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenCapture.h"

namespace lorvane {
namespace {

using nlohmann::json;

struct DriverTest : ::testing::Test {
  engine::testing::HeadlessApp app;
  // Initialised from app, so it must stay declared after it. The folder is not made here: the
  // driver creates it when a script starts.
  std::filesystem::path out = app.dataPath() / "shots";

  void SetUp() override {
    engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(1080, 1920));
    BuildDemoScene();
  }
  // The renderer is set process-wide and would otherwise outlive the test that installed it.
  void TearDown() override { engine::RenderContext::SetRenderer(nullptr); }

  // Each call makes a new driver and returns its exit code: 0 for a script that ended or quit, 1
  // for an output not written, 2 for a script error.
  int Run(const std::string& script) {
    AutomationDriver driver(app.engine(), app.clock(), out);
    std::istringstream in(script);
    return driver.Run(in);
  }

  // Searches depth first, parents before children, and returns the first match or null. The result
  // points into the given JSON, so the dump must outlive it. The top of a dump holds "roots"; the
  // nodes below it must have "children", even if empty, since a const lookup of a missing key is
  // not allowed.
  static const json* Find(const json& node, const std::string& name) {
    if (node.contains("name") && node["name"] == name) return &node;
    const json& children = node.contains("roots") ? node["roots"] : node["children"];
    for (const json& c : children) {
      if (const json* f = Find(c, name)) return f;
    }
    return nullptr;
  }
};

TEST_F(DriverTest, TheDemoSceneIsDrawnAndDrivenByAScript) {
  // The steps build on each other: the tap at 540 245 focuses the name field, which then receives
  // the typed text, and return ends the edit. The last command would give exit code 2 if it were
  // read, so 0 also proves that quit stops the script.
  ASSERT_EQ(Run("frames 3\n"
                "screenshot start.png   # before anything happens\n"
                "tap 540 1433\n"
                "drag 540 800 540 1100 --seconds 0.3\n"
                "wait 1.5\n"
                "tap 540 245\n"
                "type Ada\n"
                "key return\n"
                "dump tree.json\n"
                "quit\n"
                "frames nonsense\n"),  // after quit: never read
            0);

  auto shot = engine::Texture::LoadFile((out / "start.png").string());
  ASSERT_TRUE(shot);
  ASSERT_EQ(shot->width(), 1080);
  ASSERT_EQ(shot->height(), 1920);
  // Pixel probes (origin lower-left): the soft background, the blue button, the white list panel.
  const engine::Color32 background = shot->GetPixel32(10, 10);
  EXPECT_GT(background.b, 200);
  EXPECT_GT(background.r, 190);
  // Rows count from the bottom, so a spot 455 pixels below the top is row 1920 - 455 = 1465.
  const engine::Color32 play = shot->GetPixel32(250, 1920 - 455);
  EXPECT_GT(play.b, play.r + 80);
  const engine::Color32 panel = shot->GetPixel32(110, 1920 - 1200);
  EXPECT_GT(panel.r, 235);
  EXPECT_GT(panel.g, 235);
  // The button's rounded corner leaves the background showing at the very corner.
  const engine::Color32 corner = shot->GetPixel32(131, 1920 - 381);
  EXPECT_LT(std::abs(corner.b - play.b) + std::abs(corner.r - play.r), std::abs(background.r - play.r) + 400);
  EXPECT_GT(corner.r, play.r + 60);

  std::ifstream dumpFile(out / "tree.json");
  const json dump = json::parse(dumpFile);
  const json* status = Find(dump, "Status");
  ASSERT_TRUE(status);
  EXPECT_EQ((*status)["text"], "Hello, Ada");  // the field's end of edit replaced the click message
  const json* field = Find(dump, "NameField");
  ASSERT_TRUE(field);
  EXPECT_EQ((*field)["text"], "Ada");
  EXPECT_EQ((*field)["interactable"], true);
  EXPECT_NE(std::find((*field)["components"].begin(), (*field)["components"].end(), "InputField"),
            (*field)["components"].end());
  const json* content = Find(dump, "Content");
  ASSERT_TRUE(content);
  // The list was dragged up by 300 units and glided further: its top left the viewport's top
  // (20 units inside the list box that starts 940 units below the top of the screen).
  const float contentTop = (*content)["rect"]["y"].get<float>() + (*content)["rect"]["height"].get<float>();
  // The rectangle's y is its lower edge, hence y plus height for the top. The viewport's top is at
  // 1920 - 960 = 960; the drag alone brings the content to 1260, so a strictly greater value needs
  // the glide after the release.
  EXPECT_GT(contentTop, 1920.f - 960.f + 300.f);
  const json* play0 = Find(dump, "ButtonPlay");
  ASSERT_TRUE(play0);
  EXPECT_FLOAT_EQ((*play0)["rect"]["width"].get<float>(), 820.f);
  EXPECT_EQ((*play0)["activeInHierarchy"], true);
}

// A square that counts how often it is built for drawing.
class CountingSquare : public engine::Graphic {
 public:
  int built = 0;
  void PopulateMesh(engine::Mesh& mesh, std::shared_ptr<engine::Texture>& texture,
                    const engine::GraphicContext& ctx) override {
    // Counts mesh builds, not frames: ticking the engine without drawing must leave it unchanged.
    ++built;
    texture = nullptr;
    engine::AppendQuad(mesh, engine::RectF{0, 0, 40, 40}, engine::RectF{0, 0, 1, 1}, ctx.tint);
  }
};

TEST_F(DriverTest, AHeadlessRunDrawsOnlyWhenAScreenshotAsks) {
  engine::RenderContext::SetRenderer(nullptr);  // what a headless run has: a renderer that draws nothing
  engine::GameObject* canvas = BuildDemoScene();
  auto* square = engine::GameObject::Create("Square", canvas)->AddComponent<CountingSquare>();
  // Thirty frames, then half a second in steps of 1/60 s: about sixty ticks, none of which may
  // build the mesh.
  ASSERT_EQ(Run("frames 30\nwait 0.5\n"), 0);
  EXPECT_EQ(square->built, 0);
  ASSERT_EQ(Run("screenshot one.png\nframes 10\nscreenshot two.png\n"), 0);
  // One build for each screenshot; the ten frames between them add none.
  EXPECT_EQ(square->built, 2);
  EXPECT_TRUE(std::filesystem::exists(out / "one.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "two.png"));
}

TEST_F(DriverTest, APictureDrawnOnDemandIsTheFrameDrawnEveryFrame) {
  // Mid-way through the demo's tweens, so the picture depends on the time that passed.
  ASSERT_EQ(Run("frames 3\ntap 540 1433\nwait 0.3\n"), 0);
  // No frame runs between the two captures, so both show the scene at the same moment of its
  // tweens.
  const auto everyFrame = engine::RenderContext::renderer().Capture();
  const auto onDemand = engine::ScreenCapture::CaptureScreenshotAsTexture();
  ASSERT_TRUE(everyFrame && onDemand);
  ASSERT_EQ(onDemand->width(), everyFrame->width());
  ASSERT_EQ(onDemand->height(), everyFrame->height());
  const auto a = everyFrame->GetPixels32(), b = onDemand->GetPixels32();
  int differing = 0;
  // Adds one for a pixel that differs in red, green or blue, however many of them differ; alpha is
  // not compared. The size checks above keep both arrays equally long.
  for (std::size_t i = 0; i < a.size(); ++i) differing += a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b;
  EXPECT_EQ(differing, 0);
}

TEST_F(DriverTest, ScriptErrorsStopWithTheLineNumber) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\njump 3\n", "script line 2: unknown command \"jump\""},
      {"\n# comment\ntap 10 x\n", "script line 3: not a number: \"x\""},
      {"frames -1\n", "script line 1: bad frame count"},
      {"drag 1 2 3\n", "script line 1: drag takes at least two X Y points"},
      {"screenshot ../outside.png\n", "script line 1: bad file name"},
      {"dump tree.txt\n", "script line 1: bad file name"},
      {"key home\n", "script line 1: unknown key"},
      {"frames 1\ntap 1e300 1e300\n", "script line 2: number out of range: 1e300"},
      {"press 10 -1e39\n", "script line 1: number out of range"},
      {"tap 540 30000\n", "script line 1: point far outside the canvas: 30000"},
      {"drag 1 2 -20001 4\n", "script line 1: point far outside the canvas"},
      {"wait 3601\n", "script line 1: bad time"},
      {"drag 1 2 3 4 --seconds 1e6\n", "script line 1: bad time"},
      {"frames 216001\n", "script line 1: bad frame count"},
  };
  // The cases share one scene. Their bad arguments are rejected before any pointer is injected, so
  // a failed case leaves no press held for the next.
  for (const Case& c : cases) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(c.script), 2) << c.script;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
  // From the "shots" folder, "../outside.png" would land here.
  EXPECT_FALSE(std::filesystem::exists(app.dataPath() / "outside.png"));
}

TEST_F(DriverTest, TapOnFindsTheObjectATapReachesByItsName) {
  ASSERT_EQ(Run("frames 3\ntap-on ButtonShop\nwait 0.3\ndump tree.json\n"), 0);
  std::ifstream dumpFile(out / "tree.json");
  const json dump = json::parse(dumpFile);
  const json* status = Find(dump, "Status");
  ASSERT_TRUE(status);
  // The dump gives the label's text with its markup tags, not as it is drawn.
  EXPECT_EQ((*status)["text"], "Clicked: <b>Shop</b>");

  ::testing::internal::CaptureStderr();
  EXPECT_EQ(Run("tap-on NoSuchThing\n"), 2);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("script line 1: no object named \"NoSuchThing\""),
            std::string::npos);
}

// Where the pointer went, in world units, frame by frame.
class TouchTrail : public engine::Behaviour {
 public:
  std::vector<engine::Vector2> points;
  void Update() override {
    // A frame without a touch adds nothing, so the first and last points are the ends of the
    // gesture. World units let them be compared with label centres directly.
    for (const engine::Touch& touch : engine::Input::touches())
      points.push_back(engine::Camera::main().ScreenToWorldPoint(touch.position));
  }
};

// A label at a point of the canvas (its centre, world units).
void LabelAt(engine::GameObject& canvas, const std::string& text, engine::Vector2 centre) {
  engine::GameObject* box = engine::GameObject::Create("Letter", &canvas);
  engine::RectTransform& rt = box->transform();
  // With both anchors in the canvas's lower-left corner and the pivot in the middle, the anchored
  // position is the label's centre and the size delta its full size: a label at 880, 300 covers
  // 830 to 930 across and 250 to 350 up.
  rt.SetAnchors(engine::Vector2{0, 0}, engine::Vector2{0, 0});
  rt.SetPivot(engine::Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(centre);
  rt.SetSizeDelta(engine::Vector2{100, 100});
  box->AddComponent<engine::Text>()->SetText(text);
}

TEST_F(DriverTest, DragOverPassesTheLabelsOfTheTextsInOrderEachOnce) {
  engine::GameObject* canvas = nullptr;
  for (engine::GameObject* root : engine::Scene::Current()->roots())
    if (root->name() == "Canvas") canvas = root;
  ASSERT_TRUE(canvas);
  // Two labels show "E": a word with E twice passes both, the one drawn on top first.
  LabelAt(*canvas, "E", {200, 300});
  LabelAt(*canvas, "T", {540, 600});
  LabelAt(*canvas, "E", {880, 300});
  auto* trail = canvas->AddComponent<TouchTrail>();
  // The "E" at 880, 300 was added last and is on top, so it is taken first; the second "E" of the
  // script then falls to the one at 200, 300. One second of dragging is 60 frames, well above the
  // 30 points asked for below.
  ASSERT_EQ(Run("frames 1\ndrag-over E T E --seconds 1\nframes 1\n"), 0);
  ASSERT_GE(trail->points.size(), 30u);
  // Two units of tolerance absorb the rounding of the trip to screen coordinates and back.
  auto near = [](engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b) < 2.f; };
  EXPECT_TRUE(near(trail->points.front(), {880, 300}));
  EXPECT_TRUE(near(trail->points.back(), {200, 300}));
  EXPECT_TRUE(std::any_of(trail->points.begin(), trail->points.end(), [&](engine::Vector2 p) { return near(p, {540, 600}); }));

  // The first script asks for a third "E" where two exist. In the third, --seconds and its value
  // are taken out before the texts are counted, which leaves none.
  const struct {
    const char* script;
    const char* message;
  } errors[] = {
      {"drag-over E T E E\n", "script line 1: no more visible objects showing \"E\""},
      {"drag-over Q\n", "script line 1: no more visible objects showing \"Q\""},
      {"drag-over --seconds 1\n", "script line 1: drag-over takes at least one text"},
      {"drag-over E --seconds\n", "script line 1: --seconds needs a value"},
  };
  for (const auto& c : errors) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Run(c.script), 2) << c.script;
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(DriverTest, TheEdgesOfTheBoundsAreAccepted) {
  // The limits themselves are allowed, since just values beyond them are refused. A drag of 0
  // seconds is rounded up to one frame.
  EXPECT_EQ(Run("tap -20000 20000\ndrag 0 0 1080 1920 --seconds 0\n"), 0);
}

TEST_F(DriverTest, OutputReplacesALinkPlantedInTheFolderInsteadOfFollowingIt) {
  std::filesystem::create_directories(out);
  const auto outside = app.dataPath() / "outside";
  std::filesystem::create_directories(outside);
  for (const char* name : {"shot.png", "tree.json"}) {
    // These links point to files that do not exist yet, so writing through one would create its
    // target and leave the outside folder no longer empty.
    std::filesystem::create_symlink(outside / name, out / name);
  }
  {
    // The block closes the stream, so the text is on disk before the script runs.
    std::ofstream keep(app.dataPath() / "victim.txt");
    keep << "keep";
  }
  std::filesystem::create_symlink(app.dataPath() / "victim.txt", out / "victim.png");
  ASSERT_EQ(Run("frames 1\nscreenshot shot.png\ndump tree.json\nscreenshot victim.png\n"), 0);
  EXPECT_TRUE(std::filesystem::is_empty(outside));
  for (const char* name : {"shot.png", "tree.json", "victim.png"}) {
    // Both checks are needed: is_regular_file follows links, so a link to an ordinary file would
    // pass it alone.
    EXPECT_FALSE(std::filesystem::is_symlink(out / name)) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(out / name)) << name;
  }
  std::ifstream victim(app.dataPath() / "victim.txt");
  std::string text;
  victim >> text;
  EXPECT_EQ(text, "keep");
  // The temporary stream lives until the end of the whole expression, so its buffer is still there
  // while the bytes are copied. Decoding them shows that a complete picture took the link's place.
  EXPECT_TRUE(engine::Texture::Decode(std::vector<std::uint8_t>(
      std::istreambuf_iterator<char>(std::ifstream(out / "shot.png", std::ios::binary).rdbuf()), {})));
}

}  // namespace
}  // namespace lorvane
