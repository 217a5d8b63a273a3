// Delays and outings of the 90 numbers on small archives built in the test.
#include "statistics/ninety_numbers.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/errors.h"
#include "statistics/ninety_reference.h"
#include "support/national_fixture.h"

namespace {

using Wheels = std::map<int, std::array<int, 5>>;

// A draw in which only the given wheels (1..10) were drawn.
qv::DrawRecord draw(const Wheels& wheels) {
  // Starts from an all-zero record, so every wheel not listed reads 0, which the counts take as
  // not drawn. Wheel w fills positions 5(w-1)..5(w-1)+4, so wheel 2 writes indices 5..9.
  qv::DrawRecord r{};
  for (const auto& [w, numbers] : wheels)
    for (int i = 0; i < 5; ++i) r[5 * (w - 1) + i] = static_cast<std::uint8_t>(numbers[i]);
  return r;
}

qv::Archive archiveOf(std::vector<qv::DrawRecord> draws) {
  qv::Archive a;
  a.draws = std::move(draws);
  return a;
}

std::vector<qvref::Row> rows(const qv::DelayTable& t) {
  std::vector<qvref::Row> out;
  // Rows come in the table's ranked order, so comparing with qvref also checks where ties end.
  for (int k = 0; k < qv::kNumbers; ++k) out.push_back({t.ordine[k], t.ritardi[k], t.ritardimassimi[k]});
  return out;
}

std::vector<qvref::Row> rows(const qv::OutingsTable& t) {
  std::vector<qvref::Row> out;
  for (int k = 0; k < qv::kNumbers; ++k) out.push_back({t.ordine[k], t.sortite[k], 0});
  return out;
}

// The delay and the longest delay of one number, wherever its row stands.
std::pair<int, int> of(const qv::DelayTable& t, int number) {
  for (int k = 0; k < qv::kNumbers; ++k)
    if (t.ordine[k] == number) return {t.ritardi[k], t.ritardimassimi[k]};
  // A number missing from ordine yields {-1, -1}, which no expected pair in these tests holds.
  return {-1, -1};
}

int outingsOf(const qv::OutingsTable& t, int number) {
  for (int k = 0; k < qv::kNumbers; ++k)
    if (t.ordine[k] == number) return t.sortite[k];
  return -1;
}

// Rows 1..90 in number order, every value 0: what an empty span gives.
std::vector<qvref::Row> emptyRows() {
  std::vector<qvref::Row> out;
  // With every key 0 the exchange sort swaps nothing, so number order is what a ranked empty table
  // shows.
  for (int n = 1; n <= 90; ++n) out.push_back({n, 0, 0});
  return out;
}

}  // namespace

TEST(NinetyNumbers, WheelItemsAreMatchedExactly) {
  // Item w maps to w for 0..10. Only the exact text matches, so a change of case, a trailing
  // space, the bare name, empty text and the national item all give no wheel.
  for (int w = 0; w <= 10; ++w) EXPECT_EQ(qv::wheelOfItem(qv::kWheelItems[w]), w);
  for (const char* other : {"su bari", "Su Bari ", "Bari", "", "sulla Ruota Nazionale"})
    EXPECT_EQ(qv::wheelOfItem(other), std::nullopt) << other;
}

TEST(NinetyNumbers, SpanTextsAreResolved) {
  struct Case {
    const char* start;
    const char* end;
    qv::Span span;
  };
  // The keywords give 1 and the last draw (100). An end past the last draw is cut to 100 while a
  // start past it is kept. Starts below 1 become 1, and reversed spans and negative ends stay as
  // typed.
  const Case cases[] = {{"Prima Estrazione", "Ultima Estrazione", {1, 100}},
                        {"500", "1000", {500, 100}},
                        {"10", "60", {10, 60}},
                        {"0", "60", {1, 60}},
                        {"-40", "60", {1, 60}},
                        {"30", "20", {30, 20}},
                        {"1", "-3", {1, -3}}};
  for (const Case& c : cases) EXPECT_EQ(qv::resolveSpan(c.start, c.end, 100), c.span) << c.start << ".." << c.end;
}

TEST(NinetyNumbers, AnEndPastTheLastDrawIsClippedOrTakenAsTypedUpToTheCapacity) {
  using R = qv::PastLastDraw;
  struct Case {
    int end;
    R rule;
    int value;  // -1: refused
  };
  // Clipped caps the end at the last draw, so 7404 becomes 7384. AsTyped keeps any end up to
  // 10000, even one past the last draw or negative, and refuses 10001.
  const Case cases[] = {{7000, R::Clipped, 7000}, {7384, R::Clipped, 7384}, {7404, R::Clipped, 7384},
                        {20000, R::Clipped, 7384}, {7000, R::AsTyped, 7000}, {7404, R::AsTyped, 7404},
                        {10000, R::AsTyped, 10000}, {10001, R::AsTyped, -1},  {-5, R::AsTyped, -5}};
  for (const Case& c : cases) {
    const qv::Checked<int> end = qv::spanEnd(c.end, 7384, c.rule);
    EXPECT_EQ(end.ok(), c.value != -1) << c.end;
    if (end.ok()) EXPECT_EQ(end.value, c.value) << c.end;
  }
  EXPECT_EQ(qv::spanEnd(10001, 7384, R::AsTyped).refusal,
            "Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio");
  // A start equal to the last draw passes with an empty refusal; one past it is refused.
  EXPECT_EQ(qv::spanStartRefusal(7384, 7384), "");
  EXPECT_EQ(qv::spanStartRefusal(7385, 7384),
            "Attenzione: l'estrazione di partenza non può superare l'ultima dell'archivio (la 7384)");
}

TEST(NinetyNumbers, ASpanTextThatIsNoNumberIsRefusedEndFirst) {
  const auto message = [](const char* start, const char* end) {
    try {
      qv::resolveSpan(start, end, 100);
    } catch (const qv::ConversionError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // With both texts bad the end's text is reported, so the end is converted first. The keywords
  // match only in their exact case, as "prima estrazione" shows.
  EXPECT_EQ(message("x", "50"), "'x' is not a valid integer value");
  EXPECT_EQ(message("x", "y"), "'y' is not a valid integer value");
  EXPECT_EQ(message("x", "Ultima Estrazione"), "'x' is not a valid integer value");
  EXPECT_EQ(message("prima estrazione", "5"), "'prima estrazione' is not a valid integer value");
}

TEST(NinetyNumbers, OneDrawOnOneWheel) {
  const qv::Archive a = archiveOf({draw({{1, {7, 8, 9, 10, 11}}, {2, {12, 13, 14, 15, 16}}})});
  // Over one draw the five Bari numbers reach longest 1 and are reset to 0, while all others age
  // to 1. Cagliari's numbers count nothing for wheel 1.
  const qv::DelayTable t = qv::computeDelays(a, 1, {1, 1});
  for (int n = 1; n <= 90; ++n) {
    const bool drawn = n >= 7 && n <= 11;
    EXPECT_EQ(of(t, n), drawn ? std::pair(0, 1) : std::pair(1, 0)) << n;
  }
  // Number 1 holds row 0 at key 1 and no key is larger, so no swap moves it.
  EXPECT_EQ(t.ordine[0], 1) << "the 85 tied numbers keep the order the exchanges leave";
  EXPECT_EQ(rows(t), qvref::delays(a.draws, 1, 1, 1));
}

TEST(NinetyNumbers, DelaysCountOnlyDrawsOfTheWheel) {
  const qv::Archive a = archiveOf({
      draw({{1, {1, 2, 3, 4, 5}}}),
      draw({{1, {1, 20, 21, 22, 23}}}),  // 1 again at once: its longest delay is 1, not 0
      draw({{2, {2, 30, 31, 32, 33}}}),  // Bari not drawn: nothing grows on Bari
      draw({}),                          // no draw at all
      draw({{1, {40, 41, 42, 43, 2}}}),
  });
  // Bari is counted in draws 1, 2 and 5. 2 is reset in draw 1, ages to 1 in draw 2 and to 2 in
  // draw 5, where 2 becomes its longest before the reset. 3 ends at 2 with longest 1, set in draw
  // 2.
  const qv::DelayTable bari = qv::computeDelays(a, 1, {1, 5});
  EXPECT_EQ(of(bari, 1), std::pair(1, 1));
  EXPECT_EQ(of(bari, 2), std::pair(0, 2)) << "two counted draws after its first outing";
  EXPECT_EQ(of(bari, 30), std::pair(3, 0)) << "never out on Bari: the delay runs and no maximum is recorded";
  EXPECT_EQ(of(bari, 3), std::pair(2, 1));
  EXPECT_EQ(rows(bari), qvref::delays(a.draws, 1, 1, 5));

  // For Cagliari only draw 3 counts: everything ages to 1, and 2, out there, records 1 and is
  // reset.
  const qv::DelayTable cagliari = qv::computeDelays(a, 2, {1, 5});
  EXPECT_EQ(of(cagliari, 2), std::pair(0, 1));
  EXPECT_EQ(of(cagliari, 1), std::pair(1, 0));
}

TEST(NinetyNumbers, AllWheelsCountADrawOnlyWhenBariWasDrawn) {
  const qv::Archive a = archiveOf({
      draw({{1, {1, 2, 3, 4, 5}}, {3, {6, 7, 8, 9, 10}}}),
      draw({{1, {11, 12, 13, 14, 15}}}),
      draw({{2, {6, 50, 51, 52, 53}}, {4, {50, 60, 61, 62, 63}}}),  // Bari not drawn
      draw({{1, {16, 17, 18, 19, 20}}, {5, {6, 1, 21, 22, 23}}}),
  });
  // Draws 1, 2 and 4 are counted. Draw 3 ages nothing but still offers and resets Cagliari's 6 and
  // 50. In draw 4, 1 reaches 2 and is offered from wheel 5, after Bari's block.
  const qv::DelayTable t = qv::computeDelays(a, qv::kAllWheels, {1, 4});
  EXPECT_EQ(of(t, 6), std::pair(0, 1)) << "the third draw adds no draw but takes 6's outing on Cagliari";
  // 50 reaches 2 by draw 2 and records it on Cagliari in draw 3. It then meets delay 0 on wheel 4
  // and ages to 1 in draw 4.
  EXPECT_EQ(of(t, 50), std::pair(1, 2)) << "drawn on two wheels of one draw: offered once";
  EXPECT_EQ(of(t, 1), std::pair(0, 2));
  EXPECT_EQ(of(t, 90), std::pair(3, 0));
  EXPECT_EQ(rows(t), qvref::delays(a.draws, 0, 1, 4));
}

TEST(NinetyNumbers, EmptySpansAndSpansPastTheArchive) {
  const std::vector<qv::DrawRecord> draws = qvref::randomDraws(60, 1);
  const qv::Archive a = archiveOf(draws);
  // A reversed span, an end below 1 and a span wholly past the 60 draws all leave every value 0.
  for (const qv::Span span : {qv::Span{30, 29}, qv::Span{1, 0}, qv::Span{1, -5}, qv::Span{61, 80}}) {
    EXPECT_EQ(rows(qv::computeDelays(a, 3, span)), emptyRows()) << span.first << ".." << span.last;
    EXPECT_EQ(rows(qv::computeOutings(a, 0, span)), emptyRows());
  }
  // Spans overlapping the archive give the same rows as the same span cut to draws 1..60.
  EXPECT_EQ(rows(qv::computeDelays(a, 0, {50, 500})), rows(qv::computeDelays(a, 0, {50, 60})));
  EXPECT_EQ(rows(qv::computeOutings(a, 4, {-10, 500})), rows(qv::computeOutings(a, 4, {1, 60})));
}

TEST(NinetyNumbers, MatchTheLiteralReadingOnLongerArchives) {
  const std::vector<qv::DrawRecord> draws = qvref::randomDraws(400, 2);
  const qv::Archive a = archiveOf(draws);
  for (int wheel = 0; wheel <= 10; ++wheel) {
    for (const auto [first, last] : {std::pair{1, 400}, std::pair{37, 212}, std::pair{399, 400}}) {
      EXPECT_EQ(rows(qv::computeDelays(a, wheel, {first, last})), qvref::delays(draws, wheel, first, last))
          << wheel << " " << first;
      EXPECT_EQ(rows(qv::computeOutings(a, wheel, {first, last})), qvref::outings(draws, wheel, first, last))
          << wheel << " " << first;
    }
  }
}

TEST(NinetyNumbers, OutingsCountEveryWheelANumberCameOutOn) {
  const qv::Archive a = archiveOf({
      draw({{1, {1, 2, 3, 4, 5}}, {2, {1, 6, 7, 8, 9}}, {7, {1, 10, 11, 12, 13}}}),
      draw({}),
      draw({{2, {2, 20, 21, 22, 23}}}),
  });
  const qv::OutingsTable all = qv::computeOutings(a, qv::kAllWheels, {1, 3});
  // 1 came out on wheels 1, 2 and 7 of draw 1, so all wheels count 3. 2 counts Bari in draw 1 and
  // Cagliari in draw 3.
  EXPECT_EQ(outingsOf(all, 1), 3);
  EXPECT_EQ(outingsOf(all, 2), 2);
  EXPECT_EQ(all.ordine[0], 1);
  EXPECT_EQ(all.ordine[1], 2);
  const qv::OutingsTable bari = qv::computeOutings(a, 1, {1, 3});
  // On Bari alone 1 counts once, and 20, out only on Cagliari, counts nothing.
  EXPECT_EQ(outingsOf(bari, 1), 1);
  EXPECT_EQ(outingsOf(bari, 20), 0);
  EXPECT_EQ(outingsOf(qv::computeOutings(a, 2, {1, 3}), 2), 1);
}

TEST(NinetyNumbers, ReRankingsStartFromThePresentRows) {
  const qv::Archive a = archiveOf(qvref::randomDraws(120, 3));
  const qv::DelayTable computed = qv::computeDelays(a, 5, {1, 120});

  qv::DelayTable byLongest = computed;
  // rankDelays reorders the table it is given, starting from its present rows.
  qv::rankDelays(byLongest, qv::DelaySort::LongestDelay);
  for (int k = 1; k < qv::kNumbers; ++k) EXPECT_GE(byLongest.ritardimassimi[k - 1], byLongest.ritardimassimi[k]);

  qv::DelayTable byNumber = byLongest;
  qv::rankDelays(byNumber, qv::DelaySort::Number);
  for (int n = 1; n <= 90; ++n) {
    // Number order restores ordine 1..90 with each number's values still attached.
    EXPECT_EQ(byNumber.ordine[n - 1], n);
    EXPECT_EQ(std::pair(byNumber.ritardi[n - 1], byNumber.ritardimassimi[n - 1]), of(computed, n));
  }
  qv::DelayTable again = byNumber;
  qv::rankDelays(again, qv::DelaySort::Delay);
  EXPECT_EQ(rows(again), rows(computed)) << "from number order the delay ranking is the computation's own";

  std::vector<qvref::Row> literal = rows(byLongest);
  // The expected order replays the exchange sort on the longest-delay rows, because ties end where
  // that starting order leaves them.
  qvref::exchangeSort<qvref::Row>(literal, [](const qvref::Row& r) { return r.value; }, true);
  qv::rankDelays(byLongest, qv::DelaySort::Delay);
  EXPECT_EQ(rows(byLongest), literal) << "from the longest-delay order ties may end elsewhere";

  qv::OutingsTable outings = qv::computeOutings(a, 5, {1, 120});
  qv::rankOutings(outings, qv::OutingsSort::Number);
  for (int n = 1; n <= 90; ++n) EXPECT_EQ(outings.ordine[n - 1], n);
  qv::rankOutings(outings, qv::OutingsSort::Outings);
  EXPECT_EQ(rows(outings), rows(qv::computeOutings(a, 5, {1, 120})));
}

TEST(NinetyNumbers, ProbabilityRanksByDelayMinusLongestDelay) {
  // Rows 4..90 are far from their record (key -100) and never move ahead.
  const auto table = [](std::vector<std::array<int, 3>> first) {
    qv::DelayTable t;
    for (int k = 0; k < qv::kNumbers; ++k) {
      const std::array<int, 3> row = k < static_cast<int>(first.size()) ? first[k] : std::array{k + 1, 0, 100};
      t.ordine[k] = row[0];
      t.ritardi[k] = row[1];
      t.ritardimassimi[k] = row[2];
    }
    qv::rankDelays(t, qv::DelaySort::Probability);
    return std::vector<int>(t.ordine.begin(), t.ordine.begin() + 3);
  };
  // First case: A meets B at -1 with no swap, then C at 0 with a swap. B then stays ahead of A at
  // an equal key, giving 3 2 1. Second case: A swaps with B, then with C, leaving 2 3 1.
  EXPECT_EQ(table({{1, 9, 10}, {2, 19, 20}, {3, 5, 5}}), (std::vector<int>{3, 2, 1})) << "A -1, B -1, C 0";
  EXPECT_EQ(table({{1, 7, 10}, {2, 19, 20}, {3, 4, 5}}), (std::vector<int>{2, 3, 1})) << "A -3, B -1, C -1";
  EXPECT_EQ(table({{1, 100, 120}, {2, 30, 40}, {3, 50, 45}}), (std::vector<int>{3, 2, 1}))
      << "past its record first, then by the difference";
}

TEST(NinetyNumbers, ARowIsMarkedOnlyPastItsRecord) {
  EXPECT_TRUE(qv::pastRecord(31, 30));
  EXPECT_FALSE(qv::pastRecord(30, 30)) << "equal to the record is no mark";
  EXPECT_FALSE(qv::pastRecord(0, 12));
  // A number never out, with record 0, is marked from its first delay of 1.
  EXPECT_TRUE(qv::pastRecord(1, 0));
}

TEST(NinetyNumbers, FrequencyIsTheDrawsOfTheSpanPerOuting) {
  // 60 draws over 4 outings give 15. Draws 11..20 are 10 draws, so 10/3 per outing. Zero outings
  // give 0 rather than a division.
  EXPECT_EQ(qv::frequency({1, 60}, 4), 15.0);
  EXPECT_EQ(qv::frequency({11, 20}, 3), 10.0 / 3);
  EXPECT_EQ(qv::frequency({1, 60}, 0), 0.0) << "never out";
  EXPECT_EQ(qv::frequency({5, 5}, 1), 1.0);
}

namespace {

// National draws of the numbers 1..10 only.
qv::Archive tieHeavyNational(int count) { return qvtest::tieHeavyNational(count, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}); }

}  // namespace

TEST(NationalNumbers, MatchTheLiteralScanAndRanking) {
  const qv::Archive a = tieHeavyNational(40);
  // The spans are the whole archive, a middle span, one draw, a reversed span and one running past
  // the 40 national draws.
  for (const qv::Span span : {qv::Span{1, 40}, qv::Span{7, 30}, qv::Span{9, 9}, qv::Span{20, 19}, qv::Span{35, 45}}) {
    // Every draw ages every delay; the maxima of the draw's numbers first, then the resets.
    int delay[91] = {}, longest[91] = {}, count[91] = {};
    // National draw k sits at positions 51..55. The scan ages every delay for each k of the span,
    // records maxima, then resets and counts, keeping only values 1..90.
    for (int k = span.first; k <= span.last; ++k) {
      for (int n = 1; n <= 90; ++n) ++delay[n];
      for (int p = 51; p <= 55; ++p)
        if (const int x = a.cell(p, k); x >= 1 && x <= 90 && delay[x] > longest[x]) longest[x] = delay[x];
      for (int p = 51; p <= 55; ++p)
        if (const int x = a.cell(p, k); x >= 1 && x <= 90) delay[x] = 0, ++count[x];
    }
    std::vector<qvref::Row> delays, outings;
    for (int n = 1; n <= 90; ++n) {
      delays.push_back({n, delay[n], longest[n]});
      outings.push_back({n, count[n], 0});
    }
    qvref::exchangeSort<qvref::Row>(delays, [](const qvref::Row& r) { return r.value; }, true);
    qvref::exchangeSort<qvref::Row>(outings, [](const qvref::Row& r) { return r.value; }, true);

    const qv::DelayTable d = qv::computeNationalDelays(a, span);
    const qv::OutingsTable o = qv::computeNationalOutings(a, span);
    for (int r = 0; r < 90; ++r) {
      EXPECT_EQ((qvref::Row{d.ordine[r], d.ritardi[r], d.ritardimassimi[r]}), delays[r]) << span.first << " row " << r;
      EXPECT_EQ((qvref::Row{o.ordine[r], o.sortite[r], 0}), outings[r]) << span.first << " row " << r;
    }
  }
}

TEST(NationalNumbers, ThreeDrawExample) {
  qv::Archive a;
  // Only national draws are filled; draws stays empty.
  a.national = {{1, 2, 3, 4, 5}, {1, 7, 20, 21, 22}, {1, 30, 31, 32, 33}};
  const qv::DelayTable d = qv::computeNationalDelays(a, {1, 3});
  const auto row = [&d](int n) {
    for (int r = 0; r < 90; ++r)
      if (d.ordine[r] == n) return std::pair{d.ritardi[r], d.ritardimassimi[r]};
    return std::pair{-1, -1};
  };
  // 7 ages to 2 by draw 2, where 2 is recorded and reset, then ages to 1. 30 reaches 3 in draw 3
  // and is reset. 1 is out in every draw, so its longest is 1.
  EXPECT_EQ(row(7), (std::pair{1, 2}));
  EXPECT_EQ(row(30), (std::pair{0, 3}));
  EXPECT_EQ(row(90), (std::pair{3, 0}));
  EXPECT_EQ(row(1), (std::pair{0, 1}));
}
