/*
 * Builds the line sets of the reduced systems and the sestine systems from their catalogue tables,
 * each with a note on how it was made and the seconds it took. Captions and parameter rows become
 * Entry values. Builder then builds each system in one of four ways: it parses a set given in
 * full, calls a named construction, combines other sestine systems, or reads a design file from
 * folder_, throwing MissingDesign when that file is absent. Builder::sestina keeps each result in
 * sestine_, so the systems that reuse other systems through sums, replacements and coverings build
 * each of those parts once.
 */
#include "catalogues.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <fstream>
#include <sstream>

namespace qvgen {
namespace {

// Captions of the reduced systems, with the size of their lines (system 3 keeps
// lines of four under its caption).
struct RidottoRow {
  // Full caption text, which parseCaption splits into the number count, line count, class and
  // drawn count.
  const char* caption;
  // Positions per line; written out because the caption's line word does not always give it, as
  // system 3 shows.
  int lineSize;
};
// Row k-1 describes reduced system k, so ridotto(k) reaches its row with index k-1.
const RidottoRow kRidotti[53] = {
    {"7 numeri in 7 terzine - garanzia Ambo con due estratti", 3},
    {"8 numeri in 11 terzine - garanzia Ambo con due estratti", 3},
    {"8 numeri in 14 terzine - garanzia Terno con tre estratti", 4},
    {"9 numeri in 12 terzine - garanzia Ambo con due estratti", 3},
    {"10 numeri in 18 terzine - garanzia Ambo con due estratti", 3},
    {"10 numeri in 10 terzine - garanzia Ambo con tre estratti", 3},
    {"10 numeri in 9 quartine - garanzia Ambo con due estratti", 4},
    {"10 numeri in 3 quartine - garanzia Ambo con quattro estratti", 4},
    {"10 numeri in 30 quartine - garanzia Terno con tre estratti", 4},
    {"10 numeri in 10 sestine - garanzia Terno con tre estratti", 6},
    {"10 numeri in 20 sestine - garanzia Quaterna con quattro estratti", 6},
    {"11 numeri in 13 terzine - garanzia Ambo con tre estratti", 3},
    {"11 numeri in 6 quartine - garanzia Ambo con quattro estratti", 4},
    {"12 numeri in 17 terzine - garanzia Ambo con tre estratti", 3},
    {"12 numeri in 24 sestine - garanzia Terno con tre estratti", 6},
    {"13 numeri in 26 terzine - garanzia Ambo con due estratti", 3},
    {"13 numeri in 22 terzine - garanzia Ambo con tre estratti", 3},
    {"13 numeri in 10 cinquine - garanzia Ambo con due estratti", 5},
    {"13 numeri in 13 quartine - garanzia Ambo con due estratti", 4},
    {"13 numeri in 42 cinquine - garanzia Terno con tre estratti", 5},
    {"14 numeri in 33 terzine - garanzia Ambo con due estratti", 3},
    {"14 numeri in 28 terzine - garanzia Ambo con tre estratti", 3},
    {"14 numeri in 18 quartine - garanzia Ambo con due estratti", 4},
    {"14 numeri in 8 quartine - garanzia Ambo con quattro estratti", 4},
    {"14 numeri in 9 sestine - garanzia Ambo con due estratti", 6},
    {"15 numeri in 35 terzine - garanzia Ambo con due estratti", 3},
    {"15 numeri in 21 quartine - garanzia Ambo con due estratti", 4},
    {"15 numeri in 13 quartine - garanzia Ambo con quattro estratti", 4},
    {"15 numeri in 15 settine - garanzia Terno con tre estratti", 7},
    {"16 numeri in 43 terzine - garanzia Ambo con due estratti", 3},
    {"16 numeri in 20 quartine - garanzia Ambo con due estratti", 4},
    {"16 numeri in 17 cinquine - garanzia Ambo con due estratti", 5},
    {"17 numeri in 46 terzine - garanzia Ambo con due estratti", 3},
    {"17 numeri in 26 quartine - garanzia Ambo con due estratti", 4},
    {"17 numeri in 17 cinquine - garanzia Ambo con due estratti", 5},
    {"18 numeri in 54 terzine - garanzia Ambo con due estratti", 3},
    {"18 numeri in 38 terzine - garanzia Ambo con tre estratti", 3},
    {"18 numeri in 24 quartine - garanzia Ambo con tre estratti", 4},
    {"18 numeri in 12 sestine - garanzia Ambo con due estratti", 6},
    {"18 numeri in 49 sestine - garanzia Terno con tre estratti", 6},
    {"19 numeri in 57 terzine - garanzia Ambo con due estratti", 3},
    {"19 numeri in 33 quartine - garanzia Ambo con due estratti", 4},
    {"19 numeri in 21 cinquine - garanzia Ambo con due estratti", 5},
    {"19 numeri in 63 sestine - garanzia Terno con tre estratti", 6},
    {"20 numeri in 67 terzine - garanzia Ambo con due estratti", 3},
    {"20 numeri in 34 terzine - garanzia Ambo con tre estratti", 3},
    {"20 numeri in 24 quartine - garanzia Ambo con quattro estratti", 4},
    {"21 numeri in 21 cinquine - garanzia Ambo con due estratti", 5},
    {"5 numeri in 4 terzine - garanzia Ambo con due estratti", 3},
    {"6 numeri in 6 terzine - garanzia Ambo con due estratti", 3},
    {"10 numeri in 17 terzine - garanzia Ambo con due estratti", 3},
    {"8 numeri in 14 quartine - garanzia Terno con tre estratti", 4},
    {"9 numeri in 25 quartine - garanzia Terno con tre estratti", 4},
};

// N, L, class and drawn count of the sestine systems.
const int kSestine[77][4] = {
    {10, 10, 3, 3}, {11, 11, 3, 3}, {12, 15, 3, 3}, {13, 21, 3, 3}, {14, 25, 3, 3}, {15, 31, 3, 3},
    {16, 38, 3, 3}, {17, 44, 3, 3}, {18, 48, 3, 3}, {19, 63, 3, 3}, {20, 72, 3, 3}, {21, 77, 3, 3},
    {22, 77, 3, 3}, {23, 104, 3, 3}, {24, 116, 3, 3}, {25, 130, 3, 3}, {26, 130, 3, 3}, {27, 167, 3, 3},
    {14, 11, 3, 4}, {15, 14, 3, 4}, {16, 16, 3, 4}, {17, 20, 3, 4}, {18, 25, 3, 4}, {17, 11, 3, 5},
    {18, 12, 3, 5}, {19, 15, 3, 5}, {20, 18, 3, 5}, {21, 21, 3, 5}, {22, 22, 3, 5}, {23, 26, 3, 5},
    {24, 30, 3, 5}, {20, 10, 3, 6}, {21, 13, 3, 6}, {22, 15, 3, 6}, {23, 17, 3, 6}, {24, 20, 3, 6},
    {25, 22, 3, 6}, {26, 25, 3, 6}, {27, 27, 3, 6}, {28, 31, 3, 6}, {29, 35, 3, 6}, {30, 40, 3, 6},
    {31, 45, 3, 6}, {32, 50, 3, 6}, {9, 12, 4, 4}, {10, 20, 4, 4}, {11, 32, 4, 4}, {12, 41, 4, 4},
    {13, 66, 4, 4}, {14, 80, 4, 4}, {15, 118, 4, 4}, {11, 10, 4, 5}, {12, 14, 4, 5}, {13, 21, 4, 5},
    {14, 31, 4, 5}, {15, 41, 4, 5}, {16, 54, 4, 5}, {13, 10, 4, 6}, {14, 14, 4, 6}, {15, 19, 4, 6},
    {16, 25, 4, 6}, {17, 34, 4, 6}, {18, 42, 4, 6}, {19, 54, 4, 6}, {20, 66, 4, 6}, {21, 80, 4, 6},
    {8, 12, 5, 5}, {9, 30, 5, 5}, {10, 50, 5, 5}, {11, 100, 5, 5}, {12, 132, 5, 5}, {13, 245, 5, 5},
    {10, 14, 5, 6}, {11, 22, 5, 6}, {12, 38, 5, 6}, {13, 61, 5, 6}, {14, 98, 5, 6},
};

// The systems given in full, lines in catalogue order.
const std::map<int, const char*> kGivenRidotti = {
    {49, "1 2 3; 1 4 5; 2 3 4; 2 3 5"},
    {50, "2 3 5; 3 4 6; 1 4 5; 2 5 6; 1 3 6; 1 2 4"},
    {1, "1 2 3; 1 4 5; 1 6 7; 2 4 6; 2 5 7; 3 4 7; 3 5 6"},
    {52, "1 2 3 4; 1 2 5 6; 1 2 7 8; 1 3 5 7; 1 3 6 8; 1 4 5 8; 1 4 6 7; 2 3 5 8; 2 3 6 7; 2 4 5 7; 2 4 6 8; "
         "3 4 5 6; 3 4 7 8; 5 6 7 8"},
    {8, "1 2 3 4; 1 5 6 7; 1 8 9 10"},
    {18, "1 2 3 4 5; 1 10 11 12 13; 2 3 8 9 11; 5 6 7 12 13; 1 6 7 8 9; 2 3 4 12 13; 4 5 6 7 11; 1 8 9 12 13; "
         "2 3 6 7 10; 4 5 8 9 10"},
    {38, "1 2 3 4; 1 5 6 7; 1 8 9 10; 1 11 12 13; 1 14 15 16; 2 5 8 11; 2 6 9 12; 2 7 10 13; 2 14 17 18; "
         "3 5 9 13; 3 6 8 14; 3 7 11 15; 3 10 12 16; 4 5 10 14; 4 6 11 16; 4 7 8 12; 4 9 15 17; 5 12 15 18; "
         "7 9 16 18; 8 13 16 17; 4 13 18 1; 6 10 15 2; 9 11 14 3; 10 11 17 4"},
    {39, "1 2 3 4 5 6; 1 2 7 8 13 14; 1 2 9 10 17 18; 1 2 11 12 15 16; 3 4 7 8 17 18; 3 4 9 10 15 16; "
         "3 4 11 12 13 14; 5 6 7 8 15 16; 5 6 9 10 13 14; 5 6 11 12 17 18; 7 8 9 10 11 12; 13 14 15 16 17 18"},
    {29, "3 6 9 10 11 12 13; 4 5 6 7 9 10 15; 1 2 6 8 9 10 14; 2 4 9 12 13 14 15; 1 5 7 8 9 12 13; "
         "1 3 4 8 9 11 15; 2 3 5 7 9 11 14; 2 6 7 8 11 13 15; 1 4 5 6 11 13 14; 1 3 6 7 12 14 15; "
         "2 3 4 5 6 8 12; 1 2 3 5 10 13 15; 3 4 7 8 10 13 14; 5 8 10 11 12 14 15; 1 2 4 7 10 11 12"},
    {3, "1 2 3 4; 1 2 5 6; 1 2 7 8; 1 3 5 8; 1 3 6 7; 1 4 5 7; 1 4 6 8; 2 3 5 7; 2 3 6 8; 2 4 5 8; 2 4 6 7; "
        "3 4 5 6; 3 4 7 8; 5 6 7 8"},
};

// Each string holds lines separated by semicolons, with positions separated by spaces, in the
// order parseLines reads them; systems 32 and 33 are cut by line index in sestina, so their line
// order matters.
const std::map<int, const char*> kGivenSestine = {
    {1, "1 2 3 4 5 6; 1 2 3 5 7 10; 1 2 7 8 9 10; 1 3 4 6 7 10; 1 3 4 6 8 9; 1 5 6 7 8 9; 2 3 4 8 9 10; "
        "2 4 5 6 7 10; 2 5 6 8 9 10; 3 4 5 7 8 9"},
    {32, "1 2 3 4 5 6; 1 2 5 6 7 8; 3 4 7 8 9 10; 1 2 9 10 11 12; 5 6 9 10 11 12; 3 4 7 8 11 12; "
         "13 14 15 16 17 18; 13 14 15 16 19 20; 13 14 17 18 19 20; 15 16 17 18 19 20"},
    {33, "1 2 3 4 5 6; 1 2 5 6 7 8; 3 4 7 8 9 10; 1 2 9 10 11 12; 5 6 9 10 11 12; 3 4 7 8 11 12; "
         "13 14 15 16 17 18; 13 14 15 16 17 19; 13 14 15 16 17 20; 13 14 15 16 17 21; 13 14 18 19 20 21; "
         "13 17 18 19 20 21; 15 16 18 19 20 21"},
    {45, "1 2 3 4 5 9; 1 2 3 4 7 8; 1 2 3 5 6 8; 1 2 4 6 8 9; 1 2 5 6 7 9; 1 3 4 5 6 7; 1 3 6 7 8 9; "
         "1 4 5 7 8 9; 2 3 4 6 7 9; 2 3 5 7 8 9; 2 4 5 6 7 8; 3 4 5 6 8 9"},
    {67, "1 2 3 4 5 6; 1 2 3 4 5 7; 1 2 3 4 5 8; 1 2 3 6 7 8; 1 2 4 6 7 8; 1 2 5 6 7 8; 1 3 4 6 7 8; "
         "1 3 5 6 7 8; 1 4 5 6 7 8; 2 3 4 5 6 7; 2 3 4 5 6 8; 2 3 4 5 7 8"},
    {73, "1 2 3 4 6 9; 1 2 4 7 8 10; 1 2 5 6 7 9; 1 2 5 6 8 10; 1 3 4 5 7 8; 1 3 4 6 9 10; 1 3 5 8 9 10; "
         "1 3 6 7 8 9; 2 3 4 5 9 10; 2 3 4 6 8 10; 2 3 5 6 7 10; 2 3 7 8 9 10; 2 4 5 6 8 9; 4 5 6 7 9 10"},
};

// The sums of two parts: a part is a sestine system, or (negative) the eight-,
// nine- or twelve-position part taken from systems 32 and 33.
struct SumRow {
  // system is the sestine system being built; first and second name its parts; mixed asks sumOf to
  // alternate the positions of the two parts.
  int system, first, second;
  bool mixed;
};
// Example: system 24 joins the eight-position part (4 lines) and the nine-position part (7 lines),
// alternating positions, giving 17 numbers in 11 lines, which matches its kSestine row {17, 11, 3,
// 5}.
const SumRow kSums[] = {
    {24, -8, -9, true}, {26, 2, -8, false}, {27, 2, -9, true},  {28, 2, 1, false},  {29, 2, 2, false},
    {30, 2, 3, false},  {31, 3, 3, false},  {34, 19, -8, true}, {35, 2, -12, false}, {36, 21, -8, false},
    {37, 19, 2, true},  {38, 2, 20, false}, {39, 21, 2, false}, {40, 21, 3, false}, {41, 3, 22, false},
    {42, 23, 3, false}, {43, 5, 22, false}, {44, 23, 5, false},
};

// Indexed by count; slots 0 and 1 are empty and never compared, because parseCaption only loops
// over 2 to 4.
const char* const kCountWords[] = {"", "", "due", "tre", "quattro"};
const char* const kClassWords[] = {"", "", "Ambo", "Terno", "Quaterna"};

Entry parseCaption(const char* caption, int lineSize) {
  Entry e;
  e.caption = caption;
  e.lineSize = lineSize;
  std::istringstream in(caption);
  std::string word, kind, dash, garanzia, klass, con, count;
  in >> e.numbers >> word >> word >> e.lines >> kind >> dash >> garanzia >> klass >> con >> count;
  for (int i = 2; i <= 4; ++i) {
    if (klass == kClassWords[i]) e.hits = i;
    if (count == kCountWords[i]) e.drawn = i;
  }
  return e;
}

// Runs make once and measures the wall time it takes with the steady clock, storing it with the
// method text in a Built.
template <class F>
Built timed(std::string method, F&& make) {
  const auto start = std::chrono::steady_clock::now();
  Built b{make(), std::move(method), 0};
  b.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return b;
}

Lines shifted(Lines lines, size_t from, size_t to, int by) {
  Lines out(lines.begin() + static_cast<long>(from), lines.begin() + static_cast<long>(to));
  for (auto& line : out)
    for (int& p : line) p += by;
  return out;
}

}  // namespace

// Builds a new table on each call; entry k-1 is reduced system k.
std::vector<Entry> ridottiTable() {
  std::vector<Entry> out;
  for (const auto& row : kRidotti) out.push_back(parseCaption(row.caption, row.lineSize));
  return out;
}

// The caption uses only N and L, for example row {10, 10, 3, 3} becomes "10 numeri in 10 sestine";
// the class and drawn count go into the Entry fields.
std::vector<Entry> sestineTable() {
  std::vector<Entry> out;
  for (const auto& row : kSestine) {
    Entry e{row[0], row[1], 6, row[2], row[3], ""};
    e.caption = std::to_string(e.numbers) + " numeri in " + std::to_string(e.lines) + " sestine";
    out.push_back(e);
  }
  return out;
}

// Carries the design and line count so a caller can tell which search result is still needed.
MissingDesign::MissingDesign(Design d, int lines)
    : std::runtime_error("design not found yet"), design(d), lines(lines) {}

// Example: design {10, 4, 3, 3} with 30 lines maps to folder/10-4-3-3-30.txt, in the order v, k,
// m, t, lines.
std::string designFile(const std::string& folder, Design d, int lines) {
  return folder + "/" + std::to_string(d.v) + "-" + std::to_string(d.k) + "-" + std::to_string(d.m) + "-" +
         std::to_string(d.t) + "-" + std::to_string(lines) + ".txt";
}

// Header lines starting "# method: ", "# seconds: " or "# note: " fill the metadata, and several
// notes are joined with spaces. Other lines starting with # and blank lines are skipped. Every
// remaining line becomes one line of positions, read until the first token that is not an integer.
Built readDesign(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  Built b;
  std::string text;
  while (std::getline(in, text)) {
    // rfind with start 0 tests only for the prefix, so a marker later in the text does not count.
    if (text.rfind("# method: ", 0) == 0) {
      b.method = text.substr(10);
    } else if (text.rfind("# seconds: ", 0) == 0) {
      // std::stod throws when the seconds value is not a number.
      b.seconds = std::stod(text.substr(11));
    } else if (text.rfind("# note: ", 0) == 0) {
      b.notes += (b.notes.empty() ? "" : " ") + text.substr(8);
    } else if (!text.empty() && text[0] != '#') {
      std::istringstream line(text);
      std::vector<int> positions;
      for (int p; line >> p;) positions.push_back(p);
      b.lines.push_back(positions);
    }
  }
  // The lines are sorted after reading, so the file's line order does not matter.
  b.lines = sorted(b.lines);
  return b;
}

// Checks that the file opens before reading it, so an absent design raises MissingDesign rather
// than readDesign's generic runtime_error.
Built Builder::searched(Design d, int lines) {
  const std::string file = designFile(folder_, d, lines);
  if (!std::ifstream(file)) throw MissingDesign(d, lines);
  return readDesign(file);
}

Built Builder::ridotto(int k) {
  // at() throws for k outside 1 to 53; the Entry is only used by the default branch.
  const Entry e = ridottiTable().at(static_cast<size_t>(k - 1));
  // A system given in full takes precedence over any case in the switch below.
  if (auto given = kGivenRidotti.find(k); given != kGivenRidotti.end())
    return timed("given in full", [&] { return parseLines(given->second); });
  switch (k) {
    case 4: return timed("affine plane of order 3 (Steiner triple system on 9 points)", affinePlane3);
    case 16: return timed("cyclic Steiner triple system: {0,1,4}, {0,2,8} mod 13", steinerTriples13);
    case 19: return timed("projective plane of order 3: difference set {0,1,3,9} mod 13", projectivePlane3);
    case 26: return timed("Steiner triple system of the points and lines of PG(3,2)", steinerTriples15);
    case 31: return timed("affine plane of order 4 over GF(4)", affinePlane4);
    case 41: return timed("cyclic Steiner triple system: {0,1,4}, {0,2,9}, {0,5,11} mod 19", steinerTriples19);
    case 48: return timed("projective plane of order 4: difference set {0,1,4,14,16} mod 21", projectivePlane4);
    // These reduced systems equal sestine systems: 10 is sestine 1 (10 numbers, 10 lines), 11 is
    // sestine 46 (10, 20) and 44 is sestine 10 (19, 63).
    case 10: case 11: case 44: {
      const int sestina = k == 10 ? 1 : k == 11 ? 46 : 10;
      Built b = this->sestina(sestina);
      b.method = "sestine system " + std::to_string(sestina) + " (" + b.method + ")";
      return b;
    }
    // Reduced system 40 needs 49 lines on 18 numbers, while sestine 9 has 48. The loop walks bit
    // masks upward and adds the first six-bit mask whose line is not already present. It stops
    // only once such a line is found.
    case 40: {
      Built b = sestina(9);
      b.method = "sestine system 9 (" + b.method + ") and one more line: the first six-set, by bit mask, in none";
      for (Line m = 0;; ++m) {
        if (std::popcount(m) != 6) continue;
        const auto extra = linesOf({m})[0];
        if (std::find(b.lines.begin(), b.lines.end(), extra) == b.lines.end()) {
          b.lines.push_back(extra);
          b.lines = sorted(b.lines);
          return b;
        }
      }
    }
    // Example: reduced system 9 reads 10-4-3-3-30.txt from the folder.
    case 9: {
      Built b = searched({10, 4, 3, 3}, 30);
      b.method += "; 30 lines meeting the 120 triples once each: the Steiner quadruple system on 10 points";
      return b;
    }
    // The design is {numbers, lineSize, drawn, hits}, so reduced system 2 (8 numbers in 11
    // terzine, Ambo with two) reads 8-3-2-2-11.txt.
    default: return searched({e.numbers, e.lineSize, e.drawn, e.hits}, e.lines);
  }
}

// Removes the last position of a sestine system. Lines without it are kept and their positions
// counted in uses. In each line that has it, the last position is replaced by the least used
// position from 1 to last-1 not already in that line; ties go to the lower position because the
// test is strict. System 13 (22 numbers, 77 lines) gives system 12 (21, 77).
Built Builder::steinerWithReplacement(int steinerSystem) {
  const Built s = sestina(steinerSystem);
  const int last = sestineTable()[static_cast<size_t>(steinerSystem - 1)].numbers;
  return timed("the lines of sestine system " + std::to_string(steinerSystem) + ", position " + std::to_string(last) +
                   " replaced by the least used position not in the line",
               [&] {
                 std::vector<int> uses(static_cast<size_t>(last), 0);
                 Lines out;
                 for (const auto& line : s.lines)
                   if (std::find(line.begin(), line.end(), last) == line.end()) {
                     out.push_back(line);
                     for (int p : line) ++uses[static_cast<size_t>(p)];
                   }
                 for (auto line : s.lines) {
                   auto at = std::find(line.begin(), line.end(), last);
                   if (at == line.end()) continue;
                   int best = 0;
                   for (int p = 1; p < last; ++p)
                     if (std::find(line.begin(), line.end(), p) == line.end() &&
                         (best == 0 || uses[static_cast<size_t>(p)] < uses[static_cast<size_t>(best)]))
                       best = p;
                   *at = best;
                   for (int p : line) ++uses[static_cast<size_t>(p)];
                   out.push_back(line);
                 }
                 return out;
               });
}

// Keeps the Steiner system's lines and adds the covering's lines, each extended with the new
// positions v+1 to v+extra. Example: case 14 takes system 13 (22 numbers, 77 lines) plus 27
// covering lines, each given position 23, which gives 23 numbers in 104 lines. The seconds of both
// parts are added.
Built Builder::steinerPlusCovering(int steinerSystem, int extra, Design covering, int coveringLines) {
  const Built s = sestina(steinerSystem);
  const Built c = searched(covering, coveringLines);
  Built b{s.lines, "", s.seconds + c.seconds};
  for (auto line : c.lines) {
    for (int e = 1; e <= extra; ++e) line.push_back(covering.v + e);
    b.lines.push_back(line);
  }
  b.method = "sestine system " + std::to_string(steinerSystem) + " and, with " +
             (extra == 1 ? "the new position, " : "both new positions, ") + "the (" + std::to_string(covering.v) + "," +
             std::to_string(covering.k) + "," + std::to_string(covering.t) + ") covering in " +
             std::to_string(c.lines.size()) + " lines: " + c.method;
  return b;
}

// na and nb are the position counts of the two parts, which sumOf needs; what becomes the method
// and the seconds are added.
Built Builder::sum(const char* what, const Built& a, int na, const Built& b, int nb, bool mixed) {
  Built out{sumOf(a.lines, na, b.lines, nb, mixed), what, a.seconds + b.seconds};
  return out;
}

// A cached system is returned at once, which also keeps the recursive calls through the parts from
// building a system twice.
Built Builder::sestina(int k) {
  if (auto done = sestine_.find(k); done != sestine_.end()) return done->second;
  // at() throws for k outside 1 to 77.
  const Entry e = sestineTable().at(static_cast<size_t>(k - 1));
  Built b;
  // Returns a part's lines together with its position count. Negative codes cut fixed line ranges
  // out of systems 32 and 33 and renumber them from 1.
  auto part = [&](int p) -> std::pair<Built, int> {
    if (p == -8) return {{shifted(sestina(32).lines, 6, 10, -12), "eight-position part", 0}, 8};
    if (p == -9) return {{shifted(sestina(33).lines, 6, 13, -12), "nine-position part", 0}, 9};
    if (p == -12) return {{shifted(sestina(32).lines, 0, 6, 0), "twelve-position part", 0}, 12};
    return {sestina(p), sestineTable()[static_cast<size_t>(p - 1)].numbers};
  };
  auto partName = [](int p) { return p < 0 ? std::to_string(-p) + "-position part" : "system " + std::to_string(p); };
  const auto sumRow = std::find_if(std::begin(kSums), std::end(kSums), [&](const SumRow& r) { return r.system == k; });
  // A system given in full takes precedence over a sum row for the same system.
  if (auto given = kGivenSestine.find(k); given != kGivenSestine.end()) {
    b = timed("given in full", [&] { return parseLines(given->second); });
  } else if (sumRow != std::end(kSums)) {
    const auto [first, n1] = part(sumRow->first);
    const auto [second, n2] = part(sumRow->second);
    const std::string what = "sum of " + partName(sumRow->first) + " and " + partName(sumRow->second) +
                             (sumRow->mixed ? ", positions alternating" : "");
    b = sum(what.c_str(), first, n1, second, n2, sumRow->mixed);
  } else {
    switch (k) {
      case 2: b = timed("complements of the 2-(11,5,2) biplane of the residues {1,3,4,5,9} mod 11: a 2-(11,6,3) design",
                        [] { return biplane11Complements(true); });
        break;
      case 74: b = timed("complements of both biplanes mod 11, of the residues and of the non-residues: a 2-(11,6,6) design",
                         [] {
                           Lines l = biplane11Complements(true), n = biplane11Complements(false);
                           l.insert(l.end(), n.begin(), n.end());
                           return l;
                         });
        break;
      case 13: b = timed("S(3,6,22): the octads of the extended binary Golay code through two points", steiner3_6_22); break;
      case 17: b = timed("S(3,6,26): the circles of the inversive plane of order 5 (images of PG(1,5) under PGL(2,25))",
                         steiner3_6_26);
        break;
      case 71: b = timed("S(5,6,12): the orbit of {oo,1,3,4,5,9} under PSL(2,11)", steiner5_6_12); break;
      case 12: b = steinerWithReplacement(13); break;
      case 16: b = steinerWithReplacement(17); break;
      case 14: b = steinerPlusCovering(13, 1, {22, 5, 2, 2}, 27); break;
      case 15: b = steinerPlusCovering(13, 2, {22, 4, 2, 2}, 39); break;
      case 18: b = steinerPlusCovering(17, 1, {26, 5, 2, 2}, 37); break;
      case 72: b = steinerPlusCovering(71, 1, {12, 5, 4, 4}, 113); break;
      // Row 25 is 18 numbers in 12 lines, the same size as reduced system 39, whose given lines
      // are reused.
      case 25: b = timed("twin pairs over the Steiner triple system on 9 points (reduced system 39)",
                         [] { return parseLines(kGivenRidotti.at(39)); });
        break;
      // Example: system 3 reads 12-6-3-3-15.txt, since its row is {12, 15, 3, 3}.
      default: b = searched({e.numbers, 6, e.drawn, e.hits}, e.lines);
    }
  }
  // Systems 32 and 33 keep their given order because part() cuts them by line index; sorting them
  // would change the eight-, nine- and twelve-position parts.
  if (k != 32 && k != 33) b.lines = sorted(b.lines);
  return sestine_[k] = b;
}

}  // namespace qvgen
