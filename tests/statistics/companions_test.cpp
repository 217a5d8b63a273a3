// The companion scan, its ranking, the pair history and the readings of the companion
// windows, on small archives built in the test and against a literal reading of the
// windows' algorithms on tie-heavy random archives.
#include "statistics/companions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

#include "platform/errors.h"
#include "statistics/companions_reference.h"

namespace {

// Builds a draw from the reference helper, with only the listed wheels filled.
qv::DrawRecord draw(const qvref::Wheels& wheels) { return qvref::drawOf(wheels); }

qv::Archive archiveOf(std::vector<qv::DrawRecord> draws) {
  qv::Archive a;
  a.draws = std::move(draws);
  return a;
}

// CompanionTable columns are indexed from 0, so number n sits at n - 1.
int count(const qv::CompanionTable& t, int n) { return t.counts[n - 1]; }
int delay(const qv::CompanionTable& t, int n) { return t.delays[n - 1]; }

// Draws whose numbers come from 1..12 only, so that counts and delays tie a lot; about
// one wheel in eight is not drawn, and so is Venezia in about one draw in five.
std::vector<qv::DrawRecord> tieHeavyDraws(unsigned seed, int draws) {
  // Fixed seeds make every archive, and every failure message that names a seed, reproducible.
  std::mt19937 random(seed);
  std::vector<qv::DrawRecord> out;
  for (int d = 0; d < draws; ++d) {
    qv::DrawRecord r{};
    for (int w = 1; w <= 10; ++w) {
      // The first test skips about one wheel in eight. The second, made only for wheel 10, skips
      // Venezia in about one more draw in five.
      if (random() % 8 == 0 || (w == 10 && random() % 5 == 0)) continue;
      std::vector<int> pool(12);
      std::iota(pool.begin(), pool.end(), 1);
      // The first five of twelve shuffled numbers never repeat within a wheel.
      std::shuffle(pool.begin(), pool.end(), random);
      for (int i = 0; i < 5; ++i) r[5 * (w - 1) + i] = static_cast<std::uint8_t>(pool[i]);
    }
    out.push_back(r);
  }
  return out;
}

}  // namespace

TEST(CompanionScan, FirstCellOfAWheelHoldingAChosenNumberCountsTheOtherFour) {
  const qv::ChosenSet chosen = qv::chosenSet({10, 20});
  // 20 is the first chosen number in Bari's cells, so the other four cells are counted, 10 among
  // them. 20 is never counted, so over this one-draw span its delay is 1.
  const auto one = qv::scanCompanions(archiveOf({draw({{1, {20, 35, 10, 61, 7}}})}), chosen, 1, {1, 1});
  for (int n : {35, 10, 61, 7}) EXPECT_EQ(count(one, n), 1) << n;
  EXPECT_EQ(count(one, 20), 0);
  EXPECT_EQ(delay(one, 10), 0);
  EXPECT_EQ(delay(one, 20), 1);

  // With 10 in the first cell, the roles swap: 20 is counted and 10 is not.
  const auto other = qv::scanCompanions(archiveOf({draw({{1, {10, 35, 20, 61, 7}}})}), chosen, 1, {1, 1});
  EXPECT_EQ(count(other, 20), 1);
  EXPECT_EQ(count(other, 10), 0);

  // The same number written twice is one chosen number; 0, 91 and -5 choose nothing.
  EXPECT_EQ(qv::chosenSet({10, 20, 20, 0, 91, -5}), chosen);
}

// Counts each wheel on which a companion comes out beside the chosen number, and adds a delay for
// every draw of the span, even a draw with no wheel drawn.
TEST(CompanionScan, CountsWheelDrawsAndDelaysEveryDrawOfTheSpan) {
  // Draw 2: the pair 5-40 on Bari and on Roma. Draw 3: no wheel drawn. Draw 4: only Roma drawn, without 5.
  const qv::Archive archive = archiveOf({
      draw({{1, {1, 2, 3, 4, 6}}}),
      draw({{1, {5, 40, 41, 42, 43}}, {8, {44, 40, 5, 45, 46}}}),
      draw({}),
      draw({{8, {40, 47, 48, 49, 50}}}),
  });
  const qv::ChosenSet five = qv::chosenSet({5});
  const auto all = qv::scanCompanions(archive, five, qv::kAllWheels, {1, 4});
  EXPECT_EQ(count(all, 40), 2) << "one draw, two wheels: two outings";
  EXPECT_EQ(count(all, 41), 1);
  EXPECT_EQ(count(all, 5), 0) << "a single chosen number never counts itself";
  // 40 last came beside 5 in draw 2. Draws 3 and 4 follow, and each adds 1.
  EXPECT_EQ(delay(all, 40), 2) << "draws 3 and 4 after the last outing, the draw not drawn included";
  EXPECT_EQ(delay(all, 5), 4);
  EXPECT_EQ(delay(all, 90), 4) << "never beside the chosen number: the span's length";

  const auto roma = qv::scanCompanions(archive, five, 8, {1, 4});
  EXPECT_EQ(count(roma, 40), 1);
  EXPECT_EQ(count(roma, 41), 0);

  // With a start after the end, no draw is walked and even the delays stay 0.
  const auto empty = qv::scanCompanions(archive, five, qv::kAllWheels, {3, 2});
  EXPECT_EQ(empty.counts, qv::NumberColumn{});
  EXPECT_EQ(empty.delays, qv::NumberColumn{});

  // With nothing chosen, nothing is counted and every delay is the span's length.
  const auto none = qv::scanCompanions(archive, qv::chosenSet({}), qv::kAllWheels, {1, 4});
  EXPECT_EQ(none.counts, qv::NumberColumn{});
  EXPECT_EQ(delay(none, 1), 4);
}

TEST(CompanionScan, RankingIsTheExchangeSortOfTheKeysTiesIncluded) {
  qv::NumberColumn keys{};
  keys[6] = 3;   // 7
  keys[1] = 2;   // 2
  keys[89] = 2;  // 90
  keys[0] = 2;   // 1
  // 7 holds the only key of 3. The order among the tied 1, 2 and 90 is whatever the reference's
  // exchange sort gives.
  const qv::CompanionRanking r = qv::rankCompanions(keys);
  int raw[91] = {};
  for (int n = 1; n <= 90; ++n) raw[n] = keys[n - 1];
  const auto expected = qvref::ranked(raw);
  for (int k = 0; k < 90; ++k) {
    EXPECT_EQ(r.ordine[k], expected[k].number) << k;
    EXPECT_EQ(r.keys[k], expected[k].key) << k;
  }
  EXPECT_EQ(r.ordine[0], 7);
  // With every key 0 nothing moves.
  const qv::CompanionRanking flat = qv::rankCompanions({});
  for (int k = 0; k < 90; ++k) EXPECT_EQ(flat.ordine[k], k + 1);
}

// For each of 6 seeds, 12 random searches compare the scan, the ranking, the one-number scans and
// the pair history with the reference.
TEST(CompanionScan, AgreesWithTheWindowsAlgorithmsOnTieHeavyArchives) {
  for (unsigned seed = 1; seed <= 6; ++seed) {
    const auto draws = tieHeavyDraws(seed, 120);
    const qv::Archive archive = archiveOf(draws);
    std::mt19937 random(seed * 97);
    for (int round = 0; round < 12; ++round) {
      // The wheel is drawn from 0 to 10, where 0 means all wheels. In round 0 the end lies before
      // the start, so the span is empty.
      const int wheel = static_cast<int>(random() % 11);
      const int first = 1 + static_cast<int>(random() % 60);
      const int last = round == 0 ? first - 1 : first + static_cast<int>(random() % 90);  // past the archive too
      std::vector<int> chosen;
      // From one to six chosen numbers, taken from 1..12, and repeats are possible.
      for (int k = 0, n = 1 + static_cast<int>(random() % 6); k < n; ++k) chosen.push_back(1 + random() % 12);
      const std::string where = "seed " + std::to_string(seed) + " round " + std::to_string(round);

      const auto literal = qvref::contacompagni(draws, chosen, wheel, first, last);
      const auto table = qv::scanCompanions(archive, qv::chosenSet(chosen), wheel, {first, last});
      for (int n = 1; n <= 90; ++n) {
        ASSERT_EQ(count(table, n), literal.counts[n]) << where << " n " << n;
        ASSERT_EQ(delay(table, n), literal.delays[n]) << where << " n " << n;
      }
      const auto ranking = qv::rankCompanions(table.counts);
      const auto expected = qvref::ranked(literal.counts);
      for (int k = 0; k < 90; ++k) ASSERT_EQ(ranking.ordine[k], expected[k].number) << where << " rank " << k;

      // The one-number windows run the same scan.
      const int one = chosen[0];
      const auto single = qv::scanCompanions(archive, qv::chosenSet({one}), wheel, {first, last});
      const auto counts = qvref::accoppiamenti(draws, one, wheel, first, last);
      const auto delays = qvref::ritardicoppie(draws, one, wheel, first, last);
      for (int n = 1; n <= 90; ++n) {
        ASSERT_EQ(count(single, n), counts[n]) << where << " n " << n;
        ASSERT_EQ(delay(single, n), delays[n]) << where << " n " << n;
      }

      // Companions up to 13 take in the search number itself and 13, which never comes out, so a
      // pair that never comes out is covered.
      for (int companion = 1; companion <= 13; ++companion) {
        const auto h = qv::pairHistory(archive, one, companion, wheel, {first, last});
        const auto ref = qvref::combocambia(draws, one, companion, wheel, first, last);
        ASSERT_EQ(h.lastJoint, ref.lastJoint) << where << " pair " << one << "-" << companion;
        ASSERT_EQ(h.jointOutings, ref.jointList) << where << " pair " << one << "-" << companion;
        ASSERT_EQ(h.longestGap, ref.longest) << where << " pair " << one << "-" << companion;
        ASSERT_EQ(h.loneOutings, ref.lone) << where << " pair " << one << "-" << companion;
      }
    }
  }
}

TEST(PairHistory, JointDrawsGapsAndLoneOutings) {
  // Bari drawn in every draw of 1..10 but draw 6; the pair 3-8 in draws 4 and 9.
  std::vector<qv::DrawRecord> draws;
  for (int d = 1; d <= 10; ++d) {
    if (d == 6) draws.push_back(draw({}));
    else if (d == 4 || d == 9) draws.push_back(draw({{1, {8, 20, 21, 3, 22}}}));
    else if (d == 7 || d == 10) draws.push_back(draw({{1, {3, 30, 31, 32, 33}}}));
    else draws.push_back(draw({{1, {40, 41, 42, 43, 44}}}));
  }
  const qv::Archive archive = archiveOf(draws);
  const auto h = qv::pairHistory(archive, 3, 8, 1, {1, 10});
  EXPECT_EQ(h.lastJoint, 9);
  EXPECT_EQ(h.jointOutings, (std::vector<int>{4, 9}));
  // Draws 1 to 3 come before the first joint draw. After draw 4, draws 5, 7 and 8 make 3 before
  // draw 9, and the undrawn draw 6 adds nothing.
  EXPECT_EQ(h.longestGap, 3) << "draws 1-3, then 5, 7 and 8 (draw 6 not drawn)";
  EXPECT_EQ(h.loneOutings, 1) << "draw 10, after the last joint draw";

  // A joint draw in the span's first draw closes a gap of 0; no joint draw: nothing but the lone outings.
  EXPECT_EQ(qv::pairHistory(archive, 3, 8, 1, {4, 5}).longestGap, 0);
  const auto never = qv::pairHistory(archive, 3, 9, 1, {5, 10});
  EXPECT_EQ(never.lastJoint, 0);
  EXPECT_TRUE(never.jointOutings.empty());
  EXPECT_EQ(never.longestGap, 0);
  // From draw 5: 3 comes out without 9 in draws 7, 9 and 10.
  EXPECT_EQ(never.loneOutings, 3) << "from the span's first draw: draws 7, 9 and 10";
}

TEST(PairHistory, AllWheelsTestVeneziaForTheGapsAndCountADrawOnTwoWheelsOnce) {
  // Draw 1: the pair on Bari and on Roma, 3 alone on Napoli. Draw 2: Venezia not drawn.
  // Draw 3: Venezia drawn. Draw 4: the pair on Milano.
  const std::array<int, 5> pair = {3, 8, 50, 51, 52}, other = {60, 61, 62, 63, 64};
  const qv::Archive archive = archiveOf({
      draw({{1, pair}, {8, {8, 3, 70, 71, 72}}, {6, {3, 1, 2, 4, 5}}}),
      draw({{1, other}}),
      draw({{10, other}}),
      draw({{5, pair}}),
  });
  const auto h = qv::pairHistory(archive, 3, 8, qv::kAllWheels, {1, 4});
  // Draw 1 appears twice, once for Bari and once for Roma.
  EXPECT_EQ(h.jointOutings, (std::vector<int>{1, 1, 4}));
  // On all wheels the gap is counted only in draws where Venezia was drawn. Draw 3 makes a gap of
  // 1, which the joint draw 4 closes.
  EXPECT_EQ(h.longestGap, 1) << "draw 2 does not count: its Venezia was not drawn";
  EXPECT_EQ(qv::pairHistory(archive, 3, 8, qv::kAllWheels, {1, 3}).loneOutings, 1)
      << "the last joint draw counts when 3 also came out alone on another wheel";
}

// Checks how the span, wheel, number, companion, entry and export-draw texts are read, refused or
// rejected with a conversion error.
TEST(CompanionReadings, SpansWheelsAndNumbers) {
  // The placeholders become 1 and the archive's 7384 draws, both as a span and as the texts
  // written back.
  const auto whole = qv::readSpanChoice("Prima Estrazione", "Ultima Estrazione", 7384);
  ASSERT_TRUE(whole.ok());
  EXPECT_EQ(whole.value.span, (qv::Span{1, 7384}));
  EXPECT_EQ(whole.value.first, "1");
  EXPECT_EQ(whole.value.last, "7384");

  // An end past the last draw stands as typed, up to the archive's capacity.
  const auto past = qv::readSpanChoice("500", "9000", 7384);
  EXPECT_EQ(past.value.span, (qv::Span{500, 9000}));
  EXPECT_EQ(past.value.first, "500");
  EXPECT_EQ(past.value.last, "9000");
  // 9000 is accepted beyond 7384 draws, but 10001 is refused.
  EXPECT_FALSE(qv::readSpanChoice("500", "10001", 7384).ok());
  EXPECT_EQ(qv::readSpanChoice("3000", "2000", 7384).value.span, (qv::Span{3000, 2000})) << "an empty span";

  EXPECT_FALSE(qv::readSpanChoice("0", "2000", 7384).ok());
  EXPECT_THROW(qv::readSpanChoice("uno", "2000", 7384), qv::ConversionError);
  EXPECT_THROW(qv::readSpanChoice("1", "Ultima", 7384), qv::ConversionError);

  EXPECT_EQ(qv::readWheel("Su Venezia").value, 10);
  EXPECT_EQ(qv::readWheel("Su Tutte le Ruote").value, qv::kAllWheels);
  // Wheel names must match exactly, capital letter included.
  EXPECT_FALSE(qv::readWheel("Su venezia").ok());

  EXPECT_EQ(qv::readSearchNumber("07").value, 7);
  EXPECT_EQ(qv::readSearchNumber("").refusal,
            "Devi inserire un numero da 1 a 90 nell'apposita casella prima di cominciare la ricerca");
  EXPECT_EQ(qv::readSearchNumber("91").refusal, "Attenzione: i numeri del lotto vanno dall'1 al 90!");
  EXPECT_THROW(qv::readSearchNumber("x"), qv::ConversionError);

  EXPECT_EQ(qv::readCompanion("45").value, 45);
  for (const char* bad : {"seleziona numero", "0", "91", ""}) EXPECT_FALSE(qv::readCompanion(bad).ok()) << bad;

  // 0, empty, 91 and -5 are dropped, while the repeated 7 is kept twice.
  EXPECT_EQ(qv::readEntryNumbers({"07", "0", "", "91", "-5", "07"}), (std::vector<int>{7, 7}));
  EXPECT_THROW(qv::readEntryNumbers({"7", "abc", "", "", "", ""}), qv::ConversionError);
  // Only "7" and "12" count as entered numbers.
  EXPECT_EQ(qv::enteredNumbers({"7", "0", "", "12", "0", ""}), 2);

  EXPECT_EQ(qv::readExportDraw("Ultima Estrazione", 7384).value.text, "7384");
  EXPECT_EQ(qv::readExportDraw("4000", 7384).value.draw, 4000);
  EXPECT_FALSE(qv::readExportDraw("0", 7384).ok());
  // 7404 lies beyond the last draw and is still accepted, while 10001 is refused.
  EXPECT_EQ(qv::readExportDraw("7404", 7384).value.draw, 7404);
  EXPECT_FALSE(qv::readExportDraw("10001", 7384).ok());
}

TEST(CompanionDetails, FrequencyAndLastJointDraw) {
  // Traced: 6000 / 7 = 857 in integer division.
  EXPECT_EQ(qv::jointFrequency({1, 6000}, 7), 857);
  EXPECT_EQ(qv::jointFrequency({1, 6000}, 0), 0) << "no outing: no division";
  // 5000 - 500 = 4500. A delay equal to the span's end gives 0, the draw used for a pair never
  // drawn.
  EXPECT_EQ(qv::lastJointDraw({1, 5000}, 3, 500), 4500);
  EXPECT_EQ(qv::lastJointDraw({1, 5000}, 0, 5000), 0);
}

TEST(CompanionSelection, PicksTakeTheFirstFreeEntryAndNeverRepeat) {
  qv::Picks picks{};
  for (int n : {11, 22, 33}) EXPECT_EQ(qv::addPick(picks, n), qv::PickOutcome::Added);
  EXPECT_EQ(qv::addPick(picks, 22), qv::PickOutcome::AlreadyPicked);
  EXPECT_TRUE(qv::removePick(picks, 11));
  EXPECT_FALSE(qv::removePick(picks, 11));
  // 44 takes the entry freed by 11, so it comes first.
  EXPECT_EQ(qv::addPick(picks, 44), qv::PickOutcome::Added);
  EXPECT_EQ(qv::pickedNumbers(picks), (std::vector<int>{44, 22, 33}));
  // Adds 13 more picks, which makes 16, and the 17th is refused as full.
  for (int n = 50; n < 63; ++n) qv::addPick(picks, n);
  EXPECT_EQ(qv::addPick(picks, 90), qv::PickOutcome::Full);

  EXPECT_EQ(qv::readPick("").refusal, "Nessun numero da selezionare");
  // "00" reads as 0 and is refused like an empty box.
  EXPECT_EQ(qv::readPick("00").refusal, "Nessun numero da selezionare");
  EXPECT_FALSE(qv::readPick("95").ok());
  EXPECT_EQ(qv::readPick("07").value, 7);
  EXPECT_THROW(qv::readPick("x"), qv::ConversionError);

  struct Case {
    int count;
    bool reduced, buildYourOwn, memorandum;
  };
  // Among these counts, buildYourOwn holds only for 7 and 10. reduced holds from 5 on, and
  // memorandum from 1 on.
  for (const Case c : {Case{0, false, false, false}, Case{1, false, false, true}, Case{5, true, false, true},
                       Case{7, true, true, true}, Case{10, true, true, true}, Case{11, true, false, true},
                       Case{16, true, false, true}}) {
    const qv::PickExports e = qv::pickExports(c.count);
    EXPECT_EQ(e.reduced, c.reduced) << c.count;
    EXPECT_EQ(e.buildYourOwn, c.buildYourOwn) << c.count;
    EXPECT_EQ(e.memorandum, c.memorandum) << c.count;
  }
}

TEST(CompanionExports, PairWindowsSendTheSearchNumberThenTheCompanionsOnce) {
  const std::vector<std::string> boxes = {"12", "5", "33", "40", "41", "42", "43", "44", "45"};
  // The search number is sent first as a number. The box holding the same 5 is then skipped.
  EXPECT_EQ(qv::pairExportNumbers("05", boxes).value, (std::vector<int>{5, 12, 33, 40, 41, 42, 43, 44, 45}))
      << "05 goes as 5, and the 5 of a box is not sent twice";
  // An empty or zero search number sends only the nine companion boxes.
  EXPECT_EQ(qv::pairExportNumbers("", boxes).value.size(), 9u);
  EXPECT_EQ(qv::pairExportNumbers("0", boxes).value.size(), 9u);
  // A search number that is not a number, or lies outside 1..90, refuses the export.
  for (const char* bad : {"abc", "91", "-3"}) EXPECT_FALSE(qv::pairExportNumbers(bad, boxes).ok()) << bad;
}
