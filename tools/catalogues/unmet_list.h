#pragma once
// The sets that no line meets yet, by key: each knows its place in the list, so a set
// is put in, taken out or picked at random at once.
#include <cstddef>
#include <vector>

namespace qvgen {

class UnmetList {
 public:
  void reset(size_t keys) {
    place_.assign(keys, -1);
    list_.clear();
  }
  void add(int key) {
    place_[static_cast<size_t>(key)] = static_cast<int>(list_.size());
    list_.push_back(key);
  }
  void remove(int key) {
    const int last = list_.back();
    const int place = place_[static_cast<size_t>(key)];
    list_[static_cast<size_t>(place)] = last;
    place_[static_cast<size_t>(last)] = place;
    list_.pop_back();
    place_[static_cast<size_t>(key)] = -1;
  }
  bool empty() const { return list_.empty(); }
  size_t size() const { return list_.size(); }
  int operator[](size_t i) const { return list_[i]; }
  const std::vector<int>& keys() const { return list_; }

 private:
  std::vector<int> list_;
  std::vector<int> place_;
};

}  // namespace qvgen
