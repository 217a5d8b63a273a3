/*
 * Pure computations for the Memorandum window and its dialogs: nothing here touches a widget or
 * the shared state, so callers pass in the slot texts, the selection and the count.
 */
#include "collectors/memorandum.h"

#include <algorithm>

#include "shared/random_numbers.h"

namespace qv {

std::array<int, kMemoSlots> randomMemoNumbers(std::mt19937& rng) {
  const std::vector<int> numbers = distinctRandomNumbers(kMemoSlots, rng);
  std::array<int, kMemoSlots> drawn;
  std::copy(numbers.begin(), numbers.end(), drawn.begin());
  return drawn;
}

std::vector<int> duplicateSlots(const std::array<std::string, kMemoSlots>& texts) {
  std::vector<int> slots;
  // Each text is compared only with lower slots, so the first copy stays and each later copy is
  // reported once, 1-based: texts "5", "7", "5", "5" give slots 3 and 4.
  for (int k = 1; k < kMemoSlots; ++k)
    if (!texts[k].empty() && std::find(texts.begin(), texts.begin() + k, texts[k]) != texts.begin() + k)
      slots.push_back(k + 1);
  return slots;
}

ExportButtons exportButtons(int count) { return {count >= 4, count >= 5, count >= 7 && count <= 10, count >= 8}; }

bool guaranteeOffered(Guarantee guarantee, int count) {
  switch (guarantee) {
    case kTerno: return count >= 10;
    case kQuaterna: return count >= 9 && count <= 21;
    case kCinquina: return count >= 8 && count <= 14;
  }
  return false;
}

int sestineSystemButton(Guarantee guarantee, int count) {
  if (!guaranteeOffered(guarantee, count) || count > kMemoSlots) return 0;
  switch (guarantee) {
    // Terno counts 10..27 map to 1..18 and 28..32 to 40..44; quaterna 9..15 gives 45..51, 16 gives
    // 57 and 17..21 give 62..66; cinquina 8..13 gives 67..72 and 14 gives 77.
    case kTerno: return count <= 27 ? count - 9 : count + 12;       // b1..b18, then b40..b44
    case kQuaterna:
      if (count <= 15) return count + 36;                            // b45..b51
      return count == 16 ? 57 : count + 45;                          // b57, then b62..b66
    case kCinquina: return count <= 13 ? count + 59 : 77;          // b67..b72, then b77
  }
  return 0;
}

CrosswordFill crosswordFill(std::string_view sizeText, const SelectionEntries& entries, int count) {
  CrosswordFill fill;
  if (sizeText == "4" || sizeText == "5" || sizeText == "6") fill.size = sizeText[0] - '0';
  if (fill.size == 0) return fill;
  const int s = fill.size;
  int cell = 0;
  for (const int number : entries) {
    if (number == 0) continue;
    // Zero entries are skipped wherever they sit, so the cells fill without gaps; once the square
    // is full, each further number only counts as left out.
    if (cell == s * s) {
      ++fill.leftOut;
      continue;
    }
    fill.cells[cell / s][cell % s] = number;
    ++cell;
  }
  const int lastRow = s == 5 ? 5 : 4;
  // Count divided by the size, rounded up, then clamped: size 6 with 10 numbers ticks row 2 and
  // with 32 numbers row 4; only size 5 can reach row 5.
  fill.tickedRow = std::clamp((count + s - 1) / s, 1, lastRow);
  return fill;
}

}  // namespace qv
