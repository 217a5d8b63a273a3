// The catalogue of nine- and ten-number groups, the family and best-interval rankings
// against their literal algorithm, the batches' questions and the printed report.
#include "statistics/ten_groups.h"

#include <gtest/gtest.h>

#include <set>

#include "statistics/group_catalogue.h"
#include "statistics/group_ranking.h"
#include "statistics/group_reference.h"

namespace {

const std::vector<int> kSlots2_82[] = {{2, 19, 22, 39, 42, 59, 62, 79, 82, 0},
                                       {2, 12, 22, 32, 42, 52, 62, 72, 82, 0},
                                       {2, 20, 22, 24, 26, 28, 42, 62, 82, 0}};

// Each family's name and interval count must match this table in catalogue order. Every interval
// is then checked for ten slots, distinct used numbers within 1..90, a name made from its first
// and last used slot, no repeated name within the family, and a lookup that returns that very
// element.
TEST(GroupCatalogue, TwelveFamiliesInListOrderWithTheirIntervals) {
  const qv::GroupCatalogue catalogue = qv::catalogogruppi();
  const std::vector<std::pair<std::string_view, size_t>> families = {
      {"Decine Naturali", 9}, {"Decine Cabalistiche", 9}, {"Decine Simmetriche", 9}, {"Decine Somma 19", 9},
      {"Figure", 9},          {"Controfigure", 10},       {"Figura Consecutiva", 10}, {"Cadenze", 10},
      {"Cifra Pura", 9},      {"Cifra Impura", 9},        {"Triploni", 9},            {"Lunghe a Base Gemellare", 8}};
  ASSERT_EQ(catalogue.size(), families.size());
  // The table's counts add up to 45 ten-number intervals (five families of 9) and 65 nine-number
  // ones (10+10+10+9+9+9+8).
  int ten = 0, nine = 0;
  for (size_t f = 0; f < families.size(); ++f) {
    const qv::GroupFamily& family = catalogue[f];
    EXPECT_EQ(family.name, families[f].first);
    EXPECT_EQ(family.intervals.size(), families[f].second) << family.name;
    std::set<std::string_view> names;
    for (const qv::CatalogueInterval& interval : family.intervals) {
      SCOPED_TRACE(std::string(family.name) + " " + std::string(interval.name));
      // The slot vector always has ten entries, even for nine-number groups; usedSlots is what
      // drops the unused tenth slot.
      ASSERT_EQ(interval.numbers.size(), 10u);
      const std::vector<int> used = qv::usedSlots(interval);
      // Families 1 to 5 hold ten numbers, the others nine with 0 in slot 10.
      EXPECT_EQ(used.size(), f < 5 ? 10u : 9u);
      (f < 5 ? ten : nine) += 1;
      if (f >= 5) EXPECT_EQ(interval.numbers[9], 0);
      // The name comes from slot order, not from the smallest and largest number: the "88-9" group
      // starts at 88 and ends at 9.
      EXPECT_EQ(interval.name, std::to_string(used.front()) + "-" + std::to_string(used.back()));
      EXPECT_EQ(std::set<int>(used.begin(), used.end()).size(), used.size());
      for (const int n : used) EXPECT_TRUE(n >= 1 && n <= 90) << n;
      // set::insert reports false in .second when the name was already seen in this family.
      EXPECT_TRUE(names.insert(interval.name).second) << "repeated interval";
      // The pointers are compared, so the lookup must return the address of the element inside
      // this catalogue and not an equal copy.
      EXPECT_EQ(qv::findInterval(catalogue, family.name, interval.name), &interval);
    }
  }
  EXPECT_EQ(ten, 45);
  EXPECT_EQ(nine, 65);
}

// An interval text alone does not identify a group: the same "2-82" resolves to a different slot
// list in each of the three families of kSlots2_82, in that array's order.
TEST(GroupCatalogue, AnIntervalIsFoundByFamilyAndTextTogether) {
  const qv::GroupCatalogue catalogue = qv::catalogogruppi();
  const char* families[] = {"Figura Consecutiva", "Cadenze", "Cifra Pura"};
  for (int i = 0; i < 3; ++i) {
    const qv::CatalogueInterval* interval = qv::findInterval(catalogue, families[i], "2-82");
    ASSERT_NE(interval, nullptr);
    EXPECT_EQ(interval->numbers, kSlots2_82[i]) << families[i];
  }
  // "5-86" holds the same numbers in two families; out of order groups keep their slots.
  EXPECT_EQ(qv::findInterval(catalogue, "Decine Somma 19", "5-86")->numbers,
            qv::findInterval(catalogue, "Figure", "5-86")->numbers);
  // Slots keep catalogue order, not sorted order, so the unused 0 still closes the vector.
  EXPECT_EQ(qv::findInterval(catalogue, "Lunghe a Base Gemellare", "88-9")->numbers,
            (std::vector<int>{88, 87, 89, 79, 7, 78, 8, 77, 9, 0}));
  // The lookup fails when either half is wrong. "2-82" is not an interval of Decine Naturali, and
  // "5-82" is not one of Lunghe a Base Gemellare. The family match is case-sensitive, and a
  // trailing space is not trimmed.
  EXPECT_EQ(qv::findInterval(catalogue, "Decine Naturali", "2-82"), nullptr);
  EXPECT_EQ(qv::findInterval(catalogue, "Lunghe a Base Gemellare", "5-82"), nullptr);
  EXPECT_EQ(qv::findInterval(catalogue, "cadenze", "2-82"), nullptr);
  EXPECT_EQ(qv::findFamily(catalogue, "Triploni "), nullptr);
}

// The third argument bounds which class texts are accepted. With 2, only Ambo (index 0) and Terno
// (index 1) map to a criterion. With 4, Quaterna is accepted as index 2.
TEST(GroupRanking, CriteriaComeFromTheExactTextsOfTheTwoCombos) {
  using qv::RankFigure;
  struct Case {
    const char* figure;
    const char* cls;
    std::optional<qv::RankCriterion> criterion;
  };
  const Case cases[] = {
      {"Ritardo", "Ambo", qv::RankCriterion{RankFigure::Delay, 0}},
      {"Ritardo", "Terno", qv::RankCriterion{RankFigure::Delay, 1}},
      {"Sortite", "Ambo", qv::RankCriterion{RankFigure::Outs, 0}},
      {"Sortite", "Terno", qv::RankCriterion{RankFigure::Outs, 1}},
      {"Sortite", "Quaterna", std::nullopt},  // not a class of this window's combo
      {"ritardo", "Ambo", std::nullopt},
      {"Ritardo", "Ambo ", std::nullopt},
      {"", "", std::nullopt},
  };
  // Any text differing in case or spacing gives no criterion, and so does an empty pair.
  for (const Case& c : cases) EXPECT_EQ(qv::readRankCriterion(c.figure, c.cls, 2), c.criterion) << c.figure << c.cls;
  EXPECT_EQ(qv::readRankCriterion("Sortite", "Quaterna", 4), (qv::RankCriterion{RankFigure::Outs, 2}));
}

// --- The batches against their literal algorithm ----------------------------------------

struct RefEntry {
  // One place of a literal ranking: the interval or family label, the figure it was ranked by, and
  // the companion figure shown beside it.
  std::string name;
  int key, other;
};

// "Vai" as its steps are written: the four figures of every interval read back from
// the scan, the table filled in list order, then the exchange over 1-based places.
std::vector<RefEntry> literalVai(const std::vector<qv::DrawRecord>& draws, const qv::GroupFamily& family,
                                 int first, int last, int wheel, const std::string& figure, const std::string& cls) {
  // Arrays have 11 cells because indices run from 1, mirroring the written algorithm. Cell 0 is
  // never read, and no family has more than 10 intervals.
  const int n = static_cast<int>(family.intervals.size());
  std::array<int, 11> ritardiambo{}, ritarditerno{}, sortiteambo{}, sortiteterno{};
  for (int i = 1; i <= n; ++i) {
    // Row 0 of the scan holds the ambo figures and row 1 the terno figures.
    const auto rows = qvref::contagruppo(draws, family.intervals[i - 1].numbers, first, last, wheel, true);
    ritardiambo[i] = rows[0].delay;
    ritarditerno[i] = rows[1].delay;
    sortiteambo[i] = rows[0].total;
    sortiteterno[i] = rows[1].total;
  }
  // The key ranks the places, and the other is the same class's opposite figure: a delay is paired
  // with outs, and outs with a delay.
  const std::array<int, 11>*key, *other;
  if (figure == "Ritardo" && cls == "Ambo") {
    key = &ritardiambo, other = &sortiteambo;
  } else if (figure == "Ritardo" && cls == "Terno") {
    key = &ritarditerno, other = &sortiteterno;
  } else if (figure == "Sortite" && cls == "Ambo") {
    key = &sortiteambo, other = &ritardiambo;
  } else if (figure == "Sortite" && cls == "Terno") {
    key = &sortiteterno, other = &ritarditerno;
  } else {
    // Any other pair, for example "Sortite"/"Cinquina", yields an empty ranking, and the engine
    // must return empty entries too.
    return {};
  }
  std::array<std::string, 11> classificaintervalli;
  std::array<int, 11> classificachiave{}, classificaaltro{};
  for (int i = 1; i <= n; ++i) {
    classificaintervalli[i] = family.intervals[i - 1].name;
    classificachiave[i] = (*key)[i];
    classificaaltro[i] = (*other)[i];
  }
  // This is an exchange sort, not a stable one, so ties can come out reversed. Keys A=1, B=1, C=2:
  // at i=1, C swaps in front (C,B,A); at i=2, B and A stay put because neither is smaller. The
  // tied A and B therefore end reversed, and the engine has to reproduce that order exactly.
  for (int i = 1; i <= n - 1; ++i)
    for (int j = i + 1; j <= n; ++j)
      if (classificachiave[i] < classificachiave[j]) {
        // All three parallel arrays swap together, so each name stays with its own figures.
        std::swap(classificaintervalli[i], classificaintervalli[j]);
        std::swap(classificachiave[i], classificachiave[j]);
        std::swap(classificaaltro[i], classificaaltro[j]);
      }
  std::vector<RefEntry> out;
  for (int i = 1; i <= n; ++i) out.push_back({classificaintervalli[i], classificachiave[i], classificaaltro[i]});
  return out;
}

// Each of the 12 families is ranked with literalVai. Its first place is kept, labelled "family
// interval", and the twelve winners are ranked again with the same exchange sort. The loop bounds
// assume the catalogue has exactly 12 families.
std::vector<RefEntry> literalMigliore(const std::vector<qv::DrawRecord>& draws, qv::GroupCatalogue catalogue,
                                      int first, int last, int wheel, const std::string& figure,
                                      const std::string& cls) {
  std::array<std::string, 13> migliorinomi;
  std::array<int, 13> migliorichiave{}, migliorialtro{};
  for (int f = 1; f <= 12; ++f) {
    const auto ranking = literalVai(draws, catalogue[f - 1], first, last, wheel, figure, cls);
    // An unknown criterion empties the whole result, not just one family's entry.
    if (ranking.empty()) return {};
    migliorinomi[f] = std::string(catalogue[f - 1].name) + " " + ranking[0].name;
    migliorichiave[f] = ranking[0].key;
    migliorialtro[f] = ranking[0].other;
  }
  // This is the same exchange as in literalVai, over the twelve family winners; i stops at 11
  // because j always runs past it.
  for (int i = 1; i <= 11; ++i)
    for (int j = i + 1; j <= 12; ++j)
      if (migliorichiave[i] < migliorichiave[j]) {
        std::swap(migliorinomi[i], migliorinomi[j]);
        std::swap(migliorichiave[i], migliorichiave[j]);
        std::swap(migliorialtro[i], migliorialtro[j]);
      }
  std::vector<RefEntry> out;
  for (int f = 1; f <= 12; ++f) out.push_back({migliorinomi[f], migliorichiave[f], migliorialtro[f]});
  return out;
}

// The sizes must match before any place is compared. Failure messages give 1-based places to match
// the report numbering.
void expectSame(const std::vector<qv::RankedInterval>& engine, const std::vector<RefEntry>& literal) {
  ASSERT_EQ(engine.size(), literal.size());
  for (size_t i = 0; i < engine.size(); ++i) {
    EXPECT_EQ(engine[i].name, literal[i].name) << "place " << i + 1;
    EXPECT_EQ(engine[i].key, literal[i].key) << "place " << i + 1;
    EXPECT_EQ(engine[i].other, literal[i].other) << "place " << i + 1;
  }
}

// Builds the expected GroupResult straight from the literal scan: for each of the four classes
// (ambo through cinquina) it copies total, exact count, delay, frequency and draw list.
qv::GroupResult referenceScan(const std::vector<qv::DrawRecord>& draws, const std::vector<int>& slots, int first,
                              int last, int wheel) {
  const auto rows = qvref::contagruppo(draws, slots, first, last, wheel, true);
  qv::GroupResult r;
  for (int c = 0; c < 4; ++c) r[c] = {rows[c].total, rows[c].exact, rows[c].delay, rows[c].frequency, rows[c].list};
  return r;
}

// Every criterion, including the unknown Cinquina, is run on every scope. Each family ranking and
// the best-of-all ranking must equal the literal one place by place. The scan each batch leaves
// behind must equal the literal scan of the last interval it processed.
TEST(GroupRanking, BatchesFollowTheLiteralAlgorithmTiesIncluded) {
  // Few draws of a small pool: many intervals tie on every figure.
  const auto draws = qvref::tieHeavyDraws(40, 30, 20);
  const qv::Archive archive = qvref::archiveOf(draws);
  const qv::GroupCatalogue catalogue = qv::catalogogruppi();
  const std::pair<const char*, const char*> criteria[] = {
      {"Ritardo", "Ambo"}, {"Ritardo", "Terno"}, {"Sortite", "Ambo"}, {"Sortite", "Terno"}, {"Sortite", "Cinquina"}};
  // Each tuple is (first draw, last draw, wheel), with wheel 0 meaning all wheels. The last scope
  // ends before it starts, so its span is empty.
  const std::tuple<int, int, int> scopes[] = {{1, 40, 0}, {3, 36, 0}, {1, 40, 1}, {12, 30, 7}, {20, 10, 0}};
  int ties = 0;
  for (const auto& [figure, cls] : criteria) {
    // For Cinquina this criterion is empty, yet the batches still run and must produce what the
    // literal version produces, which is nothing.
    const auto criterion = qv::readRankCriterion(figure, cls, 2);
    for (const auto& [first, last, wheel] : scopes) {
      SCOPED_TRACE(std::string(figure) + " " + cls + " " + std::to_string(first) + ".." + std::to_string(last) +
                   " wheel " + std::to_string(wheel));
      const qv::GroupScope scope = qv::tenGroupScope(wheel, {first, last});
      for (const qv::GroupFamily& family : catalogue) {
        const qv::FamilyRanking ranking = qv::rankFamily(archive, family, scope, criterion);
        const auto literal = literalVai(draws, family, first, last, wheel, figure, cls);
        expectSame(ranking.entries, literal);
        EXPECT_EQ(ranking.lastScan, referenceScan(draws, family.intervals.back().numbers, first, last, wheel));
        // Adjacent equal keys are counted across all rankings to show that the tie order was
        // really exercised.
        for (size_t i = 1; i < literal.size(); ++i) ties += literal[i].key == literal[i - 1].key;
      }
      const qv::BestRanking best = qv::rankBestIntervals(archive, catalogue, scope, criterion);
      expectSame(best.entries, literalMigliore(draws, catalogue, first, last, wheel, figure, cls));
      // Families run in catalogue order, so the last scan left by the best ranking belongs to the
      // last interval of the last family.
      EXPECT_EQ(best.lastFamily.lastScan,
                referenceScan(draws, catalogue.back().intervals.back().numbers, first, last, wheel));
    }
  }
  EXPECT_GT(ties, 100);  // the fixture does exercise the order of equal figures
}

TEST(GroupRanking, ReportsWriteTheRankedLinesOfTheCriterion) {
  const std::vector<qv::RankedInterval> entries = {{"31-40", 12, 140}, {"1-10", 7, 90}};
  const auto report = qv::familyReport("Decine Naturali Su Bari", entries, {qv::RankFigure::Delay, 0});
  ASSERT_EQ(report.size(), 7u);
  EXPECT_EQ(qv::plainText(report[3]), "Decine Naturali Su Bari");
  EXPECT_EQ(qv::plainText(report[5]), "1            31-40 - Ritardo Ambo: 12 - Sortito: 140 Volte");
  EXPECT_EQ(report[5][2], (qv::Piece{"31-40", qv::Ink::Red, true}));
  EXPECT_EQ(qv::plainText(report[6]), "2            1-10 - Ritardo Ambo: 7 - Sortito: 90 Volte");

  // An outs criterion on terni turns the wording around: the key is shown as "Terno Sortito" and
  // the other figure as "Ritardo". The interval piece is blue.
  const auto best = qv::bestReport("I Migliori Intervalli fra Tutti", "Sortite di Terno Su Roma",
                                   {{"Cadenze 2-82", 9, 3}}, qv::RankCriterion{qv::RankFigure::Outs, 1});
  ASSERT_EQ(best.size(), 7u);
  EXPECT_EQ(qv::plainText(best[6]), "1 - Cadenze 2-82 - Terno Sortito: 9 Volte - Ritardo: 3");
  EXPECT_EQ(best[6][2].ink, qv::Ink::Blue);
  // Without a criterion the report holds its title and criterion line alone.
  EXPECT_EQ(qv::bestReport("T", "x di y Su Bari", {{"Cadenze 2-82", 9, 3}}, std::nullopt).size(), 6u);
}

// --- Questions and report -------------------------------------------------------------

TEST(TenGroups, BatchesAskWithTheirEstimates) {
  // The family ranking asks only on all wheels, from span 2000 up, with an estimate of span×8/1000
  // seconds (2000→16, 10000→80). The best ranking asks at span 400 on all wheels, estimating
  // span/10 seconds (400→40), and at 6000 on one wheel, estimating span/100 (6000→60, shown as 1
  // minute 0 seconds). At 40000, the 4000 seconds split into 66 minutes 40 seconds.
  struct Case {
    bool best;
    int span;
    bool allWheels;
    std::optional<std::string> question;
  };
  const std::string vai = "Attenzione: il seguente calcolo su Tutte le Ruote richiede circa ";
  const Case cases[] = {
      {false, 1999, true, std::nullopt},
      {false, 2000, true, vai + "16 secondi. Vuoi Continuare?"},
      {false, 9000, false, std::nullopt},
      {false, 10000, true, vai + "80 secondi. Vuoi Continuare?"},
      {true, 399, true, std::nullopt},
      {true, 400, true,
       "Il calcolo verrà eseguito su 400 estrazioni e richiederà circa 40 secondi (circa 0 minuti e 40 secondi). "
       "Vuoi Continuare?"},
      {true, 3099, false, std::nullopt},
      {true, 6000, false,
       "Il calcolo verrà eseguito su 6000 estrazioni e richiederà circa 60 secondi (circa 1 minuti e 0 secondi). "
       "Vuoi Continuare?"},
      // Past the 16 bits of the old counters.
      {true, 40000, true,
       "Il calcolo verrà eseguito su 40000 estrazioni e richiederà circa 4000 secondi (circa 66 minuti e 40 "
       "secondi). Vuoi Continuare?"},
  };
  // Each case calls the question builder of its batch and expects either no question or the exact
  // text.
  for (const Case& c : cases) {
    const auto question = c.best ? qv::bestIntervalsQuestion(c.span, c.allWheels)
                                 : qv::familyRankingQuestion(c.span, c.allWheels);
    EXPECT_EQ(question, c.question) << c.best << " " << c.span;
  }
}

// The scan figures come from a different group than the number texts, which shows the report
// prints both as given and computes nothing. It has 22 lines: a 180-dash rule, two titles indented
// by 24 spaces, the rule again, the numbers, one line per class, blank spacers and a closing
// credit line.
TEST(TenGroups, TheReportHasItsTwentyTwoLines) {
  const auto draws = qvref::tieHeavyDraws(30, 20, 3);
  qv::TenGroupScan scan{"Cadenze", "2-82", {"2", "12", "22", "32", "42", "52", "62", "72", "82"},
                        "1", "30", "Su Tutte le Ruote", referenceScan(draws, {2, 12, 4, 5, 6, 7, 8, 9, 10}, 1, 30, 0)};
  const auto lines = qv::tenGroupReport(scan, "www.x.it");
  ASSERT_EQ(lines.size(), 22u);
  EXPECT_EQ(lines[0], std::string(180, '-'));
  EXPECT_EQ(lines[1], std::string(24, ' ') + "I Dati dell'Intervallo 2-82 del Gruppo Cadenze");
  EXPECT_EQ(lines[2], std::string(24, ' ') + "Calcolati dall'Estrazione 1 all'Estrazione: 30 Su Tutte le Ruote");
  EXPECT_EQ(lines[3], lines[0]);
  EXPECT_EQ(lines[7], "I 9 Numeri: 2 12 22 32 42 52 62 72 82");
  const qv::ClassFigures& ambo = scan.figures[0];
  EXPECT_EQ(lines[10], "AMBI: Sono usciti  " + std::to_string(ambo.combinations) + " Ambi Il ritardo attuale e'  " +
                           std::to_string(ambo.delay) + " la frequenza e'  " +
                           std::to_string(ambo.frequency.value_or(0)));
  // Only the opening text of the cinquine line is checked, 23 characters including its two
  // trailing spaces.
  EXPECT_EQ(lines[16].substr(0, 23), "CINQUINE: Sono uscite  ");
  EXPECT_EQ(lines[21], "Ritardi e Frequenze su Vari Gruppi by www.x.it");
  for (const int empty : {4, 8, 9, 11, 13, 15, 17, 18, 19, 20}) EXPECT_EQ(lines[empty], "") << empty;
  // The count in the numbers line follows the size of the text list, so adding a tenth number
  // gives "I 10 Numeri".
  scan.numbers.push_back("90");
  EXPECT_EQ(qv::tenGroupReport(scan, "w")[7], "I 10 Numeri: 2 12 22 32 42 52 62 72 82 90");
}

}  // namespace
