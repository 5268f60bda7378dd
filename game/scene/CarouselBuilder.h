#pragma once
// A snapping carousel of picture cards with a row of page dots under it: each page is a rounded
// card with a picture cut from a location background, a title and a line below it.
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"

class HorizontalScrollSnapExt;

class CarouselBuilder {
 public:
  struct Page {
    std::string title;
    std::string subtitle;
    std::string picture;  // a built-in texture ("Backgrounds/11")
    engine::Color accent;
  };

  // The carousel fills the parent's width, `height` tall, its top `top` below the parent's top;
  // the dots sit under it.
  static HorizontalScrollSnapExt* Build(engine::GameObject& parent, float top, float height,
                                        const std::vector<Page>& pages);
  // One page card, for adding pages later.
  static engine::GameObject* BuildPage(const Page& page);
};
