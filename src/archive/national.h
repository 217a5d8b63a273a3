#pragma once
// The national wheel file "ruotanazionale.dat": line k holds national draw k as
// five two-digit numbers at columns 1-2, 4-5, 7-8, 10-11 and 13-14 ("05 17 33 48 90").
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"

namespace qv {

struct NationalFile {
  int count = 0;                     // non-empty lines among the first 20001
  std::vector<NationalDraw> draws;   // draws parsed: all `count` unless `error`
  std::optional<std::string> error;  // the parse ended at a line that does not read
};

// Counts and parses the national file. A file of more than 10000 lines is refused
// (qv::Error); a short line, a field that is not a number or a number above 90
// ends the parse at that line with `error`.
NationalFile parseNationalFile(std::string_view text);

// A national file line: "05 17 33 48 90".
std::string formatNationalLine(const NationalDraw& draw);

}  // namespace qv
