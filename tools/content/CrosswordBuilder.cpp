#include "tools/content/CrosswordBuilder.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "game/content/LetterText.h"
#include "tools/content/LevelCurve.h"
#include "tools/content/Rng.h"

namespace {

constexpr int kSide = 48;  // scratch board; a level never spans more than maxWidth x maxHeight of it
constexpr int kOrigin = 18;

struct Cell {
  char letter = 0;
  bool filled = false;
  bool across = false;  // part of a horizontal word
  bool down = false;    // part of a vertical word
};

struct Placement {
  int word;
  int x, y;
  bool horizontal;
};

class Board {
 public:
  Board(int maxWidth, int maxHeight) : maxWidth_(maxWidth), maxHeight_(maxHeight) {}

  bool Filled(int x, int y) const { return In(x, y) && cells_[y][x].filled; }

  // Crossings of a placement, or -1 when it is not allowed.
  int Check(const Code& w, int x, int y, bool horizontal) const {
    const int dx = horizontal ? 1 : 0, dy = horizontal ? 0 : 1;
    const int len = static_cast<int>(w.size());
    if (!In(x, y) || !In(x + (len - 1) * dx, y + (len - 1) * dy)) return -1;
    if (Filled(x - dx, y - dy) || Filled(x + len * dx, y + len * dy)) return -1;
    int crossings = 0;
    for (int k = 0; k < len; ++k) {
      const int cx = x + k * dx, cy = y + k * dy;
      const Cell& c = cells_[cy][cx];
      if (c.filled) {
        if (c.letter != w[k] || (horizontal ? c.across : c.down)) return -1;
        ++crossings;
      } else if (Filled(cx + dy, cy + dx) || Filled(cx - dy, cy - dx)) {
        return -1;  // would touch a parallel word
      }
    }
    if (crossings == 0 || crossings == len) return -1;
    const int nx0 = std::min(minX_, x), ny0 = std::min(minY_, y);
    const int nx1 = std::max(maxX_, x + (len - 1) * dx), ny1 = std::max(maxY_, y + (len - 1) * dy);
    if (nx1 - nx0 + 1 > maxWidth_ || ny1 - ny0 + 1 > maxHeight_) return -1;
    return crossings;
  }

  void Put(const Code& w, int x, int y, bool horizontal) {
    const int dx = horizontal ? 1 : 0, dy = horizontal ? 0 : 1;
    for (int k = 0; k < static_cast<int>(w.size()); ++k) {
      Cell& c = cells_[y + k * dy][x + k * dx];
      c.filled = true;
      c.letter = w[k];
      (horizontal ? c.across : c.down) = true;
    }
    if (empty_) {
      minX_ = maxX_ = x;
      minY_ = maxY_ = y;
      empty_ = false;
    }
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, x + (static_cast<int>(w.size()) - 1) * dx);
    maxY_ = std::max(maxY_, y + (static_cast<int>(w.size()) - 1) * dy);
  }

  int minX() const { return minX_; }
  int minY() const { return minY_; }
  int Width() const { return maxX_ - minX_ + 1; }
  int Height() const { return maxY_ - minY_ + 1; }

  template <class F>
  void ForEachFilled(F f) const {
    for (int y = minY_; y <= maxY_; ++y)
      for (int x = minX_; x <= maxX_; ++x)
        if (cells_[y][x].filled) f(x, y, cells_[y][x].letter);
  }

 private:
  static bool In(int x, int y) { return x >= 0 && y >= 0 && x < kSide && y < kSide; }
  std::array<std::array<Cell, kSide>, kSide> cells_{};
  int maxWidth_, maxHeight_;
  bool empty_ = true;
  int minX_ = 0, minY_ = 0, maxX_ = 0, maxY_ = 0;
};

// Letters of the root and how many words a level of that number should place.
struct Shape {
  std::size_t rootLength;
  std::size_t maxPlaced;
};

// Along the level curve: the wheel's letters, and a board of one or two words more than a slot
// level asks for (crossings make them shorter), varying by one from level to level.
Shape ShapeOf(int n, Rng& rng) {
  const auto root = static_cast<std::size_t>(LevelCurve::Wheel(n));
  const auto words = static_cast<std::size_t>(LevelCurve::Words(n)) + 1 + rng.Below(2);
  return {root, std::min<std::size_t>(9, std::max<std::size_t>(3, words))};
}

struct Attempt {
  std::vector<Placement> placed;  // the root first, corner-normalised
  std::vector<int> words;         // every word from the letters
  Code root;
  int width = 0, height = 0;
};

// Lays out the words of one root greedily: each word takes the place with the most crossings (ties
// drawn at random); two passes, so a word that found no place may cross a later one.
Attempt LayOut(const Code& root, const WordIndex& index, const CrosswordSettings& settings, std::size_t maxPlaced,
               Rng& rng) {
  const auto& words = index.Words();
  Attempt a;
  a.root = root;
  a.words = index.WordsFrom(root, settings.minWordLength);
  std::vector<int> order = a.words;
  rng.Shuffle(order);
  // Common words first (the board holds what the player must find), longest first within each.
  std::stable_sort(order.begin(), order.end(), [&](int l, int r) {
    if (index.IsCommon(l) != index.IsCommon(r)) return index.IsCommon(l);
    return words[l].size() > words[r].size();
  });
  const auto rootAt = std::find_if(order.begin(), order.end(), [&](int w) { return words[w] == root; });
  if (rootAt == order.end()) return a;
  std::rotate(order.begin(), rootAt, rootAt + 1);

  Board board(settings.maxWidth, settings.maxHeight);
  board.Put(root, kOrigin, kOrigin, true);
  a.placed.push_back({order.front(), kOrigin, kOrigin, true});
  std::vector<bool> used(order.size(), false);
  used[0] = true;
  for (int pass = 0; pass < 2 && a.placed.size() < maxPlaced; ++pass) {
    for (std::size_t i = 1; i < order.size() && a.placed.size() < maxPlaced; ++i) {
      if (used[i]) continue;
      const Code& w = words[order[i]];
      std::vector<Placement> options;
      int bestCrossings = 0;
      board.ForEachFilled([&](int cx, int cy, char letter) {
        for (int k = 0; k < static_cast<int>(w.size()); ++k) {
          if (w[k] != letter) continue;
          for (bool horizontal : {true, false}) {
            const int x = horizontal ? cx - k : cx, y = horizontal ? cy : cy - k;
            const int c = board.Check(w, x, y, horizontal);
            if (c <= 0 || c < bestCrossings) continue;
            if (c > bestCrossings) options.clear();
            bestCrossings = c;
            options.push_back({order[i], x, y, horizontal});
          }
        }
      });
      if (options.empty()) continue;
      const Placement p = options[rng.Below(options.size())];
      board.Put(w, p.x, p.y, p.horizontal);
      a.placed.push_back(p);
      used[i] = true;
    }
  }
  for (auto& p : a.placed) {
    p.x -= board.minX();
    p.y -= board.minY();
  }
  a.width = board.Width();
  a.height = board.Height();
  return a;
}

}  // namespace

CrosswordBuilder::CrosswordBuilder(const Alphabet& alphabet, const WordIndex& index, CrosswordSettings settings)
    : alphabet_(alphabet), index_(index), settings_(settings) {}

Level CrosswordBuilder::Build(int n) const {
  Rng rng(Rng::Seed(EnumName(alphabet_.language()), static_cast<std::uint64_t>(n)));
  const Shape shape = ShapeOf(n, rng);
  const auto& words = index_.Words();
  const std::size_t wanted = std::min<std::size_t>(shape.maxPlaced, 3);

  // Root lengths to try, the wanted one first; small dictionaries fall back to what they have.
  std::vector<std::size_t> lengths = {shape.rootLength};
  for (std::size_t d = 1; d <= 6; ++d) {
    if (shape.rootLength > d) lengths.push_back(shape.rootLength - d);
    lengths.push_back(shape.rootLength + d);
  }
  Attempt best;
  for (std::size_t rootLength : lengths) {
    if (rootLength < settings_.minWordLength || rootLength > 9) continue;
    // Roots from the common words when the language has enough of that length.
    const auto& common = index_.CommonOfLength(rootLength);
    const auto& pool = common.size() >= 50 ? common : index_.OfLength(rootLength);
    if (pool.empty()) continue;
    for (int tries = 0; tries < 16; ++tries) {
      Attempt a = LayOut(words[pool[rng.Below(pool.size())]], index_, settings_, shape.maxPlaced, rng);
      if (a.placed.size() > best.placed.size()) best = std::move(a);
      if (best.placed.size() >= std::min(shape.maxPlaced, std::max(wanted, best.words.size() * 2 / 3))) break;
    }
    if (best.placed.size() >= wanted) break;
  }
  if (best.placed.empty()) throw std::runtime_error("no crossword can be made from this dictionary");

  // The wheel: the root's letters in an order that does not spell it, when there is one.
  std::u32string letters = alphabet_.Letters(best.root);
  const std::u32string rootLetters = letters;
  for (int i = 0; i < 8 && letters == rootLetters; ++i) rng.Shuffle(letters);

  Level level(alphabet_.language(), letters, best.width, best.height);
  // Placed words shortest first (the order in which hints pick them), then the bonus words.
  std::vector<Placement> placed = best.placed;
  std::stable_sort(placed.begin(), placed.end(), [&](const Placement& l, const Placement& r) {
    if (words[l.word].size() != words[r.word].size()) return words[l.word].size() < words[r.word].size();
    return std::pair{l.y, l.x} < std::pair{r.y, r.x};
  });
  for (const auto& p : placed)
    level.Add(Word(alphabet_.Utf8(words[p.word]), p.horizontal ? Direction::Horizontal : Direction::Vertical, p.x,
                   p.y));
  std::size_t bonus = 0;
  for (int w : best.words) {
    if (bonus == settings_.maxBonusWords) break;
    if (std::any_of(placed.begin(), placed.end(), [&](const Placement& p) { return p.word == w; })) continue;
    level.Add(Word(alphabet_.Utf8(words[w]), Direction::None, -1, -1));
    ++bonus;
  }
  return level;
}
