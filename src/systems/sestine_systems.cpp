/*
 * Holds the fixed tables behind the sestine window. There are three pages, each with its caption,
 * class word, picture and default stakes, and nine groups that share out systems 1 to 77 among
 * those pages and their columns. The print of a developed system is built here too.
 */
#include "systems/sestine_systems.h"

#include <algorithm>

#include "systems/reduced_systems.h"
#include "shared/web.h"

namespace qv {
namespace {

// On each page the four stakes add up to one slip of 1,00: 0,8+0,2, then 0,6+0,3+0,1, then
// 0,5+0,2+0,2+0,1.
const std::array<SestinePage, kSestinePages> kPages = {{
    {"Garanzia Terno", "Terno", "garterno", {"0,8", "0,2", "0", "0"}},
    {"Garanzia Quaterna", "Quaterna", "garquaterna", {"0,6", "0,3", "0,1", "0"}},
    {"Garanzia Cinquina", "Cinquina", "garcinquina", {"0,5", "0,2", "0,2", "0,1"}},
}};

constexpr std::array<SestineGroup, 9> kGroups = {{
    {1, 18, 0, 0, "Garanzia Terno con 3 Numeri Estratti"},
    {19, 23, 0, 1, "Garanzia Terno con 4 Numeri Estratti"},
    {24, 31, 0, 1, "Garanzia Terno con 5 Numeri Estratti"},
    {32, 44, 0, 2, "Garanzia Terno con 6 Numeri Estratti"},
    {45, 51, 1, 0, "Garanzia Quaterna con 4 Numeri Estratti"},
    {52, 57, 1, 1, "Garanzia Quaterna con 5 Numeri Estratti"},
    {58, 66, 1, 2, "Garanzia Quaterna con 6 Numeri Estratti"},
    {67, 72, 2, 0, "Garanzia Cinquina con 5 Numeri Estratti"},
    {73, 77, 2, 1, "Garanzia Cinquina  con 6 Numeri Estratti"},
}};

}  // namespace

// A page out of range is clamped: -1 gives the terno page and 5 gives the cinquina page.
const SestinePage& sestinePage(int page) { return kPages[static_cast<size_t>(std::clamp(page, 0, 2))]; }

// There is no range check here: 0 or less falls on page 0, and anything above 77 falls on page 2.
int sestinePageOf(int k) { return k <= 44 ? 0 : k <= 66 ? 1 : 2; }

std::span<const SestineGroup> sestineGroups() { return kGroups; }

std::vector<std::string> sestineReportLines(const SestineReport& report) {
  const std::string rule(180, '-');
  std::vector<std::string> out = {
      rule,
      std::string(46, ' ') + "Sistema " + report.title + "   -    " + report.pageTitle + "  ~  by " +
          web::kProductAddress,
      rule,
      "Sistema: " + report.title,
      "",
      report.pageTitle,
      "",
  };
  // The heading above belongs to the sestine window alone; the costs, stakes, slots and lines
  // below are laid out by the body it shares with the reduced systems.
  appendSystemReportBody(out, {report.slipCost, report.totalCost, report.stakes, report.count, report.slotTexts,
                               report.lines, "Sistemi in Sestine"});
  return out;
}

}  // namespace qv
