#pragma once
// The small round pictures of the game: player avatars (friendly animal faces on coloured discs),
// the leaderboard medals of ranks 1 to 3, and the soft colour gradients behind location cards.
#include "tools/media/art/Glyphs.h"
#include "tools/media/art/Raster.h"

class Emblems {
 public:
  static constexpr int kAvatarSize = 256;
  static constexpr int kMedalSize = 256;

  // Avatar n (1..30): each a different animal and colour.
  static Raster Avatar(int n);
  // Medal of rank 1 (gold), 2 (silver) or 3 (bronze), with its number.
  static Raster Medal(int rank, const Glyphs& glyphs);
  // Gradient n (0..8), opaque.
  static Raster Gradient(int n, int width, int height);
};
