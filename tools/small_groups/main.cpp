// The offline generator of the built-in catalogues of the group windows: the fifteen
// families of cinquine and sestine and the fifteen of terzine and quartine, each
// interval built from its family's rule (with the few groups that depart from it), then
// written as data into src/statistics/small_groups_catalogue_data.cpp.
//
//   qv_small_groups_generator            # writes the data file in the source tree
//   qv_small_groups_generator FILE       # writes FILE instead
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Interval {
  std::vector<int> numbers;  // in slot order
};

struct Family {
  std::string name;
  int size;
  std::vector<Interval> intervals;
};

// Above 90 the count starts again from 1.
int wrap(int x) { return x > 90 ? x - 90 : x; }
// The number 45 away on the circle of 90.
int opposite(int x) { return x <= 45 ? x + 45 : x - 45; }

Family family(std::string name, int size) { return Family{std::move(name), size, {}}; }

void add(Family& f, std::vector<int> numbers) { f.intervals.push_back({std::move(numbers)}); }

// The pairs of digits x < y, x from 1 to `lastX`, y from x + 1 to `lastY`, by x then y.
template <class Make>
void digitPairs(Family& f, int lastX, int lastY, Make make) {
  for (int x = 1; x <= lastX; ++x)
    for (int y = x + 1; y <= lastY; ++y) add(f, make(x, y));
}

std::vector<Family> fiveSix() {
  std::vector<Family> c;
  auto f = family("Cinquine A Coesione", 5);
  for (int k = 1; k <= 22; ++k) add(f, {k, 46 - k, 45 + k, 91 - k, 2 * k});
  f.intervals[1].numbers = {2, 44, 47, 59, 4};  // the one group off the rule
  c.push_back(f);

  f = family("Cinquine Classiche", 5);
  digitPairs(f, 7, 8, [](int a, int b) {
    const int fifth = a + b <= 8 ? 91 - 11 * (a + b) : 181 - 11 * (a + b);
    return std::vector<int>{10 * a + b, 10 * b + a, 11 * a, 11 * b, fifth};
  });
  c.push_back(f);

  f = family("Cinquine Consecutive", 5);
  for (int j = 0; j <= 21; ++j) {
    const int s = 4 * j + 1;
    add(f, {s, s + 1, s + 2, s + 3, s + 4});
  }
  c.push_back(f);

  f = family("Cinquine Dispari", 5);
  for (int d = 0; d <= 8; ++d) add(f, {10 * d + 1, 10 * d + 3, 10 * d + 5, 10 * d + 7, 10 * d + 9});
  c.push_back(f);

  f = family("Cinquine Pari", 5);
  for (int d = 0; d <= 8; ++d) add(f, {10 * d + 2, 10 * d + 4, 10 * d + 6, 10 * d + 8, 10 * d + 10});
  c.push_back(f);

  f = family("Cinquine Pentagonali", 5);
  for (int k = 1; k <= 18; ++k) add(f, {k, k + 18, k + 36, k + 54, k + 72});
  c.push_back(f);

  f = family("Cinquine Radicali Correlative", 5);
  for (int k = 1; k <= 8; ++k) add(f, {k, 11 * k, k <= 4 ? 2 * k : 2 * k - 9, 10 * k, 10 * k + 9});
  c.push_back(f);

  f = family("Sestine Cifra Composta", 6);
  for (int a = 1; a <= 6; ++a) {
    const int b = 11 * a;
    add(f, {b + 1, b + 2, b + 10, b + 12, b + 20, b + 21});
  }
  c.push_back(f);

  f = family("Sestine Circolari", 6);
  for (int j = 0; j <= 14; ++j) {
    const int s = 6 * j + 1;
    add(f, {s, s + 1, s + 2, s + 3, s + 4, s + 5});
  }
  c.push_back(f);

  f = family("Sestine Consecutive", 6);
  for (int j = 0; j <= 17; ++j) {
    const int s = 5 * j + 1;
    std::set<int> six;
    for (int i = 0; i < 6; ++i) six.insert(wrap(s + i));
    add(f, {six.begin(), six.end()});
  }
  c.push_back(f);

  f = family("Sestine Distanza 45", 6);
  for (int j = 0; j <= 8; ++j) {
    const int s = 10 * j + 1, t = 91 - s;
    add(f, {s, opposite(s), opposite(t - 1), t - 1, opposite(t), t});
  }
  c.push_back(f);

  f = family("Sestine Esagonali", 6);
  for (int k = 1; k <= 15; ++k) add(f, {k, k + 15, k + 30, k + 45, k + 60, k + 75});
  c.push_back(f);

  f = family("Sestine Passo Multiplo", 6);
  for (int k = 1; k <= 15; ++k) add(f, {k, 2 * k, 3 * k, 4 * k, 5 * k, 6 * k});
  c.push_back(f);

  f = family("Sestine Somma 273", 6);
  for (int k = 1; k <= 15; ++k) {
    const std::set<int> six = {k, 31 - k, 30 + k, 61 - k, 60 + k, 91 - k};
    add(f, {six.begin(), six.end()});
  }
  c.push_back(f);

  f = family("Sestine Tricifriche", 6);
  for (int k = 1; k <= 6; ++k) add(f, {k, k + 1, k + 2, 11 * k, 11 * (k + 1), 11 * (k + 2)});
  c.push_back(f);
  return c;
}

std::vector<Family> threeFour() {
  std::vector<Family> c;
  auto f = family("Terzine Consecutive", 3);
  for (int a = 1; a <= 90; ++a) add(f, {a, wrap(a + 1), wrap(a + 2)});
  c.push_back(f);

  f = family("Terzine Simmetriche", 3);
  for (int a = 1; a <= 30; ++a) add(f, {a, a + 30, a + 60});
  c.push_back(f);

  f = family("Terzine Dispari", 3);
  for (int k = 1; k <= 15; ++k) add(f, {6 * k - 5, 6 * k - 3, 6 * k - 1});
  c.push_back(f);

  f = family("Terzine Pari", 3);
  for (int k = 1; k <= 15; ++k) add(f, {6 * k - 4, 6 * k - 2, 6 * k});
  c.push_back(f);

  // No rule: the nine numbers with consecutive digits, three at a time, each pair once.
  f = family("Terzine Centrali", 3);
  for (const auto& row : std::vector<std::vector<int>>{{1, 12, 23},
                                                        {1, 34, 45},
                                                        {1, 56, 67},
                                                        {1, 78, 89},
                                                        {12, 34, 67},
                                                        {12, 45, 78},
                                                        {12, 56, 89},
                                                        {23, 34, 89},
                                                        {23, 45, 56},
                                                        {23, 78, 67},
                                                        {34, 56, 78},
                                                        {45, 67, 89}})
    add(f, row);
  c.push_back(f);

  f = family("Terzine a Somma Gemellare", 3);
  for (int k = 1; k <= 8; ++k) {
    const int a = 11 * k;
    add(f, {a, 91 - a, wrap(2 * a - 1)});
  }
  f.intervals[3].numbers = {44, 47, 84};  // the one group off the rule
  for (int k = 9; k <= 16; ++k) {
    const int a = 11 * (k - 8);
    add(f, {a, 90 - a, wrap(2 * a)});
  }
  c.push_back(f);

  f = family("Quartine Consecutive", 4);
  for (int k = 1; k <= 30; ++k) {
    const int a = 3 * k - 2;
    add(f, {a, wrap(a + 1), wrap(a + 2), wrap(a + 3)});
  }
  c.push_back(f);

  f = family("Quartine Radicali", 4);
  for (int d = 1; d <= 8; ++d) add(f, {d, 10 * d, 11 * d, 10 * d + 9});
  c.push_back(f);

  f = family("Quartine Simmetriche", 4);
  for (const int a : {1, 11, 21, 31, 41, 51, 61, 71, 81, 2, 12, 22, 32, 42, 52, 62, 72, 82})
    add(f, {a, 91 - a, opposite(91 - a), opposite(a)});
  for (const int a : {73, 83, 3, 13}) add(f, {a, opposite(a), 91 - a, opposite(91 - a)});  // another order
  c.push_back(f);

  f = family("Quartine a Somma Unita", 4);
  for (int a = 1; a <= 22; ++a) add(f, {a, a + 22, a + 45, a + 67});
  c.push_back(f);

  f = family("Quartine a Cifra Composta", 4);
  digitPairs(f, 7, 8, [](int x, int y) { return std::vector<int>{x, y, 10 * x + y, 10 * y + x}; });
  c.push_back(f);

  f = family("Quartine a Cifra Zerata", 4);
  digitPairs(f, 8, 9, [](int x, int y) { return std::vector<int>{x, y, 10 * x, 10 * y}; });
  c.push_back(f);

  f = family("Quartine a Cifra Complementare", 4);
  for (const int a : {1, 11, 21, 31, 41, 51, 61, 71, 81, 2, 12, 22, 32, 42, 52, 62, 72, 82, 5, 15, 25, 35})
    add(f, {a, 90 - a, opposite(90 - a), opposite(a)});
  c.push_back(f);

  f = family("Quartine Bicifriche", 4);
  digitPairs(f, 7, 8, [](int x, int y) { return std::vector<int>{11 * x, 10 * x + y, 10 * y + x, 11 * y}; });
  c.push_back(f);

  f = family("Quartine a Numeretti Gemellati", 4);
  digitPairs(f, 7, 8, [](int x, int y) { return std::vector<int>{x, y, 11 * x, 11 * y}; });
  c.push_back(f);
  return c;
}

// The interval's name: its first number, a hyphen and its last.
std::string name(const Interval& i) {
  return std::to_string(i.numbers.front()) + "-" + std::to_string(i.numbers.back());
}

// A catalogue as C++ data: its intervals, then its families over them.
void emit(std::ostream& out, const std::string& tag, const std::vector<Family>& c) {
  out << "const SmallGroupInterval k" << tag << "Intervals[] = {\n";
  for (const Family& f : c) {
    out << "    // " << f.name << "\n";
    for (const Interval& i : f.intervals) {
      out << "    {\"" << name(i) << "\", {";
      for (int s = 0; s < 6; ++s) out << (s ? ", " : "") << (s < static_cast<int>(i.numbers.size()) ? i.numbers[s] : 0);
      out << "}},\n";
    }
  }
  out << "};\n\nconst SmallGroupFamily k" << tag << "Families[] = {\n";
  std::size_t first = 0;
  for (const Family& f : c) {
    out << "    {\"" << f.name << "\", " << f.size << ", {k" << tag << "Intervals + " << first << ", "
        << f.intervals.size() << "}},\n";
    first += f.intervals.size();
  }
  out << "};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string path =
      argc > 1 ? argv[1] : std::string(QV_SOURCE_DIR) + "/src/statistics/small_groups_catalogue_data.cpp";
  std::ostringstream out;
  out << "// The catalogues of the group windows: generated by tools/small_groups\n"
         "// (qv_small_groups_generator); do not edit. Each interval: its name and its six\n"
         "// slots in order (0 past the family's size).\n"
         "#include \"statistics/small_groups.h\"\n\nnamespace qv {\nnamespace {\n\n";
  emit(out, "FiveSix", fiveSix());
  emit(out, "ThreeFour", threeFour());
  out << "}  // namespace\n\n"
         "SmallGroupCatalogue fiveSixGroupCatalogue() { return kFiveSixFamilies; }\n"
         "SmallGroupCatalogue threeFourGroupCatalogue() { return kThreeFourFamilies; }\n\n"
         "}  // namespace qv\n";
  std::ofstream file(path);
  file << out.str();
  if (!file) {
    std::cerr << "cannot write " << path << "\n";
    return 1;
  }
  std::cout << "written " << path << "\n";
  return 0;
}
