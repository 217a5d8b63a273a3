#pragma once
// The systems of the two catalogues and how each one is obtained: given in full,
// a classical design, a construction on other systems, or a design found by search
// and kept in the designs folder.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "constructions.h"

namespace qvgen {

struct Entry {
  int numbers = 0;
  int lines = 0;
  int lineSize = 0;
  int hits = 0;
  int drawn = 0;
  std::string caption;
};

std::vector<Entry> ridottiTable();  // systems 1..53 at indices 0..52
std::vector<Entry> sestineTable();  // systems 1..77 at indices 0..76

struct Built {
  Lines lines;
  std::string method;
  double seconds = 0;  // time the construction or the search took
  std::string notes{};  // what else was tried, from the "# note: " lines of a design file
};

// A searched design that the designs folder does not hold yet.
struct MissingDesign : std::runtime_error {
  MissingDesign(Design d, int lines);
  Design design;
  int lines;
};

// The lines of a design file: positions separated by blanks, one line a text line,
// comments after '#'; "# method: " and "# seconds: " give how it was found, "# note: "
// lines what else was tried.
Built readDesign(const std::string& file);

// File of the searched design (v, k, m, t) sought in `lines` lines.
std::string designFile(const std::string& folder, Design d, int lines);

class Builder {
 public:
  explicit Builder(std::string designsFolder) : folder_(std::move(designsFolder)) {}
  Built ridotto(int k);
  Built sestina(int k);

 private:
  Built searched(Design d, int lines);
  Built steinerWithReplacement(int steinerSystem);
  Built steinerPlusCovering(int steinerSystem, int extra, Design covering, int coveringLines);
  Built sum(const char* what, const Built& a, int na, const Built& b, int nb, bool mixed);
  std::string folder_;
  std::map<int, Built> sestine_;
};

}  // namespace qvgen
