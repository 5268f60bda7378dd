#pragma once
// Starts the SDL helper libraries (fonts, pictures) once per process, on first use. Headless runs
// never start SDL's video subsystem; only the window backend does.
namespace engine {

class SdlLibraries {
 public:
  // Both return false (and log once) when the library cannot start.
  static bool EnsureFonts();
  static bool EnsureImages();
};

}  // namespace engine
