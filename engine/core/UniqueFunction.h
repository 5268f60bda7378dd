#pragma once
// A move-only void() callable: holds work that owns what it captures (a coroutine handle, a promise)
// so exactly one owner runs it or, if it is dropped unrun, releases what it holds.
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class UniqueFunction {
 public:
  UniqueFunction() = default;
  template <typename F>
    requires(!std::is_same_v<std::decay_t<F>, UniqueFunction> && std::is_invocable_v<std::decay_t<F>&>)
  UniqueFunction(F&& f) : impl_(std::make_unique<Impl<std::decay_t<F>>>(std::forward<F>(f))) {}

  UniqueFunction(UniqueFunction&&) noexcept = default;
  UniqueFunction& operator=(UniqueFunction&&) noexcept = default;

  explicit operator bool() const { return impl_ != nullptr; }
  void operator()() { impl_->Call(); }

 private:
  struct Base {
    virtual ~Base() = default;
    virtual void Call() = 0;
  };
  template <typename F>
  struct Impl final : Base {
    template <typename G>
    explicit Impl(G&& g) : f(std::forward<G>(g)) {}
    void Call() override { f(); }
    F f;
  };
  std::unique_ptr<Base> impl_;
};

}  // namespace engine
