#pragma once
// What a paging carousel answers to: change page, switch the glide on or off, the current page,
// and the start of a page change.
namespace engine {

class IScrollSnap {
 public:
  virtual ~IScrollSnap() = default;
  virtual void ChangePage(int page) = 0;
  virtual void SetLerp(bool value) = 0;
  virtual int CurrentPage() = 0;
  virtual void StartScreenChange() = 0;
};

}  // namespace engine
