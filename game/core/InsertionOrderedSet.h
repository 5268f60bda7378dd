#pragma once
// A hash set that keeps its elements in the order of first insertion (adding a present element
// changes nothing). Elements are never removed one by one.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <unordered_set>
#include <vector>

template <class T, class Hash = std::hash<T>>
class InsertionOrderedSet {
 public:
  using const_iterator = typename std::vector<T>::const_iterator;

  InsertionOrderedSet() = default;
  InsertionOrderedSet(std::initializer_list<T> elements) {
    for (const auto& e : elements) Add(e);
  }

  // True when the element was new.
  bool Add(const T& element) {
    if (!members_.insert(element).second) return false;
    order_.push_back(element);
    return true;
  }
  bool Contains(const T& element) const { return members_.contains(element); }

  std::size_t size() const { return order_.size(); }
  bool empty() const { return order_.empty(); }
  void clear() {
    order_.clear();
    members_.clear();
  }
  const_iterator begin() const { return order_.begin(); }
  const_iterator end() const { return order_.end(); }
  const std::vector<T>& Elements() const { return order_; }

  friend bool operator==(const InsertionOrderedSet& a, const InsertionOrderedSet& b) { return a.order_ == b.order_; }

 private:
  std::vector<T> order_;
  std::unordered_set<T, Hash> members_;
};
