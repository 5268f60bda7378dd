/*
 * Loads a board on a pool thread and turns the result into rows on the main thread. StartLoading
 * resets the list and begins the load, or leaves that to OnEnable while the object is inactive. A
 * routine then polls the shared load state each frame and draws once the load has ended. The
 * pointer to the current state also serves as the load's identity: replacing or resetting it
 * abandons the older load without having to cancel it.
 */
#include "game/services/LeaderboardView.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/UINavigation.h"
#include "game/localisation/TextLocalisation.h"
#include "game/services/EditProfilePopupView.h"
#include "game/services/ScoreOrder.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

bool LeaderboardView::fetching() const {
  if (!load) return false;
  // The pool thread sets ended under this same lock, so even this single flag is not read without
  // it.
  std::lock_guard lock(load->mutex);
  return !load->ended;
}

void LeaderboardView::OnEnable() {
  if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
  // The flag keeps repeated enabling from adding a second listener, which would open the profile
  // popup twice for one click.
  if (engine::Button* button = userButton.Get(); button && !listeningUser) {
    userHandle = button->onClick().Add([] {
      if (UINavigation* navigation = UINavigation::FindInstance()) navigation->OpenPopup<EditProfilePopupView>();
    });
    listeningUser = true;
  }
  if (!LS::HasMilestoneReached(Milestone::UsernameChanged)) {
    // The hint is optional: an error while showing it must not keep the pending load below from
    // starting.
    try {
      ToastMessageGlobal::Show(TextLocalisation::Text(TextNames::multitext127), kToastSeconds);
    } catch (const std::exception& e) {
      engine::Log::Warning("The leaderboard's name hint cannot be shown: {}", e.what());
    }
  }
  if (pendingStart) {
    pendingStart = false;
    BeginLoad();
  }
}

void LeaderboardView::OnDisable() {
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    scroll->SetNormalizedPosition({0, 1});
    scroll->onValueChanged().RemoveAll();
  }
  if (engine::GameObject* indicator = loading.Get()) indicator->SetActive(false);
  if (engine::Button* button = userButton.Get(); button && listeningUser) button->onClick().Remove(userHandle);
  listeningUser = false;
  ClearRows();
  // Ends the polling routine and any waiting UpdateMyScore, so neither goes on with the fields
  // reset below.
  StopAllRoutines();
  load.reset();  // a load still running ends into a state nobody reads
  pendingStart = false;
  leaderBoardResult.reset();
  drawing = false;
}

void LeaderboardView::ClearRows() {
  for (const auto& row : views) {
    // A row that was already destroyed gives null here and is skipped.
    if (PlayerScoreView* view = row.Get()) engine::Destroy(&view->gameObject());
  }
  views.clear();
}

void LeaderboardView::StartLoading(Getter loadGetter) {
  if (engine::ContentSizeFitter* fitter = contentSizeFitter.Get()) fitter->SetEnabled(true);
  if (PlayerScoreView* own = myScoreView.Get()) own->gameObject().SetActive(false);
  // Set before the load begins, so that an UpdateMyScore started in the meantime waits for the new
  // board instead of using the old one.
  drawing = true;
  getter = std::move(loadGetter);
  ClearRows();
  leaderBoardResult.reset();
  load.reset();
  if (engine::GameObject* indicator = loading.Get()) indicator->SetActive(true);
  if (engine::RectTransform* content = contentTransform.Get()) content->gameObject().SetActive(true);
  // A popup opening starts its load before its children are enabled: the list starts it then.
  pendingStart = !gameObject().activeInHierarchy();
  if (!pendingStart) BeginLoad();
}

void LeaderboardView::BeginLoad() {
  auto state = std::make_shared<LoadState>();
  load = state;
  // Stops the routine polling the previous state; only the routine started next draws.
  StopAllRoutines();
  StartRoutine(Drawing(state));
}

engine::Task<void> LeaderboardView::RunLoad(std::shared_ptr<LoadState> state, Getter getter) {
  std::shared_ptr<LeaderBoardResult> result;
  try {
    // An empty getter leaves the result null, which the list treats like a failed load.
    if (getter) result = co_await getter();
  } catch (const std::exception& e) {
    engine::Log::Error("The leaderboard could not be loaded: {}", e.what());
  } catch (...) {
    engine::Log::Error("The leaderboard could not be loaded");
  }
  // Taken only after the getter has finished, so the main thread's polling is never blocked for
  // the length of a load. Result and end are set under one lock, so whoever sees ended also sees
  // the result.
  std::lock_guard lock(state->mutex);
  state->result = std::move(result);
  state->ended = true;
}

engine::Routine LeaderboardView::Drawing(std::shared_ptr<LoadState> state) {
  // The closure owns copies of the state and the getter and does not capture the list, so the load
  // can outlive it.
  engine::ThreadPool::Default().Post([state, run = getter] { (void)RunLoad(state, run); });
  std::shared_ptr<LeaderBoardResult> result;
  for (;;) {
    {
      // The inner block releases the lock before the routine waits for the next frame. Held across
      // that wait, it would keep the load from storing its result.
      std::lock_guard lock(state->mutex);
      if (state->ended) {
        result = state->result;
        break;
      }
    }
    co_await engine::NextFrame();
  }
  if (state != load) co_return;  // another load took over meanwhile
  leaderBoardResult = result;
  if (result) {
    DrawTheBoard(false, nullptr, 0);
  } else {
    if (engine::GameObject* indicator = loading.Get()) indicator->SetActive(false);
    drawing = false;
  }
}

void LeaderboardView::DrawTheBoard(bool redraw, std::shared_ptr<LeaderBoardResult> data, int start) {
  const std::shared_ptr<LeaderBoardResult> source = data ? data : leaderBoardResult;
  if (!source || source->LeaderBoard.empty()) return;
  std::vector<Score> entries;
  entries.reserve(source->LeaderBoard.size());
  for (const auto& [rank, score] : source->LeaderBoard) entries.push_back(score);
  // The map's ranks are not used as row numbers: entries are sorted again and numbered in that
  // order. Equal entries keep their map order because the sort is stable. The entries are copies,
  // so setting Order below leaves the loaded result unchanged.
  std::stable_sort(entries.begin(), entries.end(), &ScoreOrder::Before);

  engine::RectTransform* content = contentTransform.Get();
  PlayerScoreView* original = rowTemplate.Get();
  // With start 0 three rows are numbered 1, 2, 3; with start 11 they are 11, 12, 13.
  int number = start == 0 ? 1 : start;
  std::size_t index = 0;
  for (Score& entry : entries) {
    // The limit counts the rows held in views, so a redraw needs views emptied first; with 200 old
    // rows still listed it would stop at once.
    if (static_cast<int>(views.size()) >= kMaxRows) break;
    PlayerScoreView* row = nullptr;
    if (redraw) {
      // A redraw creates no rows: with 3 children and 5 entries, the last two entries are not
      // drawn.
      if (content && index < content->gameObject().childCount())
        row = content->gameObject().GetChild(index)->GetComponent<PlayerScoreView>();
    } else if (original && content) {
      row = engine::Instantiate(*original, &content->gameObject());
    }
    ++index;
    if (!row) continue;
    entry.Order = number++;
    row->Initialize(entry);
    views.emplace_back(row);
  }

  if (PlayerScoreView* own = myScoreView.Get()) {
    if (source) {
      own->Initialize(source->MyScore);
    }
  }
  if (engine::GameObject* indicator = loading.Get()) indicator->SetActive(false);
  drawing = false;
}

engine::Routine LeaderboardView::UpdateMyScore(Score score) {
  co_await engine::WaitUntil([this] { return !drawing && leaderBoardResult != nullptr; });
  const std::shared_ptr<LeaderBoardResult> result = leaderBoardResult;
  // An empty board has no smallest entry, and dereferencing the end iterator below would be
  // undefined.
  if (!result || result->LeaderBoard.empty()) co_return;
  const auto least = std::min_element(result->LeaderBoard.begin(), result->LeaderBoard.end(),
                                      [](const auto& a, const auto& b) { return a.second.Points < b.second.Points; });
  // Reaching the smallest is enough: on a board with 50, 40 and 30 points, a score of 30 redraws
  // and 29 does not.
  if (score.Points >= least->second.Points) {
    // Only the references are dropped; the row objects stay under the content, where the redraw
    // finds them again.
    views.clear();
    DrawTheBoard(true, result, 0);
  }
  // Must come after the redraw, which fills the own row with the loaded record and would overwrite
  // this score.
  if (PlayerScoreView* own = myScoreView.Get()) own->Initialize(score);
}
