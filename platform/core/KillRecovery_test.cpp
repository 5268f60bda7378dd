// A process killed with SIGKILL at random moments while it writes, then the data opened again the
// way the next start opens it: the preference store, the database's multi-path write, atomic file
// writes and the first-run seeding of a server folder. Each round forks a child that works and
// reports every finished step through a pipe; the parent lets it finish a random number of steps,
// waits a random (log-uniform) number of spins more, kills it and checks what it left.
//
// LORVANE_KILL_ROUNDS sets the rounds per subject (CI runs the default; README says how to run more).
#include "engine/core/SqlitePreferenceStore.h"
#include "platform/core/FileUtil.h"
#include "platform/database/DbPath.h"
#include "platform/database/TreeServer.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <random>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

int Rounds() {
  const char* text = std::getenv("LORVANE_KILL_ROUNDS");
  const int rounds = text ? std::atoi(text) : 0;
  return rounds > 0 ? rounds : 12;
}

// The child's side: one report per finished step.
class Reporter {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  void Done(std::int64_t step) const {
    if (::write(fd_, &step, sizeof step) != static_cast<ssize_t>(sizeof step)) ::_exit(3);
  }

 private:
  int fd_;
};

struct Killed {
  std::int64_t lastReported = -1;  // the last step the child finished, -1 for none
  bool ranOut = false;             // the child ended its work before the kill came
};

// Forks a child running `work` (which never returns on its own accord but may end its steps), lets
// it report `steps` steps, spins `spins` more times, kills it and collects every report it sent.
Killed RunAndKill(const std::function<void(const Reporter&)>& work, int steps, std::uint64_t spins) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork");
  if (child == 0) {
    ::close(fds[0]);
    try {
      work(Reporter(fds[1]));
    } catch (...) {
      ::_exit(4);
    }
    const std::int64_t finished = -2;  // the work ran out: wait for the kill
    (void)!::write(fds[1], &finished, sizeof finished);
    for (;;) ::pause();
  }
  ::close(fds[1]);
  Killed result;
  std::int64_t step = 0;
  for (int seen = 0; seen < steps && !result.ranOut;) {
    if (::read(fds[0], &step, sizeof step) != static_cast<ssize_t>(sizeof step)) break;
    if (step == -2) result.ranOut = true;
    else result.lastReported = step, ++seen;
  }
  volatile std::uint64_t sink = 0;
  for (std::uint64_t i = 0; i < spins; ++i) sink = sink + i;
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  while (::read(fds[0], &step, sizeof step) == static_cast<ssize_t>(sizeof step)) {
    if (step == -2) result.ranOut = true;
    else result.lastReported = step;
  }
  ::close(fds[0]);
  if (WIFEXITED(status)) throw std::runtime_error("the child failed with code " + std::to_string(WEXITSTATUS(status)));
  return result;
}

class KillRecoveryTest : public ::testing::Test {
 protected:
  // Log-uniform from nothing to about a tenth of a second of spinning.
  std::uint64_t Spins() { return std::uniform_int_distribution<std::uint64_t>(0, 1ull << std::uniform_int_distribution<int>(4, 27)(rng))(rng); }
  int Steps(int most) { return std::uniform_int_distribution<int>(0, most)(rng); }

  static std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> found;
    if (!fs::exists(folder)) return found;  // killed before it made its first folder
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (files::IsTemporaryName(name) || name.starts_with("seeding-")) found.push_back(name);
    }
    return found;
  }

  testing::TempFolder folder;
  std::mt19937_64 rng{std::random_device{}()};
};

TEST_F(KillRecoveryTest, ThePreferenceStoreKeepsEverySaveWholeOrNotAtAll) {
  const fs::path file = folder / "prefs.db";
  std::int64_t saved = -1;
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE(round);
    const Killed killed = RunAndKill(
        [&](const Reporter& report) {
          engine::SqlitePreferenceStore store(file);
          for (std::int32_t i = store.GetInt("a", -1) + 1;; ++i) {
            store.SetInt("a", i);
            store.SetString("text", std::string(2000, static_cast<char>('a' + i % 26)));
            store.SetInt("b", i);
            store.Save();
            report.Done(i);
          }
        },
        Steps(30), Spins());
    engine::SqlitePreferenceStore store(file);
    ASSERT_TRUE(store.IsPersistent());
    const std::int32_t a = store.GetInt("a", -1);
    EXPECT_EQ(store.GetInt("b", -1), a);
    if (a >= 0) {
      EXPECT_EQ(store.GetString("text"), std::string(2000, static_cast<char>('a' + a % 26)));
    }
    EXPECT_GE(a, killed.lastReported);
    EXPECT_LE(a, std::max(killed.lastReported, saved) + 1);
    saved = a;
  }
}

TEST_F(KillRecoveryTest, AMultiPathWriteIsWholeAfterAKill) {
  const fs::path server = folder / "server";
  const fs::path seed = folder / "seed";
  const std::string uid = "player";
  const std::string blob(100000, 'x');  // so that a write takes long enough to be cut
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE(round);
    const Killed killed = RunAndKill(
        [&](const Reporter& report) {
          TreeServer db(server, seed);
          const json start = db.Read(ParsePath("game/n"), uid);
          for (std::int64_t i = start.is_number() ? start.get<std::int64_t>() + 1 : 0;; ++i) {
            db.Write({{ParsePath("game/n"), i}, {ParsePath("game/blob"), blob + std::to_string(i)},
                      {ParsePath("other/n"), i}, {ParsePath("third/n"), i}},
                     uid, 0);
            report.Done(i);
          }
        },
        Steps(20), Spins());
    TreeServer db(server, seed);
    const json n = db.Read(ParsePath("game/n"), uid);
    if (killed.lastReported >= 0) {
      ASSERT_TRUE(n.is_number());
    }
    if (!n.is_number()) continue;
    EXPECT_GE(n.get<std::int64_t>(), killed.lastReported);
    EXPECT_EQ(db.Read(ParsePath("other/n"), uid), n);
    EXPECT_EQ(db.Read(ParsePath("third/n"), uid), n);
    EXPECT_EQ(db.Read(ParsePath("game/blob"), uid), blob + std::to_string(n.get<std::int64_t>()));
    EXPECT_EQ(Leftovers(server), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(server / "database" / "journal.json"));
  }
}

TEST_F(KillRecoveryTest, AnAtomicWriteLeavesTheOldOrTheNewFileAndNoTemporaryAfterTheCleanup) {
  const fs::path file = folder / "data" / "Levels" / "level.bytes";
  const auto content = [](std::int64_t i) { return std::to_string(i) + "|" + std::string(300000, static_cast<char>('a' + i % 26)); };
  std::size_t removed = 0;
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE(round);
    const Killed killed = RunAndKill(
        [&](const Reporter& report) {
          const auto text = files::ReadFile(file);
          for (std::int64_t i = text ? std::stoll(*text) + 1 : 0;; ++i) {
            files::WriteFileAtomically(file, content(i));
            report.Done(i);
          }
        },
        Steps(20), Spins());
    const auto text = files::ReadFile(file);
    if (killed.lastReported >= 0) {
      ASSERT_TRUE(text);
    }
    if (text) {
      const std::int64_t i = std::stoll(*text);
      EXPECT_GE(i, killed.lastReported);
      EXPECT_EQ(*text, content(i));
    }
    removed += files::RemoveStaleTemporaries(folder / "data");
    EXPECT_EQ(Leftovers(folder / "data"), std::vector<std::string>{});
  }
  RecordProperty("temporaries removed", static_cast<int>(removed));
}

TEST_F(KillRecoveryTest, ASeedingCutShortIsDoneAgainWhole) {
  const fs::path seed = folder / "seed";
  json tree = json::object();
  for (int n = 0; n < 12; ++n) tree["node" + std::to_string(n)] = json{{"v", n}, {"text", std::string(20000, 'q')}};
  files::WriteFileAtomically(seed / "database.json", tree.dump());
  for (int n = 0; n < 24; ++n)
    files::WriteFileAtomically(seed / "files" / "BackgroundImages" / (std::to_string(n) + ".jpg"),
                               std::string(150000, static_cast<char>('A' + n)));
  for (int round = 0; round < Rounds(); ++round) {
    SCOPED_TRACE(round);
    const fs::path server = folder / ("server" + std::to_string(round));
    RunAndKill([&](const Reporter& report) {
          report.Done(0);
          TreeServer db(server, seed);
        },
        1, Spins());
    // The next start: the folder holds either the whole seed or gets it whole now.
    TreeServer db(server, seed);
    for (int n = 0; n < 12; ++n)
      EXPECT_EQ(db.Read(ParsePath("node" + std::to_string(n) + "/v"), "reader"), n) << n;
    for (int n = 0; n < 24; ++n)
      EXPECT_EQ(files::ReadFile(db.FilesDir() / "BackgroundImages" / (std::to_string(n) + ".jpg")),
                std::string(150000, static_cast<char>('A' + n)))
          << n;
    EXPECT_EQ(Leftovers(server), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace platform
