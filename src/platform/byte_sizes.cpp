/*
 * Builds the size texts of the program's messages: groupedNumber puts points between thousands,
 * and sizeText prefers whole megabytes, then whole kilobytes, then bytes.
 */
#include "platform/byte_sizes.h"

namespace qv {

std::string groupedNumber(std::int64_t n) {
  const std::string digits = std::to_string(n < 0 ? -n : n);
  std::string out = n < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A point goes before each digit leaving a multiple of three after it: in 160000, i=3 leaves
    // 3, giving "160.000".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return out;
}

std::string sizeText(std::int64_t bytes) {
  constexpr std::int64_t kKB = 1024, kMB = 1024 * kKB;
  // Zero stays "0 byte"; 1536 is no whole kilobyte and gives "1.536 byte".
  if (bytes > 0 && bytes % kMB == 0) return groupedNumber(bytes / kMB) + " MB";
  if (bytes > 0 && bytes % kKB == 0) return groupedNumber(bytes / kKB) + " KB";
  return groupedNumber(bytes) + " byte";
}

std::string oversizeRefusal(std::string_view name, std::int64_t size, std::int64_t limit) {
  return "Attenzione: il file \"" + std::string(name) + "\" è di " + groupedNumber(size) +
         " byte, più di quanto un file di questo tipo possa essere (al massimo " + sizeText(limit) +
         "): non è stato letto.";
}

}  // namespace qv
