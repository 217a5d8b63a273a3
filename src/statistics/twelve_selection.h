#pragma once
// The selection of the twelve-number window: a mode in which a click on a number box
// picks its number for export or gives it back. One model holds the mode, the box
// states and the store, so what the boxes show and what the exports carry agree.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "shared/selection.h"

namespace qv {

class TwelveSelection {
 public:
  static constexpr int kBoxes = 12;

  bool active() const { return active_; }
  // Starts or ends the mode; either way nothing is selected.
  void setActive(bool on);
  // A click on box 0..11 holding `text`: outside the mode nothing happens; in it
  // the box's number is selected, or given back when the box is selected. A box
  // that holds no whole number 1..90, or a number already selected, is refused.
  // Returns the refusal to show; empty when the click was taken.
  std::string click(int box, std::string_view text);

  bool selected(int box) const { return boxNumbers_[box] != 0; }
  int count() const { return count_; }
  // sceltidodici: entry k holds a selected number or 0 (free).
  const std::array<int, kBoxes>& entries() const { return entries_; }
  std::vector<int> numbers() const { return selectionInOrder(entries_); }
  // "Esporta N Numeri"
  std::string countLine() const { return "Esporta " + std::to_string(count_) + " Numeri"; }

  // The export buttons that the count enables.
  bool reducedExport() const { return count_ >= 5; }
  bool buildYourOwnExport() const { return count_ >= 7 && count_ <= 10; }
  bool memorandumExport() const { return count_ >= 1; }

 private:
  bool active_ = false;
  int count_ = 0;
  std::array<int, kBoxes> entries_{};
  std::array<int, kBoxes> boxNumbers_{};  // the number each box selected; 0 = not selected
};

}  // namespace qv
