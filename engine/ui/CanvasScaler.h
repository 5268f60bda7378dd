#pragma once
// Scales a canvas to the screen. With the default settings the portrait reference canvas of
// 1080x1920 units always fits the screen whole (Expand), and the canvas grows in the other direction
// when the screen is wider or taller than 9:16.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  static constexpr Vector2 kReferenceResolution{1080.f, 1920.f};

  ScaleMode uiScaleMode() const { return mode_; }
  void SetUiScaleMode(ScaleMode m) { mode_ = m; }
  Vector2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r) { reference_ = r; }
  ScreenMatchMode screenMatchMode() const { return match_; }
  void SetScreenMatchMode(ScreenMatchMode m) { match_ = m; }
  // 0: match the width, 1: match the height (MatchWidthOrHeight only).
  float matchWidthOrHeight() const { return matchValue_; }
  void SetMatchWidthOrHeight(float v) { matchValue_ = v; }
  // The scale of ConstantPixelSize.
  float scaleFactor() const { return constantScale_; }
  void SetScaleFactor(float v) { constantScale_ = v; }

  // Output pixels per canvas unit for a screen of that size.
  float ScaleFor(float screenWidth, float screenHeight) const;
  // The same with the default settings (what a canvas without a scaler and the camera use).
  static float DefaultScaleFor(float screenWidth, float screenHeight);

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_ = kReferenceResolution;
  ScreenMatchMode match_ = ScreenMatchMode::Expand;
  float matchValue_ = 0.f;
  float constantScale_ = 1.f;
};

}  // namespace engine
