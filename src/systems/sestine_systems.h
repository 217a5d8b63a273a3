#pragma once
// "Sistemi in Sestine": the computations behind the window of the 77 built-in systems
// in lines of six. The user's numbers stand in 32 slots; the systems sit on three pages
// by the class they guarantee (terno, quaterna, cinquina), each page with its default
// stakes; the print lays out the developed system. The slots, the development, the
// costs and the hand-overs are those of the reduced systems (`reduced_systems.h`).
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "systems/build_your_own.h"
#include "systems/catalogue.h"

namespace qv {

inline constexpr int kSestineSlots = 32;
// The texts of the slots e1 .. e32.
using SestineSlotTexts = std::array<std::string, kSestineSlots>;

// A page of systems: the class it guarantees and what choosing a system on it sets.
struct SestinePage {
  std::string_view caption;     // "Garanzia Terno", the tab's caption
  std::string_view classWord;   // "Terno", the class "nel caso esca"
  std::string_view badge;       // the guarantee picture shown: "garterno" ..
  StakeTexts stakes;            // the default stakes of one slip, 1,00 euro in all
};
inline constexpr int kSestinePages = 3;
const SestinePage& sestinePage(int page);  // 0 terno, 1 quaterna, 2 cinquina
// The page of system K: 0 for 1..44, 1 for 45..66, 2 for 67..77.
int sestinePageOf(int k);

// A group of buttons under one title, in one column of its page.
struct SestineGroup {
  int first, last;  // the systems of the group, top to bottom
  int page, column;
  std::string_view title;  // "Garanzia Terno con 3 Numeri Estratti" ..
};
std::span<const SestineGroup> sestineGroups();

// --- The print ------------------------------------------------------------------------------

struct SestineReport {
  std::string title;      // the chosen system's caption
  std::string pageTitle;  // the caption of the page shown
  std::string slipCost;   // as the cost labels read
  std::string totalCost;
  StakeTexts stakes;      // as the stake boxes read
  int count = 0;          // the count of numbers of the system
  SestineSlotTexts slotTexts;
  std::vector<std::string> lines;
};
std::vector<std::string> sestineReportLines(const SestineReport& report);

}  // namespace qv
