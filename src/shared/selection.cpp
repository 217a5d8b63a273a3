/*
 * Works on a fixed span of entries where 0 marks a free slot, and derives from it the ordered
 * selection, the ten slots of the build-your-own system and a reduced-system button.
 */
#include "shared/selection.h"

#include <algorithm>
#include <iterator>

namespace qv {

SelectOutcome addToSelection(std::span<int> entries, int count, int number) {
  // `count` is the caller's tally of taken entries; once it reaches the span's size nothing is
  // searched.
  if (count >= static_cast<int>(entries.size())) return SelectOutcome::Full;
  if (std::find(entries.begin(), entries.end(), number) != entries.end()) return SelectOutcome::AlreadyPresent;
  *std::find(entries.begin(), entries.end(), 0) = number;
  return SelectOutcome::Added;
}

bool removeFromSelection(std::span<int> entries, int number) {
  // 0 is the free marker, so it is never removed.
  if (number == 0) return false;
  const auto it = std::find(entries.begin(), entries.end(), number);
  if (it == entries.end()) return false;
  *it = 0;
  return true;
}

std::vector<int> selectionInOrder(std::span<const int> entries) {
  std::vector<int> numbers;
  std::copy_if(entries.begin(), entries.end(), std::back_inserter(numbers), [](int n) { return n != 0; });
  return numbers;
}

std::array<int, 10> buildYourOwnSlots(std::span<const int> entries) {
  std::array<int, 10> slots{};
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i < slots.size()) {
      slots[i] = entries[i];
      continue;
    }
    // E.g. with the third slot holding 0, an 11th entry of 7 fills it; later numbers are dropped
    // once no slot is 0.
    if (entries[i] == 0) continue;
    const auto free = std::find(slots.begin(), slots.end(), 0);
    if (free != slots.end()) *free = entries[i];
  }
  return slots;
}

int reducedSystemButton(int count) {
  static constexpr std::array<int, 17> kButtons = {50, 51, 1, 2, 4, 52, 12, 14, 16, 21, 26, 30, 33, 36, 41, 45, 48};
  // Counts 5 to 21 index the table from its first entry; any other count gives 0.
  return count >= 5 && count <= 21 ? kButtons[count - 5] : 0;
}

}  // namespace qv
