// The absolute rankings: the scans against a literal reading on small tie-heavy
// archives, the counting rules, the first places of the exchange sort against the
// literal sort, the list texts, the span and count checks and the exports.
#include "statistics/absolute_rankings.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/errors.h"
#include "statistics/absolute_reference.h"
#include "statistics/ranking.h"
#include "statistics/wheel_pairs.h"

namespace {

// Only the draws are filled; every other member of the Archive keeps its default value.
qv::Archive archiveOf(const std::vector<qv::DrawRecord>& draws) {
  qv::Archive a;
  a.draws = draws;
  return a;
}

// A draw whose wheels hold the given numbers (a wheel not listed is not drawn).
qv::DrawRecord draw(std::initializer_list<std::pair<int, std::array<int, 5>>> wheels) {
  // Value-initialised, so every cell of a wheel not listed stays 0, which the reference scans read
  // as a wheel not drawn.
  qv::DrawRecord r{};
  // Wheels are numbered from 1 with five cells each, so wheel w fills cells 5 (w - 1) to 5 (w - 1)
  // + 4; wheel 10 fills cells 45 to 49.
  for (const auto& [w, numbers] : wheels)
    for (int p = 0; p < 5; ++p) r[static_cast<size_t>(5 * (w - 1) + p)] = static_cast<std::uint8_t>(numbers[static_cast<size_t>(p)]);
  return r;
}

// Keeps delay, longest and outings only, so comparisons against the literal scans ignore the
// fourth member of EntryFigures.
std::vector<qvref::Figures> asReference(const std::vector<qv::EntryFigures>& figures) {
  std::vector<qvref::Figures> out;
  for (const auto& f : figures) out.push_back({f.delay, f.longest, f.outings});
  return out;
}

}  // namespace

// The exchange sort's first places must equal the literal sort's on ties, a single key, no keys,
// random keys and rising keys, in both senses and for place counts from 0 to far past the number
// of keys.
TEST(OrdinascambiPrimi, GivesThePlacesOfTheLiteralSortTiesIncluded) {
  struct Case {
    const char* name;
    std::vector<int> keys;
  };
  std::vector<Case> cases = {{"all equal", std::vector<int>(300, 4)}, {"2 2 3", {2, 2, 3}}, {"one", {7}}, {"none", {}}};
  std::mt19937 random(11);
  // A spread of 1 draws only -1, 0 and 1 among 400 keys, so nearly every key ties; 5000 leaves few
  // ties.
  for (const int spread : {1, 3, 20, 5000}) {
    std::uniform_int_distribution<int> value(-spread, spread);
    std::vector<int> keys(400);
    for (int& k : keys) k = value(random);
    cases.push_back({"random", keys});
  }
  // Rising keys: every later place is a record, past the tree's share of records.
  std::vector<int> rising(500);
  // Keys 0 0 0 1 1 1 2 ..., rising in runs of three equal keys.
  for (size_t p = 0; p < rising.size(); ++p) rising[p] = static_cast<int>(p / 3);
  cases.push_back({"rising", rising});
  // The place counts include 0, half, all and 100000, so a request past the key count is compared
  // as well.
  for (const auto& c : cases)
    for (const auto sense : {qv::Sense::Descending, qv::Sense::Ascending})
      for (const size_t places : {size_t{0}, size_t{1}, size_t{10}, c.keys.size() / 2, c.keys.size(), size_t{100000}})
        EXPECT_EQ(qv::ordinascambiPrimi(c.keys, sense, places), qvref::literalPlaces(c.keys, sense, places))
            << c.name << " places " << places;
  // The 3 at index 2 comes first; of the tied 2s, index 1 comes before index 0, so ties do not
  // come out in entry order.
  EXPECT_EQ(qv::ordinascambiPrimi({2, 2, 3}, qv::Sense::Descending, 3), (std::vector<size_t>{2, 1, 0}));
  // Pairs 1 2, 1 3 and 1 4 with delays 5, 5 and 7, every other pair less: 1 4, 1 3, 1 2.
  std::vector<int> pairs(4005, 1);
  // Entries 0 and 1 tie at 5 and entry 2 holds 7; every other entry holds 1.
  pairs[0] = pairs[1] = 5;
  pairs[2] = 7;
  const auto head = qv::ordinascambiPrimi(pairs, qv::Sense::Descending, 3);
  // As with 2 2 3, the later of the tied entries (1 3) comes before the earlier (1 2).
  EXPECT_EQ(head, (std::vector<size_t>{2, 1, 0}));
}

// Two seeds of a 40-draw archive over numbers 1..9 with a wheel left undrawn about one draw in
// four, so figures tie often.
TEST(AbsoluteScans, MatchTheLiteralScansOnTieHeavyArchives) {
  for (const unsigned seed : {1u, 2u}) {
    const auto draws = qvref::tieHeavyArchive(40, 9, 4, seed);
    const qv::Archive archive = archiveOf(draws);
    // The spans include a single draw (12..12) and an end before the start (20..10), which scans
    // no draw.
    for (const qv::Span span : {qv::Span{1, 40}, qv::Span{7, 29}, qv::Span{12, 12}, qv::Span{20, 10}}) {
      EXPECT_EQ(asReference(qv::numberFigures(archive, span)), qvref::numberScan(draws, span.first, span.last));
      EXPECT_EQ(asReference(qv::pairFigures(archive, span)), qvref::pairScan(draws, span.first, span.last));
      // Wheel 0 stands for all wheels; 1, 6 and 10 are single wheels at the start, middle and end.
      for (const int wheel : {0, 1, 6, 10}) {
        auto r = qvref::wheelPairScanR(draws, wheel, span.first, span.last);
        auto f = qvref::wheelPairScanF(draws, wheel, span.first, span.last);
        // The counting position comes from the mode and the wheel; delays are checked against the
        // "r" reading, outings against the "f" reading.
        const auto ours = [&](qv::RankingMode mode) {
          return qv::wheelPairFigures(archive, wheel, span, qv::countingPosition(mode, wheel));
        };
        const auto oursR = ours(qv::RankingMode::Delays);
        const auto oursF = ours(qv::RankingMode::Outings);
        // Mode "r" is compared on delay and longest only and mode "f" on delay and outings only,
        // since each literal scan leaves the other figure at 0; ASSERT stops at the first
        // mismatching pair.
        for (size_t k = 0; k < 4005; ++k) {
          ASSERT_EQ(oursR[k].delay, r[k].delay) << "wheel " << wheel << " pair " << k;
          ASSERT_EQ(oursR[k].longest, r[k].longest) << "wheel " << wheel << " pair " << k;
          ASSERT_EQ(oursF[k].delay, f[k].delay) << "wheel " << wheel << " pair " << k;
          ASSERT_EQ(oursF[k].outings, f[k].outings) << "wheel " << wheel << " pair " << k;
        }
      }
    }
  }
}

// Each counting rule on a hand-made archive: Bari is not drawn in draw 2, pair 1-2
// comes out on Bari and Cagliari in draw 3, pair 88-89 never comes out.
TEST(AbsoluteScans, CountingRules) {
  // Draw 1: Bari 1..5 and Venezia; draw 2: Cagliari and Venezia, Bari undrawn; draw 3: Bari and
  // Cagliari both 1..5; draw 4: Bari, Cagliari and Venezia with other numbers.
  const std::array<int, 5> with12 = {1, 2, 3, 4, 5};
  const std::array<int, 5> other = {10, 11, 12, 13, 14};
  const qv::Archive archive = archiveOf({draw({{1, with12}, {10, other}}), draw({{2, other}, {10, other}}),
                                         draw({{1, with12}, {2, with12}}), draw({{1, other}, {2, other}, {10, other}})});
  const qv::Span span{1, 4};
  const size_t p12 = static_cast<size_t>(qv::pairIndex(1, 2));
  const size_t p8889 = static_cast<size_t>(qv::pairIndex(88, 89));

  // Every draw counts on every wheel: Bari's pair 1-2 ends a delay of 2 in draw 3
  // (the undrawn draw 2 counted), Cagliari's a delay of 3.
  const auto all = qv::pairFigures(archive, span);
  // Figures read delay, longest, outings, last outing. Bari: draw 1 hit (delay 1), draw 2 delay 1,
  // draw 3 hit at delay 2 (longest 2, outings 2), draw 4 delay 1, last outing draw 3.
  EXPECT_EQ(all[p12], (qv::EntryFigures{1, 2, 2, 3}));
  // The second wheel's block starts at kPairs. Cagliari: delay reaches 3 at the hit in draw 3,
  // then 1 after draw 4; one outing.
  EXPECT_EQ(all[qv::kPairs + p12], (qv::EntryFigures{1, 3, 1, 3}));
  // A pair never out has a delay of all four draws, no longest delay, no outings and last outing
  // 0.
  EXPECT_EQ(all[p8889], (qv::EntryFigures{4, 0, 0, 0}));
  // Number 1 on Bari comes out in exactly the same draws as pair 1-2, so its figures are the same.
  EXPECT_EQ(qv::numberFigures(archive, span)[0], (qv::EntryFigures{1, 2, 2, 3})) << "number 1 on Bari";

  // One wheel counts only its drawn draws: Bari's draw 2 adds nothing.
  const auto bari = qv::wheelPairFigures(archive, 1, span, qv::countingPosition(qv::RankingMode::Delays, 1));
  // Only draws 1, 3 and 4 count on Bari: hit at delay 1, hit again at delay 1, then delay 1 after
  // draw 4; longest stays 1.
  EXPECT_EQ(bari[p12], (qv::EntryFigures{1, 1, 2, 3}));
  // Three drawn draws on Bari give pair 88-89 a delay of 3, not 4.
  EXPECT_EQ(bari[p8889], (qv::EntryFigures{3, 0, 0, 0}));
  // All wheels: two wheels in draw 3 give two outings and one longest delay; the
  // delays count Bari's drawn draws ("r") or Venezia's ("f").
  const auto allR = qv::wheelPairFigures(archive, 0, span, qv::countingPosition(qv::RankingMode::Delays, 0));
  const auto allF = qv::wheelPairFigures(archive, 0, span, qv::countingPosition(qv::RankingMode::Outings, 0));
  // Draw 1 gives one outing and draw 3 two (Bari and Cagliari), three in all; no delay between
  // outings exceeds 1.
  EXPECT_EQ(allR[p12], (qv::EntryFigures{1, 1, 3, 3}));
  EXPECT_EQ(allF[p12], (qv::EntryFigures{1, 1, 3, 3}));
  // Mode "r" counts the draws where Bari is drawn (1, 3, 4), mode "f" those where Venezia is drawn
  // (1, 2, 4); both give 3.
  EXPECT_EQ(allR[p8889].delay, 3);
  EXPECT_EQ(allF[p8889].delay, 3) << "Venezia drawn in draws 1, 2 and 4";
  // A number picked twice is no pair.
  qv::WheelPairs pairs{qv::RankingMode::Delays, 1, span, bari, {}};
  // Picks in either order give the same pair: 2 then 1 reads pair 1-2.
  EXPECT_EQ(qv::pickedPair(pairs, 2, 1), bari[p12]);
  // Picking the same number twice yields default figures.
  EXPECT_EQ(qv::pickedPair(pairs, 5, 5), qv::EntryFigures{});
}

namespace {

// Each place of our ranking must hold the entry the literal sort puts there, figures and wait
// included.
void expectSameRanking(const qv::AbsoluteRanking& ours, const qvref::Literal& l, size_t places) {
  const auto ids = qvref::literalPlaces(l.keys, l.sense, places);
  ASSERT_EQ(ours.rows.size(), ids.size());
  for (size_t k = 0; k < ids.size(); ++k) {
    qv::RankedEntry expected = l.entries[ids[k]];
    qv::RankedEntry got = ours.rows[k];
    // The literal entries leave the last outing at 0, so it is cleared before comparing.
    got.figures.lastOuting = 0;
    ASSERT_EQ(got, expected) << "place " << k + 1;
  }
}

}  // namespace

// A 25-draw archive over numbers 1..8 with a wheel left undrawn about one draw in five, ranked by
// every mode, key and exclusion.
TEST(AbsoluteRankings, RankAsTheLiteralExchangeSortByEveryKey) {
  const auto draws = qvref::tieHeavyArchive(25, 8, 5, 3);
  const qv::Archive archive = archiveOf(draws);
  // Members in order: mode, rank by the second key, exclude entries never out.
  const qv::RankingChoice choices[] = {{qv::RankingMode::Delays, false, false},
                                       {qv::RankingMode::Delays, true, false},
                                       {qv::RankingMode::Delays, false, true},
                                       {qv::RankingMode::Outings, false, false},
                                       {qv::RankingMode::Outings, true, false}};
  // The span 5..4 is empty, so every entry has the same figures.
  for (const qv::Span span : {qv::Span{1, 25}, qv::Span{5, 4}}) {
    for (const auto& choice : choices) {
      qv::RankingChoice numbers = choice;
      // The exclusion is cleared for numbers on both sides, since the literal entries apply it
      // whenever the flag is set.
      numbers.excludeNeverOut = false;
      // 900 places rank every number entry.
      expectSameRanking(qv::rankNumbers(archive, span, numbers, 900), qvref::literalEntries(draws, span, numbers, false), 900);
      expectSameRanking(qv::rankPairs(archive, span, choice, 500), qvref::literalEntries(draws, span, choice, true), 500);
    }
  }
  // The whole pair ranking, every place.
  const qv::RankingChoice delays{qv::RankingMode::Delays, false, false};
  // Every one of the ten wheels' pairs, in all places.
  expectSameRanking(qv::rankPairs(archive, {1, 25}, delays, qv::kPairEntries),
                    qvref::literalEntries(draws, {1, 25}, delays, true), qv::kPairEntries);
}

// Over an empty span every entry ties, and the test expects the ranking to keep entry order: BA 1
// first, BA 10 tenth.
TEST(AbsoluteRankings, EmptySpanKeepsEntryOrder) {
  const qv::Archive archive = archiveOf(qvref::tieHeavyArchive(10, 20, 3, 5));
  // A default choice ranks by delay.
  const auto numbers = qv::rankNumbers(archive, {8, 3}, {}, 10);
  EXPECT_EQ(qv::entryLabel(numbers.rows[0]), "BA 1");
  EXPECT_EQ(qv::entryLabel(numbers.rows[9]), "BA 10");
  const auto pairs = qv::rankPairs(archive, {8, 3}, {}, 10);
  // Pairs go 1 2, 1 3, ..., so the tenth is 1 11.
  EXPECT_EQ(qv::entryLabel(pairs.rows[9]), "BA 1 11");
  // Wheel 10 is labelled VE.
  EXPECT_EQ(qv::entryLabel({10, 89, 90, {}, 0}), "VE 89 90");
}

TEST(AbsoluteRankings, ListLinesAndSentences) {
  const qv::Span span{1, 100};
  // Members in order: choice, span, entry count, rows. The row is Napoli (wheel 6) number 12 with
  // delay 171 and longest 160, so longest minus delay gives -11.
  qv::AbsoluteRanking numbers{{qv::RankingMode::Delays, false, false}, span, qv::kNumberEntries,
                              {{6, 12, 0, {171, 160, 3, 9}, 0}}};
  auto lines = qv::rankingParagraphs(numbers, 5);
  ASSERT_EQ(lines.size(), 1u);
  // The number paragraph is one line per row.
  EXPECT_EQ(qv::plainText(lines[0]), "1- Numero NA 12 - Ritardo: 171 - Max. Rit. St.:: 160 - MaxRitSt-Rit: -11");
  // The last piece carries that difference.
  EXPECT_EQ(lines[0].back(), (qv::Piece{"-11", qv::Ink::Green, true}));
  // Piece 2 holds the entry label.
  EXPECT_EQ(lines[0][2], (qv::Piece{"NA 12", qv::Ink::Blue, true}));
  EXPECT_EQ(qv::rankingSentence(numbers, 0, "NA 12"),
            (std::array<std::string, 2>{"Il Numero NA 12 ha un Ritardo di 171 estrazioni e",
                                        "il suo Massimo Ritardo Storico è di 160 estrazioni."}));

  // Outings: two paragraphs; an entry without outings has frequency 0.
  qv::AbsoluteRanking outings{{qv::RankingMode::Outings, false, false}, span, qv::kPairEntries,
                              {{8, 5, 44, {12, 0, 31, 88}, -9}, {1, 1, 2, {100, 0, 0, 0}, 100}}};
  // A count past the rows lists only the two rows; outings take two lines each, four in all.
  lines = qv::rankingParagraphs(outings, 40050);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(qv::plainText(lines[0]), "1- Ambo RO 5 44 - Sortito Volte: 31 - Ritardo: 12");
  // The frequency is 100 / 31 = 3 in integer division over the span 1..100.
  EXPECT_EQ(qv::plainText(lines[1]), "Frequenza: 3 - Uscita Prevista In: -9 Estrazioni");
  // With no outings the frequency shows 0 rather than dividing by 0, and the stored wait 100 is
  // shown.
  EXPECT_EQ(qv::plainText(lines[3]), "Frequenza: 0 - Uscita Prevista In: 100 Estrazioni");
  // The sentence gives frequency minus delay, 0 - 100, rather than the row's stored wait.
  EXPECT_EQ(qv::rankingSentence(outings, 1, "BA 1 2")[1], "Ha una frequenza di 0, potrebbe quindi uscire entro -100 estrazioni.");
  EXPECT_EQ(qv::rankingSentence(outings, 0, "RO 5 44")[0], "L'ambo RO 5 44 è uscito 31 volte e ha un Ritardo di 12 estrazioni.");

  // A pair that never came out says so, unless it was excluded (it then shows delay 0).
  qv::AbsoluteRanking never{{qv::RankingMode::Delays, false, false}, span, qv::kPairEntries, {{1, 1, 2, {100, 0, 0, 0}, 0}}};
  EXPECT_EQ(qv::plainText(qv::rankingParagraphs(never, 1)[0]), "1- Ambo BA 1 2 non è mai uscito!");
  never.choice.excludeNeverOut = true;
  // When never-out entries are excluded, a delay of 0 is shown with the normal figures.
  never.rows[0].figures.delay = 0;
  EXPECT_EQ(qv::plainText(qv::rankingParagraphs(never, 1)[0]),
            "1- Ambo BA 1 2 - Ritardo: 0 - Max. Rit. St. 0 - MaxRitSt-Rit: 0");
}

TEST(AbsoluteRankings, SpanAndCountChecks) {
  for (const qv::PastLastDraw rule : {qv::PastLastDraw::Clipped, qv::PastLastDraw::AsTyped}) {
    // The placeholder texts stand for draw 1 and the archive's last draw, 7000 here.
    EXPECT_EQ(qv::checkRankingSpan("Prima Estrazione", "Ultima Estrazione", 7000, rule), (qv::Span{1, 7000}));
    // An end before the start is kept as typed.
    EXPECT_EQ(qv::checkRankingSpan("500", "100", 7000, rule), (qv::Span{500, 100}));
    // Draw 0 raises qv::Error; texts that are not numbers raise qv::ConversionError.
    EXPECT_THROW(qv::checkRankingSpan("0", "100", 7000, rule), qv::Error);
    EXPECT_THROW(qv::checkRankingSpan("1", "abc", 7000, rule), qv::ConversionError);
    EXPECT_THROW(qv::checkRankingSpan("x", "100", 7000, rule), qv::ConversionError);
  }
  // Clipped brings an end past the archive back to its last draw.
  EXPECT_EQ(qv::checkRankingSpan("500", "9000", 7000, qv::PastLastDraw::Clipped), (qv::Span{500, 7000}));
  // AsTyped keeps 9000 past the 7000 draws, but 10001 is refused.
  EXPECT_EQ(qv::checkRankingSpan("500", "9000", 7000, qv::PastLastDraw::AsTyped), (qv::Span{500, 9000}));
  EXPECT_THROW(qv::checkRankingSpan("500", "10001", 7000, qv::PastLastDraw::AsTyped), qv::Error);
  // The list count is capped at the entries available (900) and a negative count gives 0.
  EXPECT_EQ(qv::listCount("10", 900), 10u);
  EXPECT_EQ(qv::listCount("5000", 900), 900u);
  EXPECT_EQ(qv::listCount("-3", 900), 0u);
  EXPECT_THROW(qv::listCount("dieci", 900), qv::ConversionError);
}

TEST(AbsoluteExports, LastOccurrenceStaysAtItsPosition) {
  // First five pairs 1-2, 1-3, 1-4, 1-5, 1-6.
  const auto fan = qv::pairsExport({qv::pairIndex(1, 2), qv::pairIndex(1, 3), qv::pairIndex(1, 4), qv::pairIndex(1, 5),
                                    qv::pairIndex(1, 6)});
  // Number 1 occurs five times; its first four occurrences become 0 and only the last, at position
  // 8, stays, so 4 are dropped.
  EXPECT_EQ(fan, (qv::ExportList{{0, 2, 0, 3, 0, 4, 0, 5, 1, 6}, 4}));
  // A 0 is exported as an empty text.
  EXPECT_EQ(qv::exportTexts(fan), (std::vector<std::string>{"", "2", "", "3", "", "4", "", "5", "1", "6"}));
  // One repeat takes the singular message; no repeats, an empty one.
  EXPECT_EQ(qv::repeatsMessage(4), "Attenzione: 4 Numeri non sono stati esportati perchè doppi");
  EXPECT_EQ(qv::repeatsMessage(1), "Attenzione: 1 Numero non è stato esportato perchè doppio");
  EXPECT_EQ(qv::repeatsMessage(0), "");
  // Pairs over four numbers leave four.
  const auto four = qv::pairsExport({qv::pairIndex(1, 2), qv::pairIndex(1, 3), qv::pairIndex(2, 3), qv::pairIndex(1, 4),
                                     qv::pairIndex(2, 4)});
  // Five pairs over 1..4 give ten slots with four distinct numbers, so six are dropped.
  EXPECT_EQ(four.dropped, 6);
  // Numbers: 5 on Bari, 5 on Napoli, then distinct numbers.
  qv::AbsoluteRanking numbers{{}, {1, 10}, qv::kNumberEntries, {}};
  // Number 5 on Bari and again on Napoli: the wheel does not matter, only the number repeats, so
  // the first 5 becomes 0.
  for (const auto& [w, n] : std::vector<std::pair<int, int>>{{1, 5}, {6, 5}, {2, 12}, {3, 1}, {3, 2}, {3, 3}, {3, 4}, {3, 6}, {3, 7}, {3, 8}})
    numbers.rows.push_back({w, n, 0, {}, 0});
  // One repeat dropped; the later 5 keeps position 1.
  EXPECT_EQ(qv::rankingExport(numbers), (qv::ExportList{{0, 5, 12, 1, 2, 3, 4, 6, 7, 8}, 1}));
  // Pairs of the pair ranking: 1-2 on Bari then on Cagliari.
  qv::AbsoluteRanking pairs{{}, {1, 10}, qv::kPairEntries, {}};
  for (const auto& [w, a, b] : std::vector<std::tuple<int, int, int>>{{1, 1, 2}, {2, 1, 2}, {1, 3, 4}, {1, 5, 6}, {1, 7, 8}})
    pairs.rows.push_back({w, a, b, {}, 0});
  EXPECT_EQ(qv::rankingExport(pairs), (qv::ExportList{{0, 0, 1, 2, 3, 4, 5, 6, 7, 8}, 2}));
}

TEST(WheelPairs, RankLinesPanelAndPad) {
  const qv::Span span{1, 100};
  // Wheel 0 (all wheels) with 4005 zeroed figures and no ranked pairs until set below.
  qv::WheelPairs r{qv::RankingMode::Delays, 0, span, std::vector<qv::EntryFigures>(4005), {}};
  // Delay 410, longest 388, outings 2, last outing 50; longest minus delay gives -22.
  r.figures[qv::pairIndex(23, 67)] = {410, 388, 2, 50};
  r.ranked = {qv::pairIndex(23, 67)};
  auto line = qv::wheelPairParagraphs(r, 10);
  ASSERT_EQ(line.size(), 1u);
  EXPECT_EQ(qv::plainText(line[0]), "1- Ambo 23 67 - Ritardo: 410 - Max Rit St: 388 - MaxRitSt-Rit: -22");
  // Piece 2 is the pair.
  EXPECT_EQ(line[0][2].ink, qv::Ink::Red);
  EXPECT_EQ(line[0].back().ink, qv::Ink::Green);
  // The panel text is passed in as given, so "Su Bari" shows even though the ranking's wheel is 0.
  EXPECT_EQ(qv::pairPanel(qv::RankingMode::Delays, "23 67", r.figures[qv::pairIndex(23, 67)], span, "Su Bari", false),
            (std::array<std::string, 4>{"AMBO 23 67 Su Bari", "Ritardo: 410", "Max Rit Storico: 388",
                                        "Prevista Uscita in: -22 Estraz."}));

  // The frequency divides end - start: span 1..100 with 10 outings gives 9.
  const qv::EntryFigures f{12, 0, 10, 80};
  qv::WheelPairs fr{qv::RankingMode::Outings, 1, span, std::vector<qv::EntryFigures>(4005), {qv::pairIndex(5, 61)}};
  fr.figures[qv::pairIndex(5, 61)] = f;
  EXPECT_EQ(qv::plainText(qv::wheelPairParagraphs(fr, 1)[0]),
            "1- Ambo 5 61 - Sortito: 10 Volte - Frequenza: 9 - Ritardo Attuale: 12 - Freq-Rit: -3");
  // The last argument set to true shortens the fourth line to "Ritardo:"; the pair text "61 5" is
  // shown as given.
  EXPECT_EQ(qv::pairPanel(qv::RankingMode::Outings, "61 5", f, span, "Su Bari", true)[3], "Ritardo: 12");
  EXPECT_EQ(qv::pairPanel(qv::RankingMode::Outings, "5 61", f, span, "Su Bari", false)[3], "Ritardo Attuale: 12");

  std::vector<std::string> memo;
  // Delays memo for delay 40 and longest 120: 120 - 40 = 80 draws to the expected outing.
  for (const auto& p : qv::pairQueryMemo(qv::RankingMode::Delays, "23 11", {40, 120, 3, 60}, span))
    memo.push_back(qv::plainText(p));
  EXPECT_EQ(memo, (std::vector<std::string>{"Ambo: 23 11", "", "Ritardo: 40", "Max Rit St: 120",
                                            "Prossima Uscita Prevista in: 80 Estrazioni"}));
  memo.clear();
  // Default figures in outings mode show zeros throughout, with no division by 0 outings.
  for (const auto& p : qv::pairQueryMemo(qv::RankingMode::Outings, "5 61", {}, span)) memo.push_back(qv::plainText(p));
  EXPECT_EQ(memo, (std::vector<std::string>{"Ambo: 5 61", "Sortito: 0 Volte", "Frequenza: 0", "Ritardo Attuale: 0",
                                            "Freq-Rit: 0 Estrazioni"}));
}
