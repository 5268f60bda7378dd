#pragma once
// The layout system's roles. A layout element reports sizes (min / preferred / flexible, -1 for
// "no opinion"); a controller sets the sizes and positions of rectangles; a group controls its
// children, a self controller its own rectangle. An ignorer takes a child out of its parent's layout.
namespace engine {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return 0.f; }
  virtual float preferredWidth() const { return 0.f; }
  virtual float flexibleWidth() const { return -1.f; }
  virtual float minHeight() const { return 0.f; }
  virtual float preferredHeight() const { return 0.f; }
  virtual float flexibleHeight() const { return -1.f; }
  virtual int layoutPriority() const { return 0; }
};

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};
class ILayoutSelfController : public ILayoutController {};

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
