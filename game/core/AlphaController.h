// Fades every image, raw image and text of its object and the object's active descendants together.
// The elements are collected once, on the first ToAlpha; elements added later are not faded.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/BrindleBehaviour.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

class AlphaController : public BrindleBehaviour {
public:
    std::vector<engine::Ref<engine::Image>> images;
    std::vector<engine::Ref<engine::RawImage>> rawImages;
    std::vector<engine::Ref<engine::Text>> texts;
    bool isInitialized = false;

    // Fades to `alpha` over `duration` seconds (at once when 0). Earlier fades are not stopped.
    void ToAlpha(float alpha, float duration);
    void Initialize();

    void VisitRefs(engine::RefVisitor& v) override {
        BrindleBehaviour::VisitRefs(v);
        v(images, rawImages, texts);
    }
};
