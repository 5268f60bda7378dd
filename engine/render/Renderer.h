#pragma once
// Where frames are drawn: an SDL window, an off-screen software surface (screenshots without a
// window), or nothing at all (plain headless runs). Chosen at run time; the UI draws through this
// interface only, so layout and hit tests are the same in every backend.
//
// Coordinates given to a renderer are output pixels with the origin at the top-left corner; texture
// coordinates run 0..1 with v = 0 at the top row. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

enum class RenderBackend { Window, Software, Headless };

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual RenderBackend backend() const = 0;
  // Output size in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  // False for the backend that draws nothing (callers may skip building meshes).
  virtual bool draws() const { return true; }

  virtual void BeginFrame(Color clearColor) = 0;
  // Limits drawing to a pixel rectangle (top-left origin); none draws everywhere.
  virtual void SetClip(const std::optional<RectF>& clip) = 0;
  // `texture` may be null for plain coloured triangles.
  virtual void DrawMesh(const Mesh& mesh, const std::shared_ptr<Texture>& texture) = 0;
  virtual void EndFrame() = 0;

  // A readable copy of what was drawn so far this frame (none when nothing is drawn).
  virtual std::shared_ptr<Texture> Capture() = 0;
  // Writes the frame that is being drawn as PNG when it ends (the window's back buffer is only
  // readable before it is shown).
  void CaptureAtFrameEnd(std::string path) { pendingCapture_ = std::move(path); }

 protected:
  void WritePendingCapture();

 private:
  std::optional<std::string> pendingCapture_;
};

// Draws nothing; keeps an output size so layout and hit tests have a screen.
class NullRenderer final : public Renderer {
 public:
  NullRenderer(int width, int height) : width_(width), height_(height) {}
  RenderBackend backend() const override { return RenderBackend::Headless; }
  int width() const override { return width_; }
  int height() const override { return height_; }
  bool draws() const override { return false; }
  void BeginFrame(Color) override {}
  void SetClip(const std::optional<RectF>&) override {}
  void DrawMesh(const Mesh&, const std::shared_ptr<Texture>&) override {}
  void EndFrame() override {}
  std::shared_ptr<Texture> Capture() override { return nullptr; }
  void Resize(int width, int height) {
    width_ = width;
    height_ = height;
  }

 private:
  int width_;
  int height_;
};

}  // namespace engine
