#pragma once
// Test fixture piece: a single-play board on a headless canvas: the bootstrap, the single-play
// broker, the board with its templates, the word preview with its praise ribbon, the word judge and
// the board animation, all from the scene builders; a small slot level and word list as resources.
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/content/AllWordsService.h"
#include "game/content/ContentTestFixture_test.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/WorldTourData.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/scene/CrosswordViewBuilder.h"
#include "game/scene/SelectedWordViewBuilder.h"
#include "game/core/AS.h"

class BoardFixture : public ContentTestFixture {
 protected:
  // Rows sorted by their first length: row 0 holds a 3- and a 4-letter slot ("100", "1004"), row 1
  // one 3-letter slot ("110"). Filled in the order 100, 110, 1004.
  static constexpr const char* kLevel =
      R"({"RootWords":["CATS","CAT"],"Structure":{"Lines":[{"WordLengths":[3]},{"WordLengths":[3,4]}]}})";

  BoardFixture() {
    Bootstrap::GameMode = GameMode::SinglePlayer;
    WriteResource("AllWordsData/EN.txt", "ACT\nCAT\nTAC\nCAST\nCATS\nSCAT\nTA\n");
    WriteResource("LevelData/EN/1.json", kLevel);
    engine::GameObject* root = engine::GameObject::Create("Canvas");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<Bootstrap>();
    words = engine::GameObject::Create("AllWords", root)->AddComponent<AllWordsService>();
    AS::HasGameLoaded = true;
    broker = engine::GameObject::Create("SinglePlayerBroker", root)->AddComponent<SinglePlayerBroker>();
    engine::GameObject* area = engine::GameObject::Create("BoardArea", root);
    area->transform().SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    area->transform().SetAnchoredPosition({0, -600});
    area->transform().SetSizeDelta({1000, 720});
    board = CrosswordViewBuilder::Build(area);
    preview = SelectedWordViewBuilder::Build(root, {0, 700});
    hype = SelectedWordViewBuilder::BuildHype(root, {0, 860});
    preview->hypeMessageView = hype;
    managers = CrosswordViewBuilder::BuildManagers(root, board, preview, nullptr, nullptr);
    app.Step(2);
  }

  // The level of the stored current level (1) laid out as the gameplay screen does.
  void Load() {
    broker->Initialize();
    Bootstrap::CurrentBroker = broker;
    puzzle = broker->LevelInformation->Puzzle;
    board->Initialize(broker);
    board->Create();
    board->ApplyProgress();
    preview->gameObject().SetActive(true);
    preview->Initialize(broker);
    app.Step(2);
  }

  // A word as the drag hands it over: shown in the preview, then judged by the broker.
  void Spell(const std::string& word) {
    preview->SetWord(word);
    broker->SolveWord(word);
  }

  int PlacedCells() const {
    int placed = 0;
    for (const auto& box : board->crosswordBoxViews) placed += box && box->IsPlaced ? 1 : 0;
    return placed;
  }

  CrosswordBoxView* Box(int x, int y) const { return broker->GetBoxAtPosition({x, y}); }

  AllWordsService* words = nullptr;
  SinglePlayerBroker* broker = nullptr;
  CrosswordView* board = nullptr;
  SelectedWordView* preview = nullptr;
  HypeMessageView* hype = nullptr;
  CrosswordViewBuilder::Managers managers;
  std::shared_ptr<CrosswordPuzzle> puzzle;
};
