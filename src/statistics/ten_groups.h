#pragma once
// The rules of the window of nine- and ten-number groups: its scan scope, the time
// estimates and questions of its two batches, and its printed report.
#include <optional>
#include <string>
#include <vector>

#include "statistics/group_scan.h"

namespace qv {

// The scope of the window's scan: on one wheel and on all wheels the delays grow only
// in the draws whose first Bari extract is not 0.
constexpr GroupScope tenGroupScope(int wheel, Span span) { return {wheel, span, true}; }

// "Vai": an estimate of (span div 1000) × 8 seconds; asked on all wheels alone, above
// 10 seconds. The question, or none.
std::optional<std::string> familyRankingQuestion(int spanDraws, bool allWheels);

// "Il Migliore": an estimate of span div 100 seconds, ten times that on all wheels;
// asked above 30 seconds. The question, or none.
std::optional<std::string> bestIntervalsQuestion(int spanDraws, bool allWheels);

// What a scan started by the user reports: the selection it ran on and its figures.
struct TenGroupScan {
  std::string family, interval;
  std::vector<std::string> numbers;  // the shown numbers, in slot order
  std::string start, end, wheel;     // the span and wheel texts as resolved
  GroupResult figures;
};

// The 22 lines of the printed report of a scan; `site` ends the footer.
std::vector<std::string> tenGroupReport(const TenGroupScan& scan, const std::string& site);

}  // namespace qv
