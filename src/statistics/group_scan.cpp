/*
 * Holds the out-of-line parts of the group scan: a set's values, a group's layers, the frequencies
 * at the end of a tally and the scan without callbacks.
 */
#include "statistics/group_scan.h"

#include <map>

namespace qv {

std::vector<int> CellSet::values() const {
  std::vector<int> out;
  for (int v = 0; v <= kNumbers; ++v)
    if (contains(v)) out.push_back(v);
  return out;
}

Group::Group(std::span<const int> slots) {
  std::map<int, int> held;  // value -> slots holding it
  for (const int n : slots)
    if (n >= 0 && n <= kNumbers) ++held[n];
  for (const auto& [value, times] : held) {
    // Slots 5, 5, 7 give layer 0 {5, 7} and layer 1 {5}, so a wheel holding 5 scores two hits.
    if (layers_.size() < static_cast<size_t>(times)) layers_.resize(times);
    for (int j = 0; j < times; ++j) layers_[j].insert(value);
  }
}

GroupResult GroupTally::finish(Span span) && {
  const int length = spanLength(span);
  for (ClassFigures& c : result_)
    if (c.exact != 0) c.frequency = length / c.exact;
  return std::move(result_);
}

GroupResult contagruppo(const Archive& archive, const Group& group, const GroupScope& scope) {
  return contagruppo(archive, group, scope, [](int, bool) {}, [](int, int, int) {});
}

}  // namespace qv
