/*
 * Draws meshes through the SDL_Renderer that a derived class hands to Attach. A frame runs from
 * BeginFrame through SetClip and DrawMesh to EndFrame, which writes a pending capture, presents,
 * and drops the uploads of dead textures. Prepare keeps one SDL texture per Texture id in uploads_
 * and refreshes it before DrawMesh uses it. With no renderer attached, the drawing calls do
 * nothing and Capture returns null.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// DrawMesh hands the vertex array to SDL by cast, so the order and types of the fields must agree
// too; this checks only the size.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex), "Vertex must match SDL_Vertex");

SdlRenderer::~SdlRenderer() { DestroyRenderer(); }

void SdlRenderer::DestroyRenderer() {
  // SDL_DestroyRenderer also frees the renderer's textures, so the uploads must go first, while
  // their handles are valid. The null pointer and empty map make a second call, from the
  // destructor, harmless.
  ReleaseUploads(true);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
}

void SdlRenderer::Attach(SDL_Renderer* renderer) {
  renderer_ = renderer;
  if (renderer_) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginFrame(Color clearColor) {
  if (!renderer_) return;
  SDL_RenderSetClipRect(renderer_, nullptr);
  const Color32 c = clearColor.ToColor32();
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClip(const std::optional<RectF>& clip) {
  if (!renderer_) return;
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Far outside the screen is as good as the screen's edge (and stays within int).
  auto px = [](float v) { return static_cast<int>(std::clamp(v, -1e6f, 1e6f)); };
  // Rounded outwards so that partly covered pixels stay in: x from 10.4 to 20.2 gives 10 to 21, a
  // width of 11.
  SDL_Rect r{px(std::floor(clip->x)), px(std::floor(clip->y)), 0, 0};
  r.w = std::max(0, px(std::ceil(clip->xMax())) - r.x);
  r.h = std::max(0, px(std::ceil(clip->yMax())) - r.y);
  if (r.w == 0 || r.h == 0) r = SDL_Rect{-10, -10, 1, 1};  // empty clip: draw nothing visible
  SDL_RenderSetClipRect(renderer_, &r);
}

SDL_Texture* SdlRenderer::Prepare(const std::shared_ptr<Texture>& texture) {
  if (!texture || texture->width() == 0 || texture->height() == 0) return nullptr;
  Upload& up = uploads_[texture->id()];
  // An SDL texture's size is fixed, so a resized picture needs a new one.
  if (up.sdl && (up.width != texture->width() || up.height != texture->height())) {
    SDL_DestroyTexture(up.sdl);
    up.sdl = nullptr;
  }
  if (!up.sdl) {
    up.sdl = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                               texture->height());
    if (!up.sdl) {
      Log::Warning("Texture upload failed: {}", SDL_GetError());
      // Without an entry, the next draw tries the upload again. `up` is dangling from here on.
      uploads_.erase(texture->id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(up.sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(up.sdl, SDL_ScaleModeLinear);
    up.width = texture->width();
    up.height = texture->height();
    up.version = 0;
    // Held weakly, so the cache does not keep the picture alive and ReleaseUploads can see it
    // expire.
    up.texture = texture;
  }
  if (up.version != texture->version()) {
    SDL_UpdateTexture(up.sdl, nullptr, texture->TopDown(), texture->width() * 4);
    up.version = texture->version();
  }
  return up.sdl;
}

void SdlRenderer::DrawMesh(const Mesh& mesh, const std::shared_ptr<Texture>& texture) {
  if (!renderer_ || mesh.Empty()) return;
  SDL_Texture* t = Prepare(texture);
  // A null texture means plain vertex colours; a texture that could not be prepared skips the mesh
  // instead of drawing it untextured.
  if (texture && !t) return;
  SDL_RenderGeometry(renderer_, t, reinterpret_cast<const SDL_Vertex*>(mesh.vertices.data()),
                     static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

void SdlRenderer::EndFrame() {
  if (!renderer_) return;
  // Must come before Present: SDL does not promise what the back buffer holds afterwards.
  WritePendingCapture();
  Present();
  ReleaseUploads(false);
}

std::shared_ptr<Texture> SdlRenderer::Capture() {
  if (!renderer_) return nullptr;
  const int w = width(), h = height();
  auto frame = Texture::Create(w, h);
  // The clip stays off after a capture; later draws need SetClip again.
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame->MutableTopDown(), w * 4) != 0) {
    Log::Warning("Screen capture failed: {}", SDL_GetError());
    return nullptr;
  }
  // The surface keeps no alpha worth keeping in a screenshot.
  Color32* p = frame->MutableTopDown();
  for (int i = 0; i < w * h; ++i) p[i].a = 255;
  frame->MarkChanged();
  return frame;
}

void SdlRenderer::ReleaseUploads(bool all) {
  for (auto it = uploads_.begin(); it != uploads_.end();) {
    if (all || it->second.texture.expired()) {
      if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
      it = uploads_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
