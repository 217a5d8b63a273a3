#pragma once
// The national wheel file "ruotanazionale.dat": line k holds national draw k as
// five two-digit numbers at columns 1-2, 4-5, 7-8, 10-11 and 13-14 ("05 17 33 48 90").
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"

namespace qv {

inline constexpr const char* kNationalFileName = "ruotanazionale.dat";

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

// The five number texts typed for a national draw, each one or two digits: the
// draw they make (it passes qv::wheelFault: five different numbers 1..90, or five
// zeros for a draw that was not held), or the message that refuses them.
struct NationalEntry {
  std::optional<NationalDraw> draw;
  std::string error;
};
NationalEntry readNationalEntry(const std::array<std::string, 5>& texts);

// The number of lines of a national file that may be installed: every line a draw
// that passes qv::wheelFault, in the file's layout ("05 17 33 48 90", lines ended
// by CR LF or LF, the last line end optional), at most 10000 lines. nullopt for
// anything else.
std::optional<int> validNationalLineCount(std::string_view text);

// The national file holding `draws`, one line each, every line ended by CR LF.
std::string nationalFileText(const std::vector<NationalDraw>& draws);

// The main draw to show as the last national draw: the draw of the national
// file's last line, or the archive's last draw when the file reaches past it;
// nullopt when there is no national draw.
std::optional<int> lastNationalDraw(int mainDraws, int nationalLines);

}  // namespace qv
