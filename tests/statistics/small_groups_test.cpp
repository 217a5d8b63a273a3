// The two built-in catalogues of the group windows, the search of one group, the
// ranking of a family and the best group of every family, against a literal reading of
// their algorithms on small tie-heavy archives.
#include "statistics/small_groups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <set>
#include <sstream>

#include "statistics/group_reference.h"

namespace {

using qvref::archiveOf;
using qvref::drawOf;

// Every family's interval names in list order, as the windows list them.
struct NameList {
  // Holds the family name and its interval names separated by spaces, in the catalogue's order.
  const char* family;
  const char* names;
};
const NameList kFiveSixNames[] = {
    {"Cinquine A Coesione", "1-2 2-4 3-6 4-8 5-10 6-12 7-14 8-16 9-18 10-20 11-22 12-24 13-26 14-28 15-30 16-32 17-34 18-36 19-38 20-40 21-42 22-44"},
    {"Cinquine Classiche", "12-58 13-47 14-36 15-25 16-14 17-3 18-82 23-36 24-25 25-14 26-3 27-82 28-71 34-14 35-3 36-82 37-71 38-60 45-82 46-71 47-60 48-49 56-60 57-49 58-38 67-38 68-27 78-16"},
    {"Cinquine Consecutive", "1-5 5-9 9-13 13-17 17-21 21-25 25-29 29-33 33-37 37-41 41-45 45-49 49-53 53-57 57-61 61-65 65-69 69-73 73-77 77-81 81-85 85-89"},
    {"Cinquine Dispari", "1-9 11-19 21-29 31-39 41-49 51-59 61-69 71-79 81-89"},
    {"Cinquine Pari", "2-10 12-20 22-30 32-40 42-50 52-60 62-70 72-80 82-90"},
    {"Cinquine Pentagonali", "1-73 2-74 3-75 4-76 5-77 6-78 7-79 8-80 9-81 10-82 11-83 12-84 13-85 14-86 15-87 16-88 17-89 18-90"},
    {"Cinquine Radicali Correlative", "1-19 2-29 3-39 4-49 5-59 6-69 7-79 8-89"},
    {"Sestine Cifra Composta", "12-32 23-43 34-54 45-65 56-76 67-87"},
    {"Sestine Circolari", "1-6 7-12 13-18 19-24 25-30 31-36 37-42 43-48 49-54 55-60 61-66 67-72 73-78 79-84 85-90"},
    {"Sestine Consecutive", "1-6 6-11 11-16 16-21 21-26 26-31 31-36 36-41 41-46 46-51 51-56 56-61 61-66 66-71 71-76 76-81 81-86 1-90"},
    {"Sestine Distanza 45", "1-90 11-80 21-70 31-60 41-50 51-40 61-30 71-20 81-10"},
    {"Sestine Esagonali", "1-76 2-77 3-78 4-79 5-80 6-81 7-82 8-83 9-84 10-85 11-86 12-87 13-88 14-89 15-90"},
    {"Sestine Passo Multiplo", "1-6 2-12 3-18 4-24 5-30 6-36 7-42 8-48 9-54 10-60 11-66 12-72 13-78 14-84 15-90"},
    {"Sestine Somma 273", "1-90 2-89 3-88 4-87 5-86 6-85 7-84 8-83 9-82 10-81 11-80 12-79 13-78 14-77 15-76"},
    {"Sestine Tricifriche", "1-33 2-44 3-55 4-66 5-77 6-88"},
};
const NameList kThreeFourNames[] = {
    {"Terzine Consecutive", "1-3 2-4 3-5 4-6 5-7 6-8 7-9 8-10 9-11 10-12 11-13 12-14 13-15 14-16 15-17 16-18 17-19 18-20 19-21 20-22 21-23 22-24 23-25 24-26 25-27 26-28 27-29 28-30 29-31 30-32 31-33 32-34 33-35 34-36 35-37 36-38 37-39 38-40 39-41 40-42 41-43 42-44 43-45 44-46 45-47 46-48 47-49 48-50 49-51 50-52 51-53 52-54 53-55 54-56 55-57 56-58 57-59 58-60 59-61 60-62 61-63 62-64 63-65 64-66 65-67 66-68 67-69 68-70 69-71 70-72 71-73 72-74 73-75 74-76 75-77 76-78 77-79 78-80 79-81 80-82 81-83 82-84 83-85 84-86 85-87 86-88 87-89 88-90 89-1 90-2"},
    {"Terzine Simmetriche", "1-61 2-62 3-63 4-64 5-65 6-66 7-67 8-68 9-69 10-70 11-71 12-72 13-73 14-74 15-75 16-76 17-77 18-78 19-79 20-80 21-81 22-82 23-83 24-84 25-85 26-86 27-87 28-88 29-89 30-90"},
    {"Terzine Dispari", "1-5 7-11 13-17 19-23 25-29 31-35 37-41 43-47 49-53 55-59 61-65 67-71 73-77 79-83 85-89"},
    {"Terzine Pari", "2-6 8-12 14-18 20-24 26-30 32-36 38-42 44-48 50-54 56-60 62-66 68-72 74-78 80-84 86-90"},
    {"Terzine Centrali", "1-23 1-45 1-67 1-89 12-67 12-78 12-89 23-89 23-56 23-67 34-78 45-89"},
    {"Terzine a Somma Gemellare", "11-21 22-43 33-65 44-84 55-19 66-41 77-63 88-85 11-22 22-44 33-66 44-88 55-20 66-42 77-64 88-86"},
    {"Quartine Consecutive", "1-4 4-7 7-10 10-13 13-16 16-19 19-22 22-25 25-28 28-31 31-34 34-37 37-40 40-43 43-46 46-49 49-52 52-55 55-58 58-61 61-64 64-67 67-70 70-73 73-76 76-79 79-82 82-85 85-88 88-1"},
    {"Quartine Radicali", "1-19 2-29 3-39 4-49 5-59 6-69 7-79 8-89"},
    {"Quartine Simmetriche", "1-46 11-56 21-66 31-76 41-86 51-6 61-16 71-26 81-36 2-47 12-57 22-67 32-77 42-87 52-7 62-17 72-27 82-37 73-63 83-53 3-43 13-33"},
    {"Quartine a Somma Unita", "1-68 2-69 3-70 4-71 5-72 6-73 7-74 8-75 9-76 10-77 11-78 12-79 13-80 14-81 15-82 16-83 17-84 18-85 19-86 20-87 21-88 22-89"},
    {"Quartine a Cifra Composta", "1-21 1-31 1-41 1-51 1-61 1-71 1-81 2-32 2-42 2-52 2-62 2-72 2-82 3-43 3-53 3-63 3-73 3-83 4-54 4-64 4-74 4-84 5-65 5-75 5-85 6-76 6-86 7-87"},
    {"Quartine a Cifra Zerata", "1-20 1-30 1-40 1-50 1-60 1-70 1-80 1-90 2-30 2-40 2-50 2-60 2-70 2-80 2-90 3-40 3-50 3-60 3-70 3-80 3-90 4-50 4-60 4-70 4-80 4-90 5-60 5-70 5-80 5-90 6-70 6-80 6-90 7-80 7-90 8-90"},
    {"Quartine a Cifra Complementare", "1-46 11-56 21-66 31-76 41-86 51-6 61-16 71-26 81-36 2-47 12-57 22-67 32-77 42-87 52-7 62-17 72-27 82-37 5-50 15-60 25-70 35-80"},
    {"Quartine Bicifriche", "11-22 11-33 11-44 11-55 11-66 11-77 11-88 22-33 22-44 22-55 22-66 22-77 22-88 33-44 33-55 33-66 33-77 33-88 44-55 44-66 44-77 44-88 55-66 55-77 55-88 66-77 66-88 77-88"},
    {"Quartine a Numeretti Gemellati", "1-22 1-33 1-44 1-55 1-66 1-77 1-88 2-33 2-44 2-55 2-66 2-77 2-88 3-44 3-55 3-66 3-77 3-88 4-55 4-66 4-77 4-88 5-66 5-77 5-88 6-77 6-88 7-88"},
};

// Splits on whitespace, so runs of spaces yield no empty words.
std::vector<std::string> words(const char* text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Returns an empty vector when either the family or the interval is not found, so a failed lookup
// shows up as an empty result in the comparisons.
std::vector<int> numbersOf(qv::SmallGroupCatalogue catalogue, const char* family, const char* interval) {
  const qv::SmallGroupFamily* f = qv::findSmallGroupFamily(catalogue, family);
  if (!f) return {};
  const qv::SmallGroupInterval* i = qv::findSmallGroupInterval(*f, interval);
  return i ? qv::smallGroupNumbers(*f, *i) : std::vector<int>{};
}

// Returns the distinct numbers of all intervals and, through total, the count including repeats.
// The two sizes are equal only when no number is shared between intervals.
std::set<int> unionOf(const qv::SmallGroupFamily& family, int* total) {
  std::set<int> all;
  *total = 0;
  for (const auto& interval : family.intervals)
    for (const int n : qv::smallGroupNumbers(family, interval)) all.insert(n), ++*total;
  return all;
}

// Collects first, first+step and so on up to 90, leaving out missing. For example, allBut({}, 2,
// 2) gives the 45 even numbers from 2 to 90.
std::set<int> allBut(std::set<int> missing, int step = 1, int first = 1) {
  std::set<int> s;
  for (int n = first; n <= 90; n += step)
    if (!missing.count(n)) s.insert(n);
  return s;
}

}  // namespace

TEST(SmallGroupCatalogues, NamesCountsAndNumbersFollowTheRules) {
  struct Catalogue {
    qv::SmallGroupCatalogue catalogue;
    std::span<const NameList> names;
    int total, smaller, smallerSize;
  };
  // Five-six has 215 intervals, 116 of them Cinquine (22+28+22+9+9+18+8). Three-four has 402
  // intervals, 178 of them Terzine (90+30+15+15+12+16).
  const Catalogue catalogues[] = {{qv::fiveSixGroupCatalogue(), kFiveSixNames, 215, 116, 5},
                                  {qv::threeFourGroupCatalogue(), kThreeFourNames, 402, 178, 3}};
  for (const Catalogue& c : catalogues) {
    ASSERT_EQ(c.catalogue.size(), 15u);
    int total = 0, smaller = 0;
    for (std::size_t f = 0; f < 15; ++f) {
      const qv::SmallGroupFamily& family = c.catalogue[f];
      SCOPED_TRACE(family.name);
      EXPECT_STREQ(family.name, c.names[f].family);
      // The size follows the family's first word.
      const std::string first = words(family.name)[0];
      // Families starting with any other word count as six; for example, "Sestine Circolari" gives
      // 6.
      const int size = first == "Terzine" ? 3 : first == "Quartine" ? 4 : first == "Cinquine" ? 5 : 6;
      EXPECT_EQ(family.size, size);
      std::vector<std::string> names;
      std::set<std::string> unique;
      for (const qv::SmallGroupInterval& interval : family.intervals) {
        names.push_back(interval.name);
        unique.insert(interval.name);
        const std::vector<int> numbers = qv::smallGroupNumbers(family, interval);
        // The name is the first and the last number of the group, in slot order, not sorted. So
        // {51, 6, 84, 39, 85, 40} is named "51-40".
        EXPECT_EQ(interval.name, std::to_string(numbers.front()) + "-" + std::to_string(numbers.back()));
        EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), numbers.size()) << interval.name;
        for (const int n : numbers) EXPECT_TRUE(n >= 1 && n <= 90) << interval.name;
        // The slots past the family's size hold 0.
        for (int s = family.size; s < 6; ++s) EXPECT_EQ(interval.numbers[s], 0) << interval.name;
      }
      EXPECT_EQ(names, words(c.names[f].names));
      // Interval names are unique within a family.
      EXPECT_EQ(unique.size(), names.size());
      total += static_cast<int>(names.size());
      if (family.size == c.smallerSize) smaller += static_cast<int>(names.size());
    }
    EXPECT_EQ(total, c.total);
    EXPECT_EQ(smaller, c.smaller);
  }
}

TEST(SmallGroupCatalogues, QuotedRowsAndExceptions) {
  const auto fs = qv::fiveSixGroupCatalogue();
  const auto tf = qv::threeFourGroupCatalogue();
  struct Row {
    qv::SmallGroupCatalogue catalogue;
    const char* family;
    const char* interval;
    std::vector<int> numbers;
  };
  const Row rows[] = {
      {fs, "Cinquine A Coesione", "1-2", {1, 45, 46, 90, 2}},
      {fs, "Cinquine A Coesione", "2-4", {2, 44, 47, 59, 4}},
      {fs, "Cinquine A Coesione", "3-6", {3, 43, 48, 88, 6}},
      {fs, "Cinquine A Coesione", "22-44", {22, 24, 67, 69, 44}},
      {fs, "Cinquine Classiche", "12-58", {12, 21, 11, 22, 58}},
      {fs, "Cinquine Classiche", "17-3", {17, 71, 11, 77, 3}},
      {fs, "Cinquine Classiche", "18-82", {18, 81, 11, 88, 82}},
      {fs, "Cinquine Classiche", "78-16", {78, 87, 77, 88, 16}},
      {fs, "Cinquine Radicali Correlative", "1-19", {1, 11, 2, 10, 19}},
      {fs, "Cinquine Radicali Correlative", "5-59", {5, 55, 1, 50, 59}},
      {fs, "Cinquine Radicali Correlative", "8-89", {8, 88, 7, 80, 89}},
      {fs, "Sestine Cifra Composta", "12-32", {12, 13, 21, 23, 31, 32}},
      {fs, "Sestine Cifra Composta", "67-87", {67, 68, 76, 78, 86, 87}},
      {fs, "Sestine Consecutive", "1-90", {1, 86, 87, 88, 89, 90}},
      {fs, "Sestine Distanza 45", "1-90", {1, 46, 44, 89, 45, 90}},
      {fs, "Sestine Distanza 45", "41-50", {41, 86, 4, 49, 5, 50}},
      {fs, "Sestine Distanza 45", "51-40", {51, 6, 84, 39, 85, 40}},
      {fs, "Sestine Distanza 45", "81-10", {81, 36, 54, 9, 55, 10}},
      {fs, "Sestine Somma 273", "1-90", {1, 30, 31, 60, 61, 90}},
      {fs, "Sestine Somma 273", "15-76", {15, 16, 45, 46, 75, 76}},
      {fs, "Sestine Tricifriche", "1-33", {1, 2, 3, 11, 22, 33}},
      {fs, "Sestine Tricifriche", "6-88", {6, 7, 8, 66, 77, 88}},
      {tf, "Terzine Consecutive", "89-1", {89, 90, 1}},
      {tf, "Terzine Consecutive", "90-2", {90, 1, 2}},
      {tf, "Terzine Simmetriche", "1-61", {1, 31, 61}},
      {tf, "Terzine Centrali", "23-67", {23, 78, 67}},
      {tf, "Terzine a Somma Gemellare", "44-84", {44, 47, 84}},
      {tf, "Terzine a Somma Gemellare", "11-21", {11, 80, 21}},
      {tf, "Terzine a Somma Gemellare", "55-19", {55, 36, 19}},
      {tf, "Terzine a Somma Gemellare", "11-22", {11, 79, 22}},
      {tf, "Terzine a Somma Gemellare", "88-86", {88, 2, 86}},
      {tf, "Quartine Consecutive", "88-1", {88, 89, 90, 1}},
      {tf, "Quartine Simmetriche", "1-46", {1, 90, 45, 46}},
      {tf, "Quartine Simmetriche", "51-6", {51, 40, 85, 6}},
      {tf, "Quartine Simmetriche", "73-63", {73, 28, 18, 63}},
      {tf, "Quartine Simmetriche", "12-57", {12, 79, 34, 57}},
      {tf, "Quartine a Somma Unita", "12-79", {12, 34, 57, 79}},
      {tf, "Quartine a Cifra Composta", "1-61", {1, 6, 16, 61}},
      {tf, "Quartine a Cifra Complementare", "1-46", {1, 89, 44, 46}},
      {tf, "Quartine a Cifra Complementare", "51-6", {51, 39, 84, 6}},
      {tf, "Quartine a Cifra Complementare", "35-80", {35, 55, 10, 80}},
  };
  // Each quoted row must match exactly, order of numbers included.
  for (const Row& r : rows) EXPECT_EQ(numbersOf(r.catalogue, r.family, r.interval), r.numbers) << r.family << " " << r.interval;
  // Terzine Centrali, row by row.
  const std::vector<std::vector<int>> centrali = {{1, 12, 23},  {1, 34, 45},  {1, 56, 67},  {1, 78, 89},
                                                  {12, 34, 67}, {12, 45, 78}, {12, 56, 89}, {23, 34, 89},
                                                  {23, 45, 56}, {23, 78, 67}, {34, 56, 78}, {45, 67, 89}};
  const qv::SmallGroupFamily& c = *qv::findSmallGroupFamily(tf, "Terzine Centrali");
  // Compares all twelve Terzine Centrali intervals in list order.
  for (std::size_t k = 0; k < centrali.size(); ++k) EXPECT_EQ(qv::smallGroupNumbers(c, c.intervals[k]), centrali[k]);
  // Lookups are exact and within the family.
  EXPECT_EQ(qv::findSmallGroupFamily(fs, "Sestine"), nullptr);
  // Lookups are case sensitive.
  EXPECT_EQ(qv::findSmallGroupFamily(tf, "terzine consecutive"), nullptr);
  // An interval of another family is not found in this family.
  EXPECT_TRUE(numbersOf(fs, "Cinquine Classiche", "1-73").empty());
  // The spacing inside the name must match exactly.
  EXPECT_TRUE(numbersOf(tf, "Terzine Consecutive", "1 - 3").empty());
}

TEST(SmallGroupCatalogues, FamiliesCoverWhatTheyClaim) {
  const auto fs = qv::fiveSixGroupCatalogue();
  const auto tf = qv::threeFourGroupCatalogue();
  // For example, 1+30+31+60+61+90 = 273.
  for (const auto& interval : qv::findSmallGroupFamily(fs, "Sestine Somma 273")->intervals)
    EXPECT_EQ(std::accumulate(interval.numbers.begin(), interval.numbers.end(), 0), 273) << interval.name;
  // Families that divide a set of numbers: every number once.
  struct Partition {
    const char* family;
    std::set<int> numbers;
  };
  // Quartine Simmetriche leaves out 23 and 68, so 22 groups of four cover the other 88 numbers;
  // Terzine Simmetriche covers all 90 with 30 groups of three.
  const Partition partitions[] = {
      {"Terzine Simmetriche", allBut({})},
      {"Terzine Dispari", allBut({}, 2, 1)},
      {"Terzine Pari", allBut({}, 2, 2)},
      {"Quartine Simmetriche", allBut({23, 68})},
      {"Quartine a Cifra Complementare", allBut({45, 90})},
      {"Quartine a Somma Unita", allBut({45, 90})},
  };
  for (const Partition& p : partitions) {
    int total = 0;
    EXPECT_EQ(unionOf(*qv::findSmallGroupFamily(tf, p.family), &total), p.numbers) << p.family;
    // A total equal to the set's size means no number appears in two intervals.
    EXPECT_EQ(total, static_cast<int>(p.numbers.size())) << p.family;  // disjoint
  }
  // Terzine Centrali: each pair of the nine numbers in exactly one interval.
  std::map<std::pair<int, int>, int> pairs;
  const qv::SmallGroupFamily& centrali = *qv::findSmallGroupFamily(tf, "Terzine Centrali");
  for (const auto& interval : centrali.intervals) {
    std::vector<int> n = qv::smallGroupNumbers(centrali, interval);
    std::sort(n.begin(), n.end());
    for (int a = 0; a < 3; ++a)
      for (int b = a + 1; b < 3; ++b) ++pairs[{n[a], n[b]}];
  }
  EXPECT_EQ(pairs.size(), 36u);
  for (const auto& [pair, times] : pairs) EXPECT_EQ(times, 1) << pair.first << "-" << pair.second;
}

// --- The engine against a literal reading of the search and the two batches -----------

namespace {

// The search of one group as its steps are written: the slots' texts ("0" in a hidden
// slot included), positions compared in order, the class step by the number of hits.
struct LiteralSearch {
  // ambi through cinquine count combinations hit; the rit fields are delays; the exact fields
  // count the wheel results with exactly 2, 3, 4 or 5 hits.
  int ambi = 0, terni = 0, quaterne = 0, cinquine = 0;
  int ritAmbo = 0, ritTerno = 0, ritQuaterna = 0, ritCinquina = 0;
  int exact2 = 0, exact3 = 0, exact4 = 0, exact5 = 0;
  std::vector<int> list1, list2, list3, list4;  // terni, quaterne, cinquine, ambi
};

LiteralSearch literalSearch(const qv::Archive& a, const std::vector<int>& slots, int wheel, int start, int end) {
  LiteralSearch r;
  // Adds the combinations a result with that many hits contains: 3 hits make 1 terno and 3 ambi; 4
  // hits make 4 terni, 1 quaterna and 6 ambi; 5 hits also add 5 quaterne and 1 cinquina. Every
  // delay of the classes reached is reset. Fewer than 2 hits change nothing.
  const auto classStep = [&r](int d, int hits) {
    if (hits == 3) {
      r.list1.push_back(d), r.list4.push_back(d);
      r.ritTerno = 0, r.ritAmbo = 0, ++r.exact3, r.terni += 1, r.ambi += 3;
    } else if (hits == 4) {
      r.list1.push_back(d), r.list2.push_back(d), r.list4.push_back(d);
      r.ritQuaterna = 0, r.ritTerno = 0, r.ritAmbo = 0, ++r.exact4, r.terni += 4, r.quaterne += 1, r.ambi += 6;
    } else if (hits == 5) {
      r.list1.push_back(d), r.list2.push_back(d), r.list3.push_back(d), r.list4.push_back(d);
      r.ritCinquina = r.ritQuaterna = r.ritTerno = r.ritAmbo = 0;
      ++r.exact5, r.terni += 10, r.quaterne += 5, r.cinquine += 1, r.ambi += 10;
    } else if (hits == 2) {
      r.list4.push_back(d), r.ritAmbo = 0, ++r.exact2, r.ambi += 1;
    }
  };
  // Wheel 0 searches wheels 1 to 10; any other value searches only that wheel.
  const int firstWheel = wheel == 0 ? 1 : wheel, lastWheel = wheel == 0 ? 10 : wheel;
  for (int d = start; d <= end; ++d) {
    // Delays age only on draws whose position 1 is non-zero. They grow before the wheels are
    // checked, so a hit in the same draw leaves the delay at 0.
    if (a.cell(1, d) != 0) ++r.ritAmbo, ++r.ritTerno, ++r.ritQuaterna, ++r.ritCinquina;
    for (int w = firstWheel; w <= lastWheel; ++w) {
      int hits = 0;
      for (const int slot : slots) {
        // Wheel w holds positions 5w-4 to 5w; for example, wheel 4 holds 16 to 20.
        for (int p = 5 * w - 4; p <= 5 * w; ++p)
          if (slot == a.cell(p, d)) {
            ++hits;
            break;
          }
      }
      classStep(d, hits);
    }
  }
  return r;
}

// The slots as a window holds them: the shorter group of a window (three or five
// numbers) has a hidden "0" in its last slot.
std::vector<int> windowSlots(const qv::SmallGroupFamily& f, const qv::SmallGroupInterval& interval) {
  std::vector<int> slots = qv::smallGroupNumbers(f, interval);
  // Groups of odd size gain a trailing 0, so groups of 3 and 5 search 4 and 6 slots. The 0 is
  // compared like any other slot, so it matches a position holding 0.
  if (f.size % 2 == 1) slots.push_back(0);
  return slots;
}

struct LiteralPlace {
  std::string name;
  int key, other;
};

// The exchange sort of the rankings, indexes 1..n.
void literalSort(std::vector<LiteralPlace>& v) {
  // Indexes run 1..n as in the ranking being copied, so v[0] is a placeholder and the sort never
  // touches it.
  const int n = static_cast<int>(v.size()) - 1;  // v[0] unused
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (v[i].key < v[j].key) std::swap(v[i], v[j]);
}

std::vector<LiteralPlace> literalVai(const qv::Archive& a, const qv::SmallGroupFamily& f, int wheel, int start,
                                     int end, const std::string& order, const std::string& kind) {
  std::vector<LiteralPlace> v(1);
  for (const auto& interval : f.intervals) {
    const LiteralSearch s = literalSearch(a, windowSlots(f, interval), wheel, start, end);
    // With "Ritardo" the key is the delay and the count comes second; otherwise the count is the
    // key and the delay comes second. kind selects ambo or terno in both cases.
    const int key = order == "Ritardo" ? (kind == "Ambo" ? s.ritAmbo : s.ritTerno) : (kind == "Ambo" ? s.ambi : s.terni);
    const int other = order == "Ritardo" ? (kind == "Ambo" ? s.ambi : s.terni) : (kind == "Ambo" ? s.ritAmbo : s.ritTerno);
    v.push_back({interval.name, key, other});
  }
  literalSort(v);
  return v;
}

// Drops the placeholder at index 0.
std::vector<qv::SmallGroupPlace> places(const std::vector<LiteralPlace>& v) {
  std::vector<qv::SmallGroupPlace> out;
  for (std::size_t i = 1; i < v.size(); ++i) out.push_back({v[i].name, v[i].key, v[i].other});
  return out;
}

// Draws of few numbers (1..12), so that groups share hits and rankings tie; some draws
// with wheels not drawn, Bari among them.
qv::Archive tieHeavyArchive(unsigned seed, int draws) {
  std::mt19937 rng(seed);
  std::vector<qv::DrawRecord> records;
  for (int d = 0; d < draws; ++d) {
    std::map<int, std::array<int, 5>> wheels;
    for (int w = 1; w <= 10; ++w) {
      if (rng() % 7 == 0) continue;  // not drawn
      std::vector<int> pool(12);
      std::iota(pool.begin(), pool.end(), 1);
      std::shuffle(pool.begin(), pool.end(), rng);
      wheels[w] = {pool[0], pool[1], pool[2], pool[3], pool[4]};
    }
    records.push_back(drawOf(wheels));
  }
  return archiveOf(records);
}

// A small catalogue over the numbers 1..12: groups of every size, most of them tying.
const qv::SmallGroupInterval kSmallIntervals[] = {
    {"1-3", {1, 2, 3, 0, 0, 0}},        {"4-6", {4, 5, 6, 0, 0, 0}},   {"7-9", {7, 8, 9, 0, 0, 0}},
    {"10-12", {10, 11, 12, 0, 0, 0}},   {"3-1", {3, 2, 1, 0, 0, 0}},   {"1-4", {1, 2, 3, 4, 0, 0}},
    {"5-8", {5, 6, 7, 8, 0, 0}},        {"9-12", {9, 10, 11, 12, 0, 0}}, {"1-5", {1, 2, 3, 4, 5, 0}},
    {"8-12", {8, 9, 10, 11, 12, 0}},    {"1-6", {1, 2, 3, 4, 5, 6}},   {"7-12", {7, 8, 9, 10, 11, 12}},
    {"12-1", {12, 10, 8, 6, 4, 1}},
};
// The families take consecutive runs of the array: offsets 0, 5, 8 and 10 with counts 5, 3, 2 and
// 3 cover all thirteen intervals.
const qv::SmallGroupFamily kSmallFamilies[] = {
    {"Terzine", 3, {kSmallIntervals + 0, 5}},
    {"Quartine", 4, {kSmallIntervals + 5, 3}},
    {"Cinquine", 5, {kSmallIntervals + 8, 2}},
    {"Sestine", 6, {kSmallIntervals + 10, 3}},
};

}  // namespace

TEST(SmallGroupEngine, SearchMatchesTheLiteralSteps) {
  const qv::Archive a = tieHeavyArchive(7, 60);
  for (const auto& family : kSmallFamilies)
    for (const auto& interval : family.intervals)
      for (const int wheel : {0, 1, 4, 10})
        for (const qv::Span span : {qv::Span{1, 60}, qv::Span{17, 43}, qv::Span{30, 20}}) {
          SCOPED_TRACE(std::string(interval.name) + " wheel " + std::to_string(wheel));
          const qv::GroupResult r =
              qv::searchSmallGroup(a, qv::smallGroupNumbers(family, interval), wheel, span);
          const LiteralSearch l = literalSearch(a, windowSlots(family, interval), wheel, span.first, span.last);
          EXPECT_EQ((std::array{r[0].combinations, r[1].combinations, r[2].combinations, r[3].combinations}),
                    (std::array{l.ambi, l.terni, l.quaterne, l.cinquine}));
          EXPECT_EQ((std::array{r[0].delay, r[1].delay, r[2].delay, r[3].delay}),
                    (std::array{l.ritAmbo, l.ritTerno, l.ritQuaterna, l.ritCinquina}));
          const int length = span.last - span.first + 1;
          const int exact[] = {l.exact2, l.exact3, l.exact4, l.exact5};
          for (int c = 0; c < 4; ++c)
            EXPECT_EQ(r[c].frequency.value_or(0), exact[c] ? length / exact[c] : 0);
          // The ambo draws match list4, and the terno, quaterna and cinquina draws match lists 1,
          // 2 and 3.
          EXPECT_EQ(r[0].draws, l.list4);
          EXPECT_EQ(r[1].draws, l.list1);
          EXPECT_EQ(r[2].draws, l.list2);
          EXPECT_EQ(r[3].draws, l.list3);
        }
}

TEST(SmallGroupEngine, RankingAndBestMatchTheLiteralBatches) {
  const qv::Archive a = tieHeavyArchive(11, 45);
  const qv::SmallGroupCatalogue small(kSmallFamilies);
  struct Case {
    qv::SmallGroupCatalogue catalogue;
    int wheel;
    qv::Span span;
  };
  const Case cases[] = {{small, 0, {1, 45}}, {small, 3, {5, 40}}, {qv::threeFourGroupCatalogue(), 0, {1, 45}},
                        {qv::fiveSixGroupCatalogue(), 7, {1, 45}}};
  // The real catalogues use numbers up to 90, so they are run on an archive drawn from all of
  // 1..90, with every wheel drawn.
  const qv::Archive wide = qvref::archiveOf([] {
    // Numbers over the whole 1..90 for the real catalogues: few hits, many ties at 0.
    std::mt19937 rng(5);
    std::vector<qv::DrawRecord> records;
    for (int d = 0; d < 45; ++d) {
      std::map<int, std::array<int, 5>> wheels;
      for (int w = 1; w <= 10; ++w) {
        std::vector<int> pool(90);
        std::iota(pool.begin(), pool.end(), 1);
        std::shuffle(pool.begin(), pool.end(), rng);
        wheels[w] = {pool[0], pool[1], pool[2], pool[3], pool[4]};
      }
      records.push_back(drawOf(wheels));
    }
    return records;
  }());
  for (const Case& c : cases) {
    // The small catalogue is recognised by its data pointer and gets the tie-heavy archive.
    const qv::Archive& archive = c.catalogue.data() == small.data() ? a : wide;
    for (const char* order : {"Ritardo", "Sortite"})
      for (const char* kind : {"Ambo", "Terno"}) {
        SCOPED_TRACE(std::string(order) + " " + kind + " wheel " + std::to_string(c.wheel));
        const qv::SmallGroupKey key = *qv::readSmallGroupKey(order, kind);
        std::vector<LiteralPlace> best(1);
        for (const auto& family : c.catalogue) {
          const auto literal = literalVai(archive, family, c.wheel, c.span.first, c.span.last, order, kind);
          const qv::SmallGroupRanking ranking = qv::rankSmallGroupFamily(archive, family, c.wheel, c.span, key);
          ASSERT_EQ(ranking.places, places(literal)) << family.name;
          // literal[1] is the family's top place once the literal sort has run.
          best.push_back({std::string(family.name) + " " + literal[1].name, literal[1].key, literal[1].other});
        }
        literalSort(best);
        const qv::SmallGroupBest engine = qv::bestSmallGroupOfEveryFamily(archive, c.catalogue, c.wheel, c.span, key);
        EXPECT_EQ(engine.places, places(best));
        const auto& lastFamily = c.catalogue.back();
        EXPECT_EQ(engine.lastFamily.places,
                  places(literalVai(archive, lastFamily, c.wheel, c.span.first, c.span.last, order, kind)));
        // After the batch, the last family also carries the search result of its last interval.
        EXPECT_EQ(engine.lastFamily.last,
                  qv::searchSmallGroup(archive, qv::smallGroupNumbers(lastFamily, lastFamily.intervals.back()),
                                       c.wheel, c.span));
      }
  }
}

TEST(SmallGroupEngine, EqualKeysKeepTheExchangeSortOrder) {
  // Keys 5, 5, 7 in list order rank as 7, the second 5, the first 5.
  const qv::Archive a = archiveOf({drawOf({{1, {1, 2, 3, 4, 5}}})});
  // 50 and 51 are not drawn, so "1-2" and "3-4" each hit two numbers, giving one ambo each, while
  // "1-3" hits three numbers, giving three ambi. The exchange sort then gives 1-3, 3-4, 1-2.
  const qv::SmallGroupInterval intervals[] = {{"1-2", {1, 2, 50, 0, 0, 0}},
                                              {"3-4", {3, 4, 51, 0, 0, 0}},
                                              {"1-3", {1, 2, 3, 0, 0, 0}}};
  const qv::SmallGroupFamily family{"Prova", 3, intervals};
  // Sortite di Ambo: 1, 1, 3.
  const auto ranking = qv::rankSmallGroupFamily(a, family, 0, {1, 1}, {true, false});
  EXPECT_EQ(ranking.places, (std::vector<qv::SmallGroupPlace>{{"1-3", 3, 0}, {"3-4", 1, 0}, {"1-2", 1, 0}}));
  EXPECT_EQ(ranking.figures[2], (qv::SmallGroupFigures{0, 0, 3, 1}));
}

TEST(SmallGroupEngine, KeysWordsAndTimeQuestions) {
  // A misspelled word or a lower-case word gives no key.
  EXPECT_FALSE(qv::readSmallGroupKey("Ritard", "Ambo"));
  EXPECT_FALSE(qv::readSmallGroupKey("Sortite", "ambo"));
  const qv::SmallGroupLineWords w = qv::smallGroupLineWords(*qv::readSmallGroupKey("Sortite", "Terno"));
  EXPECT_STREQ(w.label1, " - Terno Sortito: ");
  EXPECT_STREQ(w.label2, " Volte - Ritardo: ");
  EXPECT_STREQ(qv::smallGroupLineWords({false, false}).tail, " Volte");

  struct Estimate {
    int seconds;
    int expected;
  };
  // Each estimate is compared with a fixed figure. For example, the five-six ranking goes from 8
  // at 1999 draws to 16 at 2000 draws.
  const Estimate estimates[] = {
      {qv::fiveSixRankingSeconds(1999), 8},
      {qv::fiveSixRankingSeconds(2000), 16},
      {qv::threeFourRankingSeconds(2000, "Terzine Consecutive"), 80},
      {qv::threeFourRankingSeconds(2000, "Quartine a Cifra Zerata"), 32},
      {qv::threeFourRankingSeconds(2000, "Quartine Bicifriche"), 24},
      {qv::threeFourRankingSeconds(999, "Terzine Simmetriche"), -8},
      {qv::threeFourRankingSeconds(2000, "Terzine Centrali"), 16},
      {qv::fiveSixBestSeconds(3099, false), 30},
      {qv::fiveSixBestSeconds(3100, false), 31},
      {qv::fiveSixBestSeconds(399, true), 30},
      {qv::fiveSixBestSeconds(10000, true), 1000},
      {qv::threeFourBestSeconds(10000, true), 2000},
      {qv::threeFourBestSeconds(1599, false), 30},
  };
  for (const Estimate& e : estimates) EXPECT_EQ(e.seconds, e.expected);
  // The ranking asks only when the second argument is true, and 16 asks where 8 does not. The best
  // batch asks from 31 seconds upward, not at 30.
  EXPECT_FALSE(qv::smallGroupRankingAsks(16, false));
  EXPECT_FALSE(qv::smallGroupRankingAsks(8, true));
  EXPECT_TRUE(qv::smallGroupRankingAsks(16, true));
  EXPECT_FALSE(qv::smallGroupBestAsks(30));
  EXPECT_TRUE(qv::smallGroupBestAsks(31));
  EXPECT_EQ(qv::smallGroupRankingQuestion(16),
            "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa 16 secondi. Vuoi Continuare?");
  // The seconds are also shown split into minutes and seconds: 1000 gives 16 minutes and 40
  // seconds, and 31 gives 0 minutes and 31 seconds.
  EXPECT_EQ(qv::smallGroupBestQuestion(10000, 1000),
            "Il calcolo verrà eseguito su 10000 estrazioni e richiederà circa 1000 secondi (circa 16 minuti e 40 "
            "secondi). Vuoi Continuare?");
  EXPECT_EQ(qv::smallGroupBestQuestion(3100, 31),
            "Il calcolo verrà eseguito su 3100 estrazioni e richiederà circa 31 secondi (circa 0 minuti e 31 "
            "secondi). Vuoi Continuare?");
}

TEST(SmallGroupEngine, ReportsHoldOneLineAPlace) {
  const std::vector<qv::SmallGroupPlace> places = {{"7-14", 23, 101}, {"1-2", 5, 90}};
  const auto vai = qv::smallGroupRankingReport("Cinquine A Coesione Su Tutte le Ruote", places, {false, false});
  // Two places give eight lines, with the title at index 3 and the places at indexes 5 and 6.
  ASSERT_EQ(vai.size(), 8u);
  EXPECT_EQ(qv::plainText(vai[3]), "Cinquine A Coesione Su Tutte le Ruote");
  EXPECT_EQ(qv::plainText(vai[5]), "1            7-14 - Ritardo Ambo: 23 - Sortito: 101 Volte");
  // The third piece of a place line is the interval name, in red, with the flag set.
  EXPECT_EQ(vai[5][2], (qv::Piece{"7-14", qv::Ink::Red, true}));
  EXPECT_EQ(qv::plainText(vai[6]), "2            1-2 - Ritardo Ambo: 5 - Sortito: 90 Volte");
  const std::vector<qv::SmallGroupPlace> best = {{"Sestine Circolari 43-48", 412, 6}};
  const auto migliore = qv::smallGroupBestReport("Ritardo di Terno Su Bari", best, qv::SmallGroupKey{false, true});
  EXPECT_EQ(qv::plainText(migliore[4]), "Ritardo di Terno Su Bari");
  EXPECT_EQ(qv::plainText(migliore[6]), "1 - Sestine Circolari 43-48 - Ritardo Terno: 412 - Sortito: 6 Volte");
  EXPECT_EQ(migliore[6][2].ink, qv::Ink::Blue);
  EXPECT_EQ(qv::plainText(qv::smallGroupBestReport("x", best, {{true, false}})[6]),
            "1 - Sestine Circolari 43-48 - Ambo Sortito: 412 Volte - Ritardo: 6");
  // With no key, the Migliore report stops at six lines and has no place lines.
  EXPECT_EQ(qv::smallGroupBestReport("x", best, std::nullopt).size(), 6u);
}
