#pragma once
// The two built-in catalogues of systems, `catalogoridotti` (53 reduced systems,
// lines of three to seven numbers) and `catalogosestine` (77 systems in lines of
// six), and their development over the user's numbers.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "systems/guarantee.h"

namespace qv {

// A built-in system: `lines` bet lines of `lineSize` positions each over the
// user's numbers 1..`numbers`. Whenever `drawn` of those numbers are drawn, some
// line holds `hits` of them (2 ambo, 3 terno, 4 quaterna, 5 cinquina).
struct CatalogueSystem {
  int numbers = 0;
  int lines = 0;
  int lineSize = 0;
  int hits = 0;
  int drawn = 0;
  std::string_view caption;  // the text of the system's button
  // The positions line by line, each line `lineSize` characters and a blank: position
  // p is written '1'..'9' for 1..9 and 'A'..'W' for 10..32.
  std::string_view code;

  // Position (1..numbers) `index` of line `line`, both counted from 0, in line order.
  int position(int line, int index) const;
  std::vector<int> line(int line) const;
  PositionMask mask(int line) const;
  std::vector<PositionMask> masks() const;
};

// Reduced system K (1..53), or nullptr for any other K. The guarantee class of the
// reduced-systems window (1 Ambo, 2 Terno, 3 Quaterna) is hits - 1.
const CatalogueSystem* catalogoridotti(int k);
inline constexpr int kRidotti = 53;

// Sestine system K (1..77), or nullptr for any other K. Its class (3 terno,
// 4 quaterna, 5 cinquina) is `hits`; its caption reads "N numeri in L sestine".
const CatalogueSystem* catalogosestine(int k);
inline constexpr int kSestine = 77;

// The sestine system of class `hits` over `count` numbers with the fewest drawn
// numbers, or 0 when the class has no system of that size.
int sestineSystemFor(int hits, int count);

// The development of a system: for each line in catalogue order, the texts of the
// slots at its positions (slots[p-1] for position p), in the line's order, joined
// by one blank. Texts are used as they stand; a position beyond the slots reads "".
std::vector<std::string> developSystem(const CatalogueSystem& system, std::span<const std::string> slots);

}  // namespace qv
