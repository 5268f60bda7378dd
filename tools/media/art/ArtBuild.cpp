/*
 * Collects the picture work as a list of independent jobs and hands it to RunParallel. A
 * background is one job of its own, while small pictures are grouped by kind into a few jobs. The
 * jobs share no mutable state and write to different files, so their order affects speed but not
 * the result. An exception in one job reaches the caller after the others have ended.
 */
#include "tools/media/art/ArtBuild.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tools/media/ParallelJobs.h"
#include "game/content/WorldTourTable.h"
#include "game/core/Language.h"
#include "tools/media/art/Emblems.h"
#include "tools/media/art/Flags.h"
#include "tools/media/art/Glyphs.h"
#include "tools/media/art/ImageFile.h"
#include "tools/media/art/LocationArt.h"
#include "tools/media/art/UiSprites.h"

namespace fs = std::filesystem;

void ArtBuild::Run(const ArtBuildOptions& options) {
  // Rounds down to a multiple of the thumbnail factor, so a thumbnail pixel covers whole picture
  // pixels. At scale 0.25 the width 270 becomes 268 and the thumbnail is 67 wide.
  const int w = static_cast<int>(kWidth * options.scale) / kThumbFactor * kThumbFactor;
  const int h = static_cast<int>(kHeight * options.scale) / kThumbFactor * kThumbFactor;
  std::vector<std::function<void()>> jobs;
  for (const LocationPicture& p : LocationArt::RemotePictures()) {
    // Captures by value: the job runs after this loop has ended, when the loop's reference may no
    // longer be valid.
    jobs.push_back([=] {
      const Raster picture = Landscape::Render(p.look, w, h);
      const std::string name = std::to_string(p.backgroundId) + ".jpg";
      ImageFile::WriteJpeg(picture, options.seedFiles / "BackgroundImages" / name);
      ImageFile::WriteJpeg(picture.Downscaled(kThumbFactor), options.seedFiles / "BackgroundThumbs" / name);
    });
  }
  for (const LocationPicture& p : LocationArt::BuiltInPictures()) {
    jobs.push_back([=] {
      ImageFile::WriteJpeg(Landscape::Render(p.look, w, h),
                           options.resources / "Backgrounds" / (std::to_string(p.backgroundId) + ".jpg"));
    });
  }
  // The long run of backgrounds goes last, so the few serial jobs below do not finish alone.
  const std::size_t backgroundJobs = jobs.size();
  const fs::path res = options.resources;
  jobs.push_back([=] {
    ImageFile::WriteJpeg(Landscape::Render(Landscape::FromDescription("lake in the mountains at dawn morning", 424242), w, h),
                         res / "main-bg.jpg");
  });
  jobs.push_back([=] {
    for (int n = 0; n <= 8; ++n)
      ImageFile::WriteJpeg(Emblems::Gradient(n, w / 2, h / 2), res / "Backgrounds" / "Gradients" / (std::to_string(n) + ".jpg"));
  });
  jobs.push_back([=] {
    for (int n = 1; n <= 30; ++n) ImageFile::WritePng(Emblems::Avatar(n), res / "Avatars" / (std::to_string(n) + ".png"));
  });
  jobs.push_back([=] {
    // The two jobs that draw text load their own Glyphs, so no Glyphs object is shared between
    // threads.
    const Glyphs glyphs(Glyphs::DefaultFontFile());
    for (int rank = 1; rank <= 3; ++rank)
      ImageFile::WritePng(Emblems::Medal(rank, glyphs), res / "UI" / "Badges" / (std::to_string(rank) + ".png"));
    for (Language language : AllLanguages()) {
      const std::string name(EnumName(language));
      ImageFile::WritePng(Flags::Draw(Flags::ForLanguage(name), name, glyphs), res / "UI" / "Flags" / (name + ".png"));
    }
  });
  jobs.push_back([=] {
    const Glyphs glyphs(Glyphs::DefaultFontFile());
    int lastCountry = 0;
    for (const WorldTourRow& row : WorldTourRows()) {
      // Rows of one country must stand together: a flag is drawn when the number changes, and a
      // country that came back later would be drawn again to the same file.
      if (row.countryOrder == lastCountry) continue;
      lastCountry = row.countryOrder;
      const std::string code = Flags::ForCountry(row.countryName);
      // A country without a code passes an empty one, which Draw answers with a lettered badge
      // showing the first two bytes of the name.
      ImageFile::WritePng(Flags::Draw(code, code.empty() ? std::string(row.countryName.substr(0, 2)) : code, glyphs),
                          res / "UI" / "LocationFlags" / (std::to_string(row.countryOrder) + ".png"));
    }
  });
  jobs.push_back([=] {
    for (const auto& [name, sprite] : UiSprites::All()) ImageFile::WritePng(sprite, res / (name + ".png"));
  });
  // Moves the six jobs added after the backgrounds to the front. With 100 background jobs they get
  // indices 0 to 5 and the backgrounds start at 6; RunParallel hands out indices in rising order.
  std::rotate(jobs.begin(), jobs.begin() + static_cast<std::ptrdiff_t>(backgroundJobs), jobs.end());
  RunParallel(jobs, options.threads);
}
