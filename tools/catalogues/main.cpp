// qv_catalogue_generator: builds the two system catalogues of Quadrivento.
//   search V K M T L [options]   look for L lines of K points out of V meeting every
//                                 M-set in T points; stores the design in designs/
//   orbits V K M T L [options]   the same, exactly, among the designs that a group given
//                                 by generators maps onto themselves
//   emit                         builds, verifies and writes both catalogues into
//                                 src/systems and the notes into NOTES.md
//   missing                      lists the designs still to search for
// See README.md.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "catalogues.h"
#include "orbit_search.h"
#include "systems/guarantee.h"

namespace {

using namespace qvgen;

const std::string kRoot = QV_SOURCE_DIR;
const std::string kDesigns = kRoot + "/tools/catalogues/designs";

long long schoenheim(int v, int k, int t) {
  if (t == 0) return 1;
  const long long inner = schoenheim(v - 1, k - 1, t - 1);
  return (v * inner + k - 1) / k;
}

// Lower bound on the lines: Schönheim's for coverings, the count of m-sets over the
// most that one line meets in t points for lotto designs.
std::string bound(const Entry& e) {
  if (e.drawn == e.hits) return std::to_string(schoenheim(e.numbers, e.lineSize, e.hits)) + " (Schönheim)";
  long long perLine = 0;
  for (int j = e.hits; j <= std::min(e.lineSize, e.drawn); ++j)
    perLine += binomial(e.lineSize, j) * binomial(e.numbers - e.lineSize, e.drawn - j);
  const long long sets = binomial(e.numbers, e.drawn);
  return std::to_string((sets + perLine - 1) / perLine) + " (counting)";
}

std::string duration(double seconds) {
  char text[64];
  if (seconds < 0.001) return "< 1 ms";
  if (seconds < 1) std::snprintf(text, sizeof text, "%.0f ms", seconds * 1000);
  else if (seconds < 120) std::snprintf(text, sizeof text, "%.1f s", seconds);
  else std::snprintf(text, sizeof text, "%.0f min %.0f s", std::floor(seconds / 60), std::fmod(seconds, 60));
  return text;
}

const char* const kHits[] = {"", "", "ambo", "terno", "quaterna", "cinquina"};

// --- search -------------------------------------------------------------------------

// Writes the design into the designs folder unless the one there has fewer lines (or
// as few, unless `replaceEqual`). The notes of the design replaced stay while the new
// one is still above the lines sought.
bool storeDesign(Design d, int target, const std::vector<Line>& lines, double seconds, const std::string& method,
                 bool replaceEqual = false) {
  const std::string file = designFile(kDesigns, d, target);
  size_t present = 0;
  std::string notes;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);) {
    present += !text.empty() && text[0] != '#';
    if (text.rfind("# note: ", 0) == 0) notes += text + "\n";
  }
  if (in.is_open() && (present < lines.size() || (present == lines.size() && !replaceEqual))) return false;
  in.close();
  std::ofstream out(file);
  out << "# (" << d.v << "," << d.k << "," << d.m << "," << d.t << ") design sought in " << target << " lines, found in "
      << lines.size() << "\n# method: " << method << "\n# seconds: " << seconds << "\n"
      << (static_cast<int>(lines.size()) > target ? notes : "");
  for (const auto& line : sorted(linesOf(lines))) {
    for (size_t i = 0; i < line.size(); ++i) out << (i ? " " : "") << line[i];
    out << "\n";
  }
  return true;
}

int search(int argc, char** argv) {
  if (argc < 7) {
    std::cerr << "usage: search V K M T L [--lines N] [--threads N] [--seconds S] [--temperature T0]\n"
                 "       [--cooling C] [--tabu TENURE] [--start L0] [--first-seed S] [--stall STEPS]\n"
                 "       [--reheat yes|no] [--from FILE] [--trace yes|no] [--note TEXT]\n";
    return 2;
  }
  const Design d{std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5])};
  const int target = std::stoi(argv[6]);
  AnnealOptions base;
  base.blocks = target;
  base.seconds = 600;
  base.startTemperature = 0.6;
  base.cooling = 0.9999;
  int threads = 3, firstSeed = 1;
  std::string note;
  for (int i = 7; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--lines") base.blocks = std::stoi(value);
    else if (option == "--threads") threads = std::clamp(std::stoi(value), 1, 3);
    else if (option == "--seconds") base.seconds = std::stod(value);
    else if (option == "--temperature") base.startTemperature = std::stod(value);
    else if (option == "--cooling") base.cooling = std::stod(value);
    else if (option == "--start") base.startBlocks = std::stoi(value);
    else if (option == "--stall") base.stallSteps = std::stoll(value);
    else if (option == "--reheat") base.reheat = value == "yes";
    else if (option == "--trace") base.trace = value == "yes";
    else if (option == "--from") base.initial = masksOf(readDesign(value).lines);
    else if (option == "--first-seed") firstSeed = std::stoi(value);
    else if (option == "--note") note = value;
    else if (option == "--tabu") base.method = Method::WeightedTabu, base.tabuTenure = std::stoi(value);
    else {
      std::cerr << "unknown option " << option << "\n";
      return 2;
    }
  }
  std::ostringstream method;
  method << (base.method == Method::WeightedTabu ? "weighted tabu search" : "simulated annealing")
         << " on the unmet sets, %s" << (threads > 1 ? " of " + std::to_string(threads) + " searches in parallel" : "")
         << " (";
  if (base.method == Method::WeightedTabu) method << "tenure " << base.tabuTenure;
  else method << "start temperature " << base.startTemperature << ", cooling " << base.cooling;
  if (base.startBlocks > base.blocks) method << ", descending from " << base.startBlocks << " lines";
  if (!base.initial.empty()) method << ", starting from an earlier design in " << base.initial.size() << " lines";
  if (base.reheat) method << ", heating up again at a stall";
  method << ")" << (note.empty() ? "" : "; " + note);

  const auto start = std::chrono::steady_clock::now();
  std::atomic<bool> stop{false};
  std::mutex mutex;
  size_t stored = 0;  // lines of the design kept so far
  // Keeps a design when it beats the one in the designs folder.
  auto keep = [&](const std::vector<Line>& lines, int seed) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (unmetSets(d, lines) != 0) throw std::logic_error("the design found misses sets");
    std::string text = method.str();
    text.replace(text.find("%s"), 2, "seed " + std::to_string(seed));
    if (!storeDesign(d, target, lines, seconds, text)) return;
    stored = lines.size();
    std::cout << "found " << lines.size() << " lines in " << duration(seconds) << " (seed " << seed << ")" << std::endl;
  };
  std::vector<long long> fewest(static_cast<size_t>(threads), -1);
  std::vector<std::thread> workers;
  for (int w = 0; w < threads; ++w)
    workers.emplace_back([&, w] {
      AnnealOptions o = base;
      const int seed = firstSeed + w;
      o.seed = static_cast<std::uint64_t>(seed);
      o.stop = &stop;
      long long least = binomial(d.v, d.m);
      o.fewestUnmet = &least;
      o.onFound = [&](const std::vector<Line>& lines) {
        std::lock_guard lock(mutex);
        keep(lines, seed);
      };
      auto result = anneal(d, o);
      std::lock_guard lock(mutex);
      fewest[static_cast<size_t>(w)] = least;
      if (result && !stop) {
        keep(*result, seed);
        stop = true;
      }
    });
  for (auto& w : workers) w.join();
  if (stop) return 0;
  std::cout << "not found at " << base.blocks << " lines in "
            << duration(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count())
            << "; fewest unmet sets per search:";
  for (long long f : fewest) std::cout << " " << f;
  std::cout << (stored ? "; kept " + std::to_string(stored) + " lines" : "") << "\n";
  return 1;
}

// --- orbits -------------------------------------------------------------------------

std::string joined(const std::vector<int>& values, const char* separator) {
  std::string out;
  for (int v : values) out += (out.empty() ? "" : separator) + std::to_string(v);
  return out;
}

int orbits(int argc, char** argv) {
  if (argc < 9) {
    std::cerr << "usage: orbits V K M T L --generator CYCLES [--generator CYCLES ...] [--lines N] [--seconds S]\n"
                 "       [--fewest yes|no] [--name TEXT] [--note TEXT]\n";
    return 2;
  }
  const Design d{std::stoi(argv[2]), std::stoi(argv[3]), std::stoi(argv[4]), std::stoi(argv[5])};
  const int target = std::stoi(argv[6]);
  int lines = target;
  double seconds = 600;
  bool fewest = false;
  std::vector<Permutation> generators;
  std::vector<std::string> cycles;
  std::string name, note;
  for (int i = 7; i + 1 < argc; i += 2) {
    const std::string option = argv[i], value = argv[i + 1];
    if (option == "--generator") generators.push_back(parseCycles(value, d.v)), cycles.push_back(value);
    else if (option == "--lines") lines = std::stoi(value);
    else if (option == "--seconds") seconds = std::stod(value);
    else if (option == "--fewest") fewest = value == "yes";
    else if (option == "--name") name = value;
    else if (option == "--note") note = value;
    else {
      std::cerr << "unknown option " << option << "\n";
      return 2;
    }
  }
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
  OrbitSearch search(d, generators);
  std::string group = (name.empty() ? "" : name + ", ") + "order " + std::to_string(search.groupOrder()) +
                      ", generated by ";
  for (size_t i = 0; i < cycles.size(); ++i) group += (i ? " and " : "") + cycles[i];
  group += "; position orbits " + joined(search.pointOrbitSizes(), " + ");
  std::cout << "group: " << group << "\n"
            << search.blockOrbits() << " block orbits, " << search.setOrbits() << " orbits of " << d.m << "-sets; "
            << (search.normaliserComplete() ? "normaliser of order " : "normaliser found in part, of order at least ")
            << search.normaliserElements() << ", " << search.blockOrbitClasses() << " classes of block orbits ("
            << duration(elapsed()) << ")" << std::endl;
  const auto deadline = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(seconds));
  std::optional<SymmetricDesign> best;
  std::string method;
  double foundAt = 0;
  for (int budget = lines;;) {
    SymmetricDesign design;
    const Outcome outcome = search.run(budget, deadline, design);
    if (outcome == Outcome::Found) {
      if (unmetSets(d, design.lines) != 0) throw std::logic_error("the design found misses sets");
      best = design;
      foundAt = elapsed();
      method = "exact search over the designs that a group of the positions maps onto themselves (" + group +
               "): block orbits of sizes " + joined(design.orbitSizes, ", ") + (note.empty() ? "" : "; " + note);
      std::cout << "found " << design.lines.size() << " lines in " << duration(foundAt) << ", block orbits of sizes "
                << joined(design.orbitSizes, ", ") << " (" << search.nodes() << " nodes)" << std::endl;
      storeDesign(d, target, design.lines, foundAt, method);
      budget = static_cast<int>(design.lines.size()) - 1;
      if (fewest) continue;
      return 0;
    }
    std::cout << (outcome == Outcome::Impossible ? "impossible under the group at " : "not settled at ") << budget
              << " lines in " << duration(elapsed()) << " (" << search.nodes() << " nodes)" << std::endl;
    if (best && outcome == Outcome::Impossible) {
      method += "; " + std::to_string(budget) + " lines impossible under the group";
      storeDesign(d, target, best->lines, foundAt, method, true);
    }
    return best ? 0 : 1;
  }
}

// --- emit ---------------------------------------------------------------------------

struct Result {
  Entry entry;       // as stated
  Built built;
  std::string caption;  // with the count of lines delivered
};

char code(int position) { return static_cast<char>(position < 10 ? '0' + position : 'A' + position - 10); }

// Every property the catalogues promise; the problems found, empty when none.
std::vector<std::string> verify(const Result& r, bool sestine, bool keepsOrder) {
  std::vector<std::string> problems;
  const Entry& e = r.entry;
  const Lines& lines = r.built.lines;
  std::vector<qv::PositionMask> masks;
  std::vector<int> uses(static_cast<size_t>(e.numbers) + 1, 0);
  for (const auto& line : lines) {
    if (static_cast<int>(line.size()) != e.lineSize) problems.push_back("a line of another size");
    qv::PositionMask m = 0;
    for (int p : line) {
      if (p < 1 || p > e.numbers) {
        problems.push_back("a position out of range");
        continue;
      }
      if (m >> (p - 1) & 1) problems.push_back("a position twice in a line");
      m |= qv::PositionMask{1} << (p - 1);
      ++uses[static_cast<size_t>(p)];
    }
    if (std::find(masks.begin(), masks.end(), m) != masks.end()) problems.push_back("a line twice");
    masks.push_back(m);
    if (sestine && !std::is_sorted(line.begin(), line.end())) problems.push_back("a line not ascending");
  }
  for (int p = 1; p <= e.numbers; ++p)
    if (uses[static_cast<size_t>(p)] == 0) problems.push_back("position " + std::to_string(p) + " unused");
  if (!qv::meetsGuarantee(masks, e.numbers, e.hits, e.drawn)) problems.push_back("guarantee not met");
  if (sestine && e.drawn > e.hits && qv::meetsGuarantee(masks, e.numbers, e.hits, e.drawn - 1))
    problems.push_back("guarantee met with one drawn number fewer");
  if (sestine && !keepsOrder && !std::is_sorted(lines.begin(), lines.end())) problems.push_back("lines not in order");
  return problems;
}

std::string cppString(const std::string& s) { return "\"" + s + "\""; }

void writeData(const std::string& file, const std::string& what, const std::string& function,
               const std::vector<Result>& results) {
  std::ofstream out(file);
  out << "// " << what << ": generated by tools/catalogues (qv_catalogue_generator emit); do not edit.\n"
      << "// Each system: N, lines, line size, hits, drawn, caption, positions line by line.\n"
      << "#include <iterator>\n\n#include \"systems/catalogue.h\"\n\nnamespace qv {\n\n"
      << "const CatalogueSystem* " << function << "(int k) {\n"
      << "  static constexpr CatalogueSystem kSystems[] = {\n";
  for (const auto& r : results) {
    const Entry& e = r.entry;
    out << "      {" << e.numbers << ", " << r.built.lines.size() << ", " << e.lineSize << ", " << e.hits << ", "
        << e.drawn << ", " << cppString(r.caption) << ",\n";
    const size_t perRow = static_cast<size_t>(std::max(1, 72 / (e.lineSize + 1)));
    for (size_t l = 0; l < r.built.lines.size(); l += perRow) {
      std::string chunk;
      for (size_t i = l; i < std::min(l + perRow, r.built.lines.size()); ++i) {
        for (int p : r.built.lines[i]) chunk += code(p);
        chunk += ' ';
      }
      out << "       " << cppString(chunk) << (l + perRow >= r.built.lines.size() ? "},\n" : "\n");
    }
  }
  out << "  };\n  return k >= 1 && k <= static_cast<int>(std::size(kSystems)) ? &kSystems[k - 1] : nullptr;\n}\n\n"
      << "}  // namespace qv\n";
}

int emit() {
  Builder builder(kDesigns);
  std::set<std::string> missing;
  std::vector<Result> ridotti, sestine;
  auto collect = [&](bool isSestine, int k) -> std::optional<Result> {
    const Entry e = (isSestine ? sestineTable() : ridottiTable())[static_cast<size_t>(k - 1)];
    try {
      Result r{e, isSestine ? builder.sestina(k) : builder.ridotto(k), e.caption};
      const int delivered = static_cast<int>(r.built.lines.size());
      if (delivered != e.lines) {
        const std::string stated = " in " + std::to_string(e.lines) + " ";
        r.caption.replace(r.caption.find(stated), stated.size(), " in " + std::to_string(delivered) + " ");
      }
      return r;
    } catch (const MissingDesign& m) {
      char command[160];
      std::snprintf(command, sizeof command, "search %d %d %d %d %d", m.design.v, m.design.k, m.design.m, m.design.t,
                    m.lines);
      missing.insert(command);
      return std::nullopt;
    }
  };
  for (int k = 1; k <= 53; ++k)
    if (auto r = collect(false, k)) ridotti.push_back(*r);
  for (int k = 1; k <= 77; ++k)
    if (auto r = collect(true, k)) sestine.push_back(*r);
  if (!missing.empty()) {
    std::cout << "designs still to search for (qv_catalogue_generator ...):\n";
    for (const auto& m : missing) std::cout << "  " << m << "\n";
    return 1;
  }
  bool sound = true;
  for (size_t i = 0; i < ridotti.size(); ++i)
    for (const auto& p : verify(ridotti[i], false, true)) {
      std::cout << "reduced system " << i + 1 << ": " << p << "\n";
      sound = false;
    }
  for (size_t i = 0; i < sestine.size(); ++i)
    for (const auto& p : verify(sestine[i], true, i == 31 || i == 32)) {
      std::cout << "sestine system " << i + 1 << ": " << p << "\n";
      sound = false;
    }
  if (!sound) return 1;
  writeData(kRoot + "/src/systems/catalogo_ridotti_data.cpp", "The 53 reduced systems", "catalogoridotti", ridotti);
  writeData(kRoot + "/src/systems/catalogo_sestine_data.cpp", "The 77 sestine systems", "catalogosestine", sestine);

  std::ofstream notes(kRoot + "/tools/catalogues/NOTES.md");
  notes << "# How each catalogue system was obtained\n\n"
           "Written by `qv_catalogue_generator emit`. L is the count of lines stated for the system, \"lines\" the "
           "count delivered; the bound is Schönheim's for coverings (drawn = hits) and the count of drawn sets over "
           "the most one line can meet for the others. Times are those of the construction or of the search that "
           "found the design.\n";
  auto table = [&](const char* title, const std::vector<Result>& results) {
    notes << "\n## " << title << "\n\n| K | N | line | guarantee | L | lines | bound | time | method |\n"
          << "|---|---|---|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < results.size(); ++i) {
      const Result& r = results[i];
      notes << "| " << i + 1 << " | " << r.entry.numbers << " | " << r.entry.lineSize << " | " << kHits[r.entry.hits]
            << " with " << r.entry.drawn << " drawn | " << r.entry.lines << " | " << r.built.lines.size() << " | "
            << bound(r.entry) << " | " << duration(r.built.seconds) << " | " << r.built.method << " |\n";
    }
  };
  table("Reduced systems (`catalogoridotti`)", ridotti);
  table("Sestine systems (`catalogosestine`)", sestine);
  notes << "\n## Systems not reached at their stated count of lines\n\n"
           "They keep their guarantee with the fewest lines found; their captions give that count.\n\n";
  for (const auto& [name, results] : {std::pair{"reduced", &ridotti}, std::pair{"sestine", &sestine}})
    for (size_t i = 0; i < results->size(); ++i) {
      const Result& r = (*results)[i];
      if (static_cast<int>(r.built.lines.size()) == r.entry.lines) continue;
      notes << "- " << name << " system " << i + 1 << " (" << r.entry.numbers << " numbers, " << kHits[r.entry.hits]
            << " with " << r.entry.drawn << " drawn): " << r.built.lines.size() << " lines against " << r.entry.lines
            << ". " << r.built.notes << "\n";
    }
  std::cout << "catalogues written\n";
  return 0;
}

int listMissing() {
  Builder builder(kDesigns);
  int count = 0;
  for (int catalogue = 0; catalogue < 2; ++catalogue)
    for (int k = 1; k <= (catalogue ? 77 : 53); ++k) try {
        catalogue ? builder.sestina(k) : builder.ridotto(k);
      } catch (const MissingDesign& m) {
        std::cout << (catalogue ? "sestine " : "reduced ") << k << ": search " << m.design.v << " " << m.design.k << " "
                  << m.design.m << " " << m.design.t << " " << m.lines << "\n";
        ++count;
      }
  return count ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "search") return search(argc, argv);
  if (command == "orbits") return orbits(argc, argv);
  if (command == "emit") return emit();
  if (command == "missing") return listMissing();
  std::cerr << "usage: qv_catalogue_generator search|orbits|emit|missing (see tools/catalogues/README.md)\n";
  return 2;
}
