// Ambology: the eight families, the scan against a literal draw-by-draw transcription on a
// small archive full of ties, the reading of a search, the ranking with its ties and
// frequencies, the report and the numbers of the exports.
#include "methods/ambology.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/errors.h"

namespace {

using qv::AmbologyCounts;
using qv::AmbologyPair;

// A draw whose wheels hold the given five numbers (wheel 1..10), the others not drawn.
qv::DrawRecord draw(const std::map<int, std::array<int, 5>>& wheels) {
  qv::DrawRecord r{};
  for (const auto& [w, numbers] : wheels)
    for (int x = 0; x < 5; ++x) r[static_cast<size_t>(5 * (w - 1) + x)] = static_cast<std::uint8_t>(numbers[x]);
  return r;
}

// The count as the window's loop runs it: draw by draw, wheel by wheel, pair by pair, each
// pair read back from its text, hits counted cell by cell; the delay grows on Bari's step
// when the draw's first Bari cell holds a number (for one wheel: at every pair step); every
// wheel where a pair comes out gives it one outing.
std::vector<AmbologyCounts> literalScan(const qv::Archive& a, const std::vector<AmbologyPair>& pairs, int wheel,
                                        int first, int last) {
  std::vector<AmbologyCounts> t(pairs.size());
  for (int d = first; d <= last; ++d) {
    for (int w = (wheel == 0 ? 1 : wheel); w <= (wheel == 0 ? 10 : wheel); ++w) {
      for (size_t k = 0; k < pairs.size(); ++k) {
        const std::string text = qv::ambologyPairText(pairs[k]);
        const bool oneDigit = text[1] == ' ';
        const int n1 = std::stoi(text.substr(0, oneDigit ? 1 : 2));
        const int n2 = std::stoi(text.substr(oneDigit ? 2 : 3));
        int hits = 0;
        for (int p = 5 * w - 4; p <= 5 * w; ++p) {
          if (a.cell(p, d) == n1) {
            ++hits;
          } else if (a.cell(p, d) == n2) {
            ++hits;
          }
        }
        if ((wheel != 0 || w == 1) && a.cell(1, d) != 0) ++t[k].delay;
        if (hits >= 2) {
          if (t[k].delay > t[k].longest) t[k].longest = t[k].delay;
          t[k].delay = 0;
          ++t[k].outings;
        }
      }
    }
  }
  return t;
}

// Draws full of coincidences: three twins on one wheel, two disjoint reversible pairs on
// one wheel, a pair on several wheels of one draw, wheels not drawn, a draw without Bari.
qv::Archive tieArchive() {
  qv::Archive a;
  a.draws = {
      draw({{1, {11, 22, 33, 45, 60}}, {8, {11, 22, 1, 2, 3}}, {2, {12, 21, 34, 43, 90}}}),
      draw({{1, {1, 90, 2, 89, 5}}, {3, {1, 46, 5, 50, 6}}}),
      draw({{2, {11, 22, 44, 55, 12}}, {4, {2, 4, 6, 8, 3}}}),  // Bari not drawn
      draw({}),                                                   // nothing drawn
      draw({{1, {13, 31, 24, 42, 7}}, {5, {13, 31, 1, 3, 9}}, {6, {5, 90, 10, 15, 1}}, {10, {1, 6, 2, 7, 88}}}),
      draw({{1, {2, 4, 8, 16, 32}}, {7, {3, 9, 27, 81, 1}}, {9, {45, 90, 44, 46, 1}}}),
      draw({{1, {11, 22, 33, 44, 55}}, {2, {66, 77, 88, 11, 22}}, {3, {12, 21, 13, 31, 14}}}),
      draw({{1, {20, 70, 1, 2, 3}}}),
  };
  return a;
}

TEST(Ambology, FamiliesInTheirOrder) {
  struct Case {
    const char* family;
    size_t size;
    std::vector<std::string> firstAndLast;
  };
  const Case cases[] = {
      {"Gemelli", 28, {"11 22", "11 33", "77 88"}},   {"Complementari", 44, {"1 89", "2 88", "44 46"}},
      {"Simmetrici", 45, {"1 90", "2 89", "45 46"}},  {"Vertibili", 28, {"12 21", "13 31", "78 87"}},
      {"Diametrali", 45, {"1 46", "2 47", "45 90"}},  {"Diametrali in Decina", 45, {"1 6", "2 7", "84 89"}},
      {"Biunivoci", 45, {"1 2", "2 4", "45 90"}},     {"Triplicati", 30, {"1 3", "2 6", "30 90"}},
  };
  for (const Case& c : cases) {
    const auto family = qv::ambologyFamilyIndex(c.family);
    ASSERT_TRUE(family) << c.family;
    const auto& pairs = qv::ambologyFamily(*family);
    ASSERT_EQ(pairs.size(), c.size) << c.family;
    EXPECT_EQ(qv::ambologyPairText(pairs[0]), c.firstAndLast[0]) << c.family;
    EXPECT_EQ(qv::ambologyPairText(pairs[1]), c.firstAndLast[1]) << c.family;
    EXPECT_EQ(qv::ambologyPairText(pairs.back()), c.firstAndLast[2]) << c.family;
    std::set<std::pair<int, int>> seen;
    for (const AmbologyPair& p : pairs) {
      EXPECT_TRUE(p.first >= 1 && p.first < p.second && p.second <= 90) << c.family;
      EXPECT_TRUE(seen.insert({p.first, p.second}).second) << c.family << " repeats a pair";
    }
  }
  // Twins by the smaller then the larger; the decade pairs with 90 as the first decade's 0.
  const auto& twins = qv::ambologyFamily(0);
  EXPECT_EQ(qv::ambologyPairText(twins[7]), "22 33");
  EXPECT_EQ(qv::ambologyPairText(twins[6]), "11 88");
  const auto& decades = qv::ambologyFamily(5);
  std::vector<std::string> firstSeven;
  for (int k = 0; k < 7; ++k) firstSeven.push_back(qv::ambologyPairText(decades[k]));
  EXPECT_EQ(firstSeven, (std::vector<std::string>{"1 6", "2 7", "3 8", "4 9", "5 90", "10 15", "11 16"}));
  EXPECT_FALSE(qv::ambologyFamilyIndex("gemelli"));
  EXPECT_FALSE(qv::ambologyFamilyIndex("Gemell"));
}

TEST(Ambology, ScanMatchesTheDrawByDrawCountOnEveryFamilyWheelAndSpan) {
  const qv::Archive a = tieArchive();
  for (int f = 0; f < 8; ++f)
    for (int wheel = 0; wheel <= 10; ++wheel)
      for (const auto& [first, last] : std::vector<std::pair<int, int>>{{1, 8}, {2, 7}, {3, 3}, {5, 8}})
        EXPECT_EQ(qv::ambologyScan(a, qv::ambologyFamily(f), wheel, first, last),
                  literalScan(a, qv::ambologyFamily(f), wheel, first, last))
            << "family " << f << " wheel " << wheel << " span " << first << "-" << last;
}

TEST(Ambology, EveryPairThatComesOutOnAWheelGainsAnOuting) {
  const qv::Archive a = tieArchive();
  const auto& twins = qv::ambologyFamily(0);
  const auto all = qv::ambologyScan(a, twins, 0, 1, 1);
  // Draw 1: "11 22", "11 33" and "22 33" on Bari, "11 22" on Roma too.
  EXPECT_EQ(all[0], (AmbologyCounts{0, 1, 2}));  // "11 22"
  EXPECT_EQ(all[1], (AmbologyCounts{0, 1, 1}));  // "11 33"
  EXPECT_EQ(all[7], (AmbologyCounts{0, 1, 1}));  // "22 33"
  EXPECT_EQ(all[2], (AmbologyCounts{1, 0, 0}));  // "11 44"
  // Two disjoint reversible pairs on Bari in draw 5, one of them on Milano as well.
  const auto& reversibles = qv::ambologyFamily(3);
  const auto rev = qv::ambologyScan(a, reversibles, 0, 5, 5);
  EXPECT_EQ(rev[1], (AmbologyCounts{0, 1, 2}));  // "13 31"
  EXPECT_EQ(rev[8], (AmbologyCounts{0, 1, 1}));  // "24 42"
  // Draw 3 has no Bari: no delay grows, an outing elsewhere closes the delay it had.
  const auto noBari = qv::ambologyScan(a, twins, 2, 1, 3);
  EXPECT_EQ(noBari[2], (AmbologyCounts{0, 2, 1}));  // "11 44" on Cagliari in draw 3, after draws 1 and 2
  EXPECT_EQ(noBari[3], (AmbologyCounts{0, 2, 1}));  // "11 55" too
  EXPECT_EQ(noBari[4], (AmbologyCounts{2, 0, 0}));  // "11 66": two draws with Bari
  // One wheel: the chosen wheel not drawn still makes the delay grow when Bari was drawn.
  const auto roma = qv::ambologyScan(a, twins, 8, 1, 8);
  EXPECT_EQ(roma[0], (AmbologyCounts{5, 1, 1}));  // out in draw 1, then draws 2, 5, 6, 7, 8 with Bari
  // Draws past the archive read nothing.
  EXPECT_EQ(qv::ambologyScan(a, twins, 0, 1, 8), qv::ambologyScan(a, twins, 0, 1, 9000));
}

TEST(Ambology, ReadingASearch) {
  struct Case {
    const char *wheel, *key, *first, *last;
    int expWheel, expFirst, expLast;
    qv::AmbologyKey expKey;
    bool refused;
  };
  const Case cases[] = {
      {"Su Tutte le Ruote", "Ritardo", "Prima Estrazione", "Ultima Estrazione", 0, 1, 7384, qv::AmbologyKey::Delay, false},
      {"Su Bari", "Max Rit St", "500", "1000", 1, 500, 1000, qv::AmbologyKey::Longest, false},
      {"Su Venezia", "Sortite", "7000", "9999", 10, 7000, 9999, qv::AmbologyKey::Outings, false},
      {"Su Venezia", "Sortite", "7000", "10000", 10, 7000, 10000, qv::AmbologyKey::Outings, false},
      {"Su Roma", "Ritardo", "7384", "7384", 8, 7384, 7384, qv::AmbologyKey::Delay, false},
      {"su bari", "Ritardo", "1", "10", 0, 0, 0, {}, true},
      {"Su Tutte", "Ritardo", "1", "10", 0, 0, 0, {}, true},
      {"Su Roma", "Frequenza", "1", "10", 0, 0, 0, {}, true},
      {"Su Roma", "Ritardo", "0", "10", 0, 0, 0, {}, true},
      {"Su Roma", "Ritardo", "-5", "10", 0, 0, 0, {}, true},
      {"Su Roma", "Ritardo", "11", "10", 0, 0, 0, {}, true},
      {"Su Roma", "Ritardo", "8000", "9000", 0, 0, 0, {}, true},
      {"Su Roma", "Ritardo", "100", "10001", 0, 0, 0, {}, true},
      {"Su Roma", "Ritardo", "100", "65537", 0, 0, 0, {}, true},
  };
  for (const Case& c : cases) {
    const auto r = qv::readAmbologySearch(c.wheel, c.key, c.first, c.last, 7384);
    EXPECT_EQ(!r.ok(), c.refused) << c.wheel << " " << c.key << " " << c.first << "-" << c.last;
    if (!r.ok() || c.refused) continue;
    EXPECT_EQ(r.request.wheel, c.expWheel);
    EXPECT_EQ(r.request.first, c.expFirst);
    EXPECT_EQ(r.request.last, c.expLast);
    EXPECT_EQ(r.request.key, c.expKey);
  }
  EXPECT_EQ(qv::readAmbologySearch("Su Roma", "Ritardo", "1", "10001", 7384).refusal,
            "Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio");
  for (const auto& [first, last] : std::vector<std::pair<const char*, const char*>>{{"", "10"}, {"abc", "10"}, {"1", ""}, {"1", "1x"}})
    EXPECT_THROW(qv::readAmbologySearch("Su Roma", "Ritardo", first, last, 7384), qv::ConversionError) << first << last;
}

TEST(Ambology, QuestionOnlyFromSixteenSeconds) {
  EXPECT_EQ(qv::ambologyQuestion(1599), "");
  EXPECT_EQ(qv::ambologyQuestion(1600),
            "Il calcolo verrà eseguito su 1600 estrazioni e richiederà circa 16 secondi. Vuoi Continuare?");
  EXPECT_EQ(qv::ambologyQuestion(7384),
            "Il calcolo verrà eseguito su 7384 estrazioni e richiederà circa 73 secondi. Vuoi Continuare?");
}

std::vector<std::string> rankedTexts(const std::vector<qv::AmbologyRow>& rows, size_t count) {
  std::vector<std::string> texts;
  for (size_t k = 0; k < count; ++k) texts.push_back(qv::ambologyPairText(rows[k].pair));
  return texts;
}

TEST(Ambology, RankingKeepsTheExchangeSortTies) {
  const std::vector<AmbologyPair> pairs = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
  // Outings 1, 0, 1, 2: D, C, A, B, then the rest in the order the exchanges leave.
  const std::vector<AmbologyCounts> outings = {{5, 3, 1}, {6, 0, 0}, {2, 4, 1}, {1, 1, 2}, {0, 0, 0}};
  const auto byOutings = qv::ambologyRanking(pairs, outings, qv::AmbologyKey::Outings, 1, 1001);
  EXPECT_EQ(rankedTexts(byOutings, 5), (std::vector<std::string>{"7 8", "5 6", "1 2", "3 4", "9 10"}));
  EXPECT_EQ(byOutings[0].frequency, 500);  // 1000 div 2
  EXPECT_EQ(byOutings[3].frequency, 0);    // never came out
  // Keys 2, 2, 3: 3, then the two 2s in reverse order.
  const std::vector<AmbologyCounts> delays = {{2, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  const std::vector<AmbologyPair> three(pairs.begin(), pairs.begin() + 3);
  EXPECT_EQ(rankedTexts(qv::ambologyRanking(three, delays, qv::AmbologyKey::Delay, 1, 1), 3),
            (std::vector<std::string>{"5 6", "3 4", "1 2"}));
  const auto byLongest = qv::ambologyRanking(pairs, outings, qv::AmbologyKey::Longest, 1, 1);
  EXPECT_EQ(rankedTexts(byLongest, 2), (std::vector<std::string>{"5 6", "1 2"}));
  // Frequencies: the span's end minus its start, not its draw count; one draw gives 0.
  const std::vector<AmbologyCounts> seven = {{0, 0, 7}};
  EXPECT_EQ(qv::ambologyRanking({{1, 2}}, seven, qv::AmbologyKey::Delay, 1, 1001)[0].frequency, 142);
  EXPECT_EQ(qv::ambologyRanking({{1, 2}}, {{0, 1, 1}}, qv::AmbologyKey::Delay, 9, 9)[0].frequency, 0);
  EXPECT_EQ(qv::ambologyTitleEnding(qv::AmbologyKey::Longest), " Con Maggior Ritardo Storico");
}

qv::AmbologySearch searchOf(int family) {
  qv::AmbologySearch s;
  s.family = family;
  s.request = {qv::AmbologyKey::Outings, 8, 1, 7384};
  s.wheelText = "Su Roma";
  const auto& pairs = qv::ambologyFamily(family);
  std::vector<AmbologyCounts> counts(pairs.size());
  for (size_t k = 0; k < counts.size(); ++k) counts[k] = {static_cast<int>(k), 3, static_cast<int>(k % 4)};
  s.rows = qv::ambologyRanking(pairs, counts, s.request.key, 1, 7384);
  return s;
}

TEST(Ambology, ReportLineForLine) {
  const auto lines = qv::ambologyReport(searchOf(2), "www.example.it");
  const std::string rule(180, '-'), indent(24, ' ');
  ASSERT_EQ(lines.size(), 6u + 9 + 3 + 10 + 4);
  EXPECT_EQ(lines[0], rule);
  EXPECT_EQ(lines[1], indent + "Gli Ambi Simmetrici Ordinati Per Sortite");
  EXPECT_EQ(lines[2], indent + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 7384 Su Roma");
  EXPECT_EQ(lines[3], rule);
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5], "Gruppo Ambi Simmetrici: (45)");
  EXPECT_EQ(lines[6], "1 90 - 2 89 - 3 88 - 4 87 - 5 86");
  EXPECT_EQ(lines[14], "41 50 - 42 49 - 43 48 - 44 47 - 45 46");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], "1 MIGLIORI 10 AMBI:");
  // Outings k % 4: the first pair with 3 outings is pair 4 ("4 87"), delay 3.
  EXPECT_EQ(lines[18], "4 87  -  Ritardo: 3  -  Max Rit St: 3  -  Sortito Volte: 3  -  Frequenza: 2461");
  EXPECT_EQ(lines.back(), "Ambologia by www.example.it");
  EXPECT_EQ(lines[lines.size() - 4], "");

  struct Layout {
    int family;
    size_t lines;
    size_t perLine;
  };
  for (const Layout l : {Layout{0, 7, 4}, Layout{3, 7, 4}, Layout{1, 11, 4}, Layout{5, 9, 5}, Layout{6, 9, 5},
                         Layout{7, 6, 5}}) {
    const auto report = qv::ambologyReport(searchOf(l.family), "x");
    EXPECT_EQ(report.size(), 6 + l.lines + 3 + 10 + 4) << l.family;
    const std::string& firstLine = report[6];
    EXPECT_EQ(static_cast<size_t>(std::count(firstLine.begin(), firstLine.end(), '-')), l.perLine - 1) << l.family;
  }
  EXPECT_EQ(qv::ambologyReport(searchOf(0), "x")[6], "11 22 - 11 33 - 11 44 - 11 55");
}

TEST(Ambology, ExportDropsAllButTheLastOfEqualNumbers) {
  const auto rows = [](const std::vector<AmbologyPair>& pairs) {
    std::vector<qv::AmbologyRow> r;
    for (const AmbologyPair& p : pairs) r.push_back({p, {}, 0});
    return r;
  };
  struct Case {
    std::vector<AmbologyPair> pairs;
    std::array<int, 10> numbers;
    int dropped;
    std::string message;
  };
  const Case cases[] = {
      {{{11, 22}, {11, 33}, {22, 33}, {11, 44}, {22, 44}, {55, 66}},
       {0, 0, 0, 0, 0, 33, 11, 0, 22, 44},
       6,
       "Attenzione: 6 Numeri non sono stati esportati perchè doppi"},
      {{{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}}, {1, 0, 2, 0, 3, 6, 4, 8, 5, 10}, 2,
       "Attenzione: 2 Numeri non sono stati esportati perchè doppi"},
      {{{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}}, {1, 0, 2, 6, 3, 9, 4, 12, 5, 15}, 1,
       "Attenzione: 1 Numero non è stato esportato perchè doppio"},
      {{{1, 90}, {2, 89}, {3, 88}, {4, 87}, {5, 86}}, {1, 90, 2, 89, 3, 88, 4, 87, 5, 86}, 0, ""},
  };
  for (const Case& c : cases) {
    const auto e = qv::ambologyExport(rows(c.pairs));
    EXPECT_EQ(e.numbers, c.numbers);
    EXPECT_EQ(e.dropped, c.dropped);
    EXPECT_EQ(qv::ambologyDroppedMessage(e.dropped), c.message);
  }
}

}  // namespace
