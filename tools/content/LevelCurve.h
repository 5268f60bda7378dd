#pragma once
// The difficulty curve of every language's levels: how many letters the wheel holds and how many
// words a level asks for, against the level number. The wheel grows from 3 letters at level 1 to 4
// from level 2, 5 by 25, 6 by 90, 7 by 280, 8 by 700 and 9 by 1300; every sixth level from level 12
// is an easier one (a letter and a word fewer). The words asked for grow with the square root of
// the level, from 3 at the start to 11 near level 2000. The content build checks the built
// slot levels against it and prints a table of it.
#include <string>
#include <utility>
#include <vector>

struct LevelShape {
  int wheel = 0;                        // the longest root word's letters
  std::vector<std::vector<int>> lines;  // slot lengths of each row
  int Slots() const;
};

namespace LevelCurve {

// The wheel's letters of an ordinary level n (from 1), before easier levels are taken off.
int TargetWheel(int n);
// Every sixth level from level 12 is easier.
bool Easier(int n);
// The wheel of level n, easier levels included (never under 3).
int Wheel(int n);
// How many words level n asks for (never under 2).
int Words(int n);

// The built levels (level 1 first) against the curve: each level's wheel is the curve's; no two
// consecutive levels share a shape, also in the order of the second level set, which plays each
// pair swapped (2, 1, 4, 3, ...). The empty text when they hold, else the first level that does not.
std::string Check(const std::vector<LevelShape>& levels);

// A small table of the built levels of several languages: a row per language, a column per range of
// levels, each cell the wheel's letters (least-most) and the mean number of words of the range.
std::string Table(const std::vector<std::pair<std::string, std::vector<LevelShape>>>& languages);

}  // namespace LevelCurve
