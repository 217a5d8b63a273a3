#pragma once
// The national wheel file "ruotanazionale.dat": line k holds national draw k as
// five two-digit numbers at columns 1-2, 4-5, 7-8, 10-11 and 13-14 ("05 17 33 48 90").
#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "archive/archive.h"
#include "archive/stored_files.h"

namespace qv {

inline constexpr const char* kNationalFileName = "ruotanazionale.dat";
inline constexpr const char* kNationalGeneration = "ruotanazionale2.dat";  // the file before the last change
inline constexpr const char* kNationalDownload = "ruotanazionale3.dat";    // the update's download
// The largest national file the archive can take: its 10000 lines of 14 characters and
// CR LF are 160,000 bytes, the rest is room for the blanks and empty lines an editor may add.
inline constexpr std::size_t kMaxNationalBytes = 1024 * 1024;

struct NationalFile {
  int count = 0;                     // non-empty lines among the first 20001
  std::vector<NationalDraw> draws;   // draws parsed: all `count` unless `error`
  std::optional<std::string> error;  // the parse ended at a line that does not read
};

// Counts and parses the national file. A file of more than 10000 lines, or of more than
// kMaxNationalBytes, is refused (qv::Error); no line past the 20001st is looked at. A short
// line, a field that is not a number or a number above 90 ends the parse at that line
// with `error`.
NationalFile parseNationalFile(std::string_view text);

// A line of the national file as the load reads it: five numbers 0..90 at their
// columns; nullopt for a line the load stops at.
std::optional<NationalDraw> readNationalLine(std::string_view line);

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
// anything else, found within its first 10001 lines.
std::optional<int> validNationalLineCount(std::string_view text);

// The draws a national file holds, by national draw number: every line (counted from
// 1) whose first 14 characters read as a draw in the file's layout, each number 0..90.
// A line that does not read holds nothing; the lines after it still hold theirs. A text
// of more than kMaxNationalBytes is refused (qv::Error).
std::map<int, NationalDraw> heldNationalDraws(std::string_view text);

// A change of the national file, planned from the files' contents before it is made:
// the new "ruotanazionale.dat" and, when it is replaced, the new generation
// "ruotanazionale2.dat". The file before the change becomes the generation when it
// holds every draw the generation holds, each equal but for at most one (the draw an
// edit changed), so the generation never gives way to a shorter or another history.
// Each planner throws qv::ArchiveDisagreement while the file disagrees with its
// generation (qv::nationalFault). Nothing is written when `refusal` is set.
struct NationalChange {
  std::string refusal;                    // for the user, "Attenzione: ..."
  std::string file;                       // the new ruotanazionale.dat
  std::optional<std::string> generation;  // the new ruotanazionale2.dat; nullopt: it stays as it is
};
// The files a change puts in place.
FileWrites nationalWrites(const NationalChange& change);

// The national file with `draw` appended as its next national draw (a missing file
// holds none). A file that holds 10000 draws is refused.
NationalChange planNationalAdd(const StoredNational& files, const NationalDraw& draw);
// The national file with national draw `number`, which the window showed as `shown`,
// replaced by `draw`; a number that the file does not hold is refused, and so is a draw
// the file holds with other numbers now (another copy of the program changed it since).
NationalChange planNationalEdit(const StoredNational& files, int number, const NationalDraw& shown,
                                const NationalDraw& draw);
// The downloaded national file in place of the file (nullopt when there is none). It is
// installed only when every line of it passes the check of a typed national draw
// (validNationalLineCount), it has more lines than the file, and every draw the file
// holds stands in it unchanged at its number; else `refusal` says which of these
// failed, naming the first national draw that differs.
NationalChange planNationalUpdate(const StoredNational& files, std::string_view download);

// The national file holding `draws`, one line each, every line ended by CR LF.
std::string nationalFileText(const std::vector<NationalDraw>& draws);

// The main draw to show as the last national draw: the draw of the national
// file's last line, or the archive's last draw when the file reaches past it;
// nullopt when there is no national draw.
std::optional<int> lastNationalDraw(int mainDraws, int nationalLines);

}  // namespace qv
