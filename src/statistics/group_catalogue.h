#pragma once
// A catalogue of named groups, as the catalogued-group windows offer them: families,
// each with its ordered intervals, each interval a display text and the numbers of its
// group in a fixed slot order (the order every reader of the group keeps). A slot
// holding 0 is an unused slot (the tenth slot of a nine-number group).
#include <span>
#include <string_view>
#include <vector>

namespace qv {

struct CatalogueInterval {
  std::string_view name;   // "1-10": the number in slot 1, a hyphen, the last number
  std::vector<int> numbers;  // in slot order, 0 for an unused slot
};

struct GroupFamily {
  std::string_view name;
  std::vector<CatalogueInterval> intervals;  // in list order
};

using GroupCatalogue = std::span<const GroupFamily>;

// The family of that exact name, or none.
const GroupFamily* findFamily(GroupCatalogue catalogue, std::string_view family);
// The interval of that exact text within the family of that exact name, or none: the
// same text names different groups in different families.
const CatalogueInterval* findInterval(GroupCatalogue catalogue, std::string_view family, std::string_view interval);
// The numbers of the used slots, in slot order.
std::vector<int> usedSlots(const CatalogueInterval& interval);

// catalogogruppi: the twelve families of nine- and ten-number groups.
GroupCatalogue catalogogruppi();

}  // namespace qv
