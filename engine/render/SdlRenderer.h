#pragma once
// The drawing shared by the window and the software surface: both go through an SDL_Renderer.
// Textures are uploaded on first draw and again when their version changes; uploads of textures
// that no one holds any more are released at the end of each frame.
#include <cstdint>
#include <unordered_map>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlRenderer : public Renderer {
 public:
  ~SdlRenderer() override;

  void BeginFrame(Color clearColor) override;
  void SetClip(const std::optional<RectF>& clip) override;
  void DrawMesh(const Mesh& mesh, const std::shared_ptr<Texture>& texture) override;
  void EndFrame() override;
  std::shared_ptr<Texture> Capture() override;

 protected:
  // Takes ownership of the SDL renderer.
  void Attach(SDL_Renderer* renderer);
  // Releases the uploads and the SDL renderer (derived classes call it before freeing their target).
  void DestroyRenderer();
  SDL_Renderer* sdl() const { return renderer_; }
  virtual void Present() = 0;

 private:
  struct Upload {
    std::weak_ptr<Texture> texture;
    SDL_Texture* sdl = nullptr;
    std::uint64_t version = 0;
    int width = 0, height = 0;
  };
  SDL_Texture* Prepare(const std::shared_ptr<Texture>& texture);
  void ReleaseUploads(bool all);

  SDL_Renderer* renderer_ = nullptr;
  std::unordered_map<std::uint64_t, Upload> uploads_;
};

}  // namespace engine
