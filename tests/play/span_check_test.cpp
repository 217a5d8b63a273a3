/*
 * Checks that the span checker, qv::checkOverSpan, matches a step-by-step replay of the window's
 * "Vai!" run. The replay flags the slip numbers in each shown draw, counts ambi to cinquine per
 * slip and wheel, adds them into 16-bit totals and lists the draws that score. The tests run the
 * replay and the engine side by side over random small-number archives, for several spans and
 * wheel scopes. Other tests check how typed spans are read and clipped, and that totals grow past
 * 32767. The last test checks lists and totals on the real archive against a plain count.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "play/real_archive.h"
#include "play/slip_checker.h"

namespace {

// The run of "Vai!" as the window made it: the viewer shows one draw at a time with
// its numbers as texts, each "Calcola" flags the positions whose text is a slip
// number and counts the classes of the flags of each slip and wheel, the totals are
// 16-bit counters, and "Avanti" moves on while the shown draw is before the last.
struct LiteralRun {
  // Each class has a list of the draws in which it scored. The short totals wrap as the window's
  // 16-bit counters do, and shown is the draw left on display.
  std::array<std::vector<int>, 4> lists;
  std::array<short, 4> totals{};
  int shown = 0;
};

std::array<int, 4> literalCalcola(const qv::Archive& archive, int shown, const qv::GridTexts& slips,
                                  const std::string& scope) {
  // Row punti gives the number of ambi, terni, quaterne and cinquine in that many hits: C(punti,
  // 2) to C(punti, 5). For example, 3 hits give 3 ambi and 1 terno.
  static const int kTable[6][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {3, 1, 0, 0}, {6, 4, 1, 0}, {10, 10, 5, 1}};
  // Slips, wheels and positions are counted from 1; position 6 exists but is never set, so it adds
  // nothing at 579.
  int posizionicolpite[21][11][7] = {};
  for (int s = 1; s <= 20; ++s)
    for (int k = 0; k < 6; ++k) {
      const std::string& text = slips[s - 1][k];
      // An empty box is read as 0 and skipped, so the zeros of an undrawn wheel never match
      // anything.
      const int number = text.empty() ? 0 : std::stoi(text);
      if (number == 0) continue;
      for (int w = 1; w <= 10; ++w) {
        if (scope != "Su Tutte le Ruote" && scope != qv::kWheelItems[w]) continue;
        for (int p = 1; p <= 5; ++p)
          if (std::to_string(archive.cell(5 * (w - 1) + p, shown)) == std::to_string(number))
            posizionicolpite[s][w][p] = 1;
      }
    }
  std::array<int, 4> counts{};
  for (int s = 1; s <= 20; ++s)
    for (int w = 1; w <= 10; ++w) {
      if (scope != "Su Tutte le Ruote" && scope != qv::kWheelItems[w]) continue;
      int punti = 0;
      for (int p = 1; p <= 6; ++p) punti += posizionicolpite[s][w][p];
      for (int c = 0; c < 4; ++c) counts[c] += kTable[punti][c];
    }
  return counts;
}

LiteralRun literalRun(const qv::Archive& archive, const qv::GridTexts& slips, const std::string& scope,
                      const std::string& startText, const std::string& endText) {
  LiteralRun run;
  run.shown = std::stoi(startText);  // the search box and "Aggiorna" show the start draw
  // The first count only puts the start draw on display; its result is thrown away.
  literalCalcola(archive, run.shown, slips, scope);
  const int end = std::stoi(endText), start = std::stoi(startText);
  // The loop runs end - start + 1 times: "6" to "5" runs none, and so does any end further back.
  for (int i = 0; i < end - start + 1; ++i) {
    const auto counts = literalCalcola(archive, run.shown, slips, scope);
    for (int c = 0; c < 4; ++c) {
      if (counts[c] == 0) continue;
      // The cast to short makes a total wrap past 32767, as a 16-bit counter does.
      run.totals[c] = static_cast<short>(run.totals[c] + counts[c]);
      run.lists[c].push_back(run.shown);
    }
    // "Avanti" stops at the last draw, so further steps count the last draw again.
    if (run.shown < archive.count()) ++run.shown;  // "Avanti"
  }
  return run;
}

// Draws whose wheels take five of the numbers 1 to 10, so that slips of small
// numbers win often and many draws tie; some wheels are not drawn.
qv::Archive smallNumbersArchive(int draws, unsigned seed) {
  std::mt19937 rng(seed);
  qv::Archive archive;
  for (int d = 1; d <= draws; ++d) {
    qv::DrawRecord record{};
    for (int w = 0; w < 10; ++w) {
      std::vector<int> pool = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
      std::shuffle(pool.begin(), pool.end(), rng);
      // Wheel 10 is not drawn in every seventh draw, and wheel 4 is not drawn in draws 1 to 5; the
      // cells of an undrawn wheel hold 0.
      const bool drawn = !(w == 9 && d % 7 == 0) && !(w == 3 && d <= 5);
      for (int p = 0; p < 5; ++p) record[5 * w + p] = drawn ? static_cast<std::uint8_t>(pool[p]) : 0;
    }
    archive.draws.push_back(record);
  }
  return archive;
}

qv::GridTexts smallSlips(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> size(2, 6), number(1, 12);
  qv::GridTexts slips;
  for (auto& slip : slips)
    for (int c = 0, n = size(rng); c < n; ++c) slip[c] = std::to_string(number(rng));
  return slips;
}

// std::get throws if readSlipGrid refuses the texts, so only valid grids may be passed here.
qv::SlipGrid read(const qv::GridTexts& texts) { return std::get<qv::SlipGrid>(qv::readSlipGrid(texts)); }

}  // namespace

TEST(SpanCheck, EngineEndsAsTheDrawByDrawRun) {
  const qv::Archive archive = smallNumbersArchive(40, 3);
  const qv::GridTexts slips = smallSlips(4);
  // The spans include single draws, the last draw, and an end one draw before the start (no draw
  // at all).
  const std::pair<const char*, const char*> spans[] = {{"1", "40"}, {"5", "5"},   {"39", "40"}, {"40", "40"},
                                                       {"10", "25"}, {"1", "1"}, {"6", "7"},
                                                       {"6", "5"},  {"40", "39"}};
  for (const char* scope : {"Su Tutte le Ruote", "Su Genova", "Su Venezia"})
    for (const auto& [start, end] : spans) {
      const LiteralRun literal = literalRun(archive, slips, scope, start, end);
      const qv::Span span = std::get<qv::Span>(qv::checkSpan(start, end, archive.count()));
      const qv::SpanCheck engine = qv::checkOverSpan(archive, read(slips), *qv::wheelOfItem(scope), span);
      for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(engine.draws[c], literal.lists[c]) << scope << " " << start << "-" << end << " class " << c;
        EXPECT_EQ(engine.totals[c], literal.totals[c]) << scope << " " << start << "-" << end << " class " << c;
      }
      EXPECT_EQ(engine.shownDraw, literal.shown) << start << "-" << end;
    }
}

TEST(SpanCheck, TypedSpans) {
  // Out-of-range edges are clamped: -3 and 0 become 1, and 999 becomes the last draw, 40.
  EXPECT_EQ(std::get<qv::Span>(qv::checkSpan("-3", "999", 40)), (qv::Span{1, 40}));
  EXPECT_EQ(std::get<qv::Span>(qv::checkSpan("0", "12", 40)), (qv::Span{1, 12}));
  // An end one draw before the start is a span of no draw; further back it is refused.
  EXPECT_EQ(std::get<qv::Span>(qv::checkSpan("10", "9", 40)), (qv::Span{10, 9}));
  EXPECT_EQ(std::get<std::string>(qv::checkSpan("10", "8", 40)),
            "Attenzione: l'estrazione di arrivo viene prima di quella di partenza, correggi l'errore e riprova.");
  const std::string notNumbers =
      "Attenzione: scrivi il numero dell'estrazione di partenza e quello dell'estrazione di arrivo, correggi "
      "l'errore e riprova.";
  EXPECT_EQ(std::get<std::string>(qv::checkSpan("", "9", 40)), notNumbers);
  EXPECT_EQ(std::get<std::string>(qv::checkSpan("1", "x", 40)), notNumbers);
  EXPECT_EQ(std::get<std::string>(qv::checkSpan("41", "50", 40)),
            "Attenzione: l'estrazione di partenza non esiste, l'ultima estrazione è la 40, correggi l'errore e riprova.");
  // A span clipped to the archive counts each draw once: the run as typed would count the last draw again
  // for every step past it.
  const qv::Archive archive = smallNumbersArchive(40, 5);
  const qv::GridTexts slips = smallSlips(6);
  const qv::SpanCheck clipped =
      qv::checkOverSpan(archive, read(slips), 0, std::get<qv::Span>(qv::checkSpan("35", "60", 40)));
  const LiteralRun inside = literalRun(archive, slips, "Su Tutte le Ruote", "35", "40");
  for (int c = 0; c < 4; ++c) EXPECT_EQ(clipped.totals[c], inside.totals[c]);
  EXPECT_EQ(clipped.shownDraw, 40);
}

TEST(SpanCheck, TotalsBeyondSixteenBits) {
  const qv::Archive archive = smallNumbersArchive(3000, 8);
  qv::GridTexts slips;
  // All twenty slips are the same numbers 1 to 6, so a wheel with k of them adds 20 × C(k, c + 2)
  // to class c; for example, k = 3 gives 60 ambi and 20 terni.
  for (auto& slip : slips) slip = {"1", "2", "3", "4", "5", "6"};
  const qv::SpanCheck check = qv::checkOverSpan(archive, read(slips), 0, {1, 3000});
  // Independently: each wheel drawn shares k numbers with {1..6}; twenty equal slips.
  qv::ClassCounts expected{};
  for (int d = 1; d <= 3000; ++d)
    for (int w = 1; w <= 10; ++w) {
      long long k = 0;
      for (int p = 1; p <= 5; ++p) k += archive.number(d, w, p) >= 1 && archive.number(d, w, p) <= 6;
      expected[0] += 20 * (k * (k - 1) / 2);
      expected[1] += 20 * (k * (k - 1) * (k - 2) / 6);
      expected[2] += 20 * (k * (k - 1) * (k - 2) * (k - 3) / 24);
      expected[3] += 20 * (k * (k - 1) * (k - 2) * (k - 3) * (k - 4) / 120);
    }
  // The ambo total must go past 32767, otherwise a 16-bit counter would pass this test too.
  EXPECT_GT(expected[0], 32767);
  EXPECT_EQ(check.totals, expected);
}

TEST(SpanCheck, RealArchiveListsAndTotals) {
  const qv::Archive& archive = qvtest::realArchive();
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> number(1, 90);
  qv::GridTexts slips;
  std::vector<std::set<int>> played(20);
  // Each of the twenty slips holds six different numbers, drawn again until a new one comes.
  for (int s = 0; s < 20; ++s)
    for (int c = 0; c < 6; ++c) {
      int n;
      do n = number(rng); while (played[s].count(n));
      played[s].insert(n);
      slips[s][c] = std::to_string(n);
    }
  // Scope 0 covers all wheels over the whole archive; scope 8 covers one wheel over draws 5000 to
  // 6000.
  for (const auto& [scope, span] : {std::pair{0, qv::Span{1, archive.count()}}, std::pair{8, qv::Span{5000, 6000}}}) {
    const qv::SpanCheck check = qv::checkOverSpan(archive, read(slips), scope, span);
    std::array<std::vector<int>, 4> lists;
    qv::ClassCounts totals{};
    for (int d = span.first; d <= span.last; ++d) {
      qv::ClassCounts counts{};
      for (int w = 1; w <= 10; ++w) {
        if (scope != 0 && scope != w) continue;
        for (const auto& slip : played) {
          long long k = 0;
          for (int p = 1; p <= 5; ++p) k += slip.count(archive.number(d, w, p));
          counts[0] += k * (k - 1) / 2;
          counts[1] += k * (k - 1) * (k - 2) / 6;
          counts[2] += k * (k - 1) * (k - 2) * (k - 3) / 24;
          counts[3] += k * (k - 1) * (k - 2) * (k - 3) * (k - 4) / 120;
        }
      }
      for (int c = 0; c < 4; ++c)
        if (counts[c] != 0) lists[c].push_back(d), totals[c] += counts[c];
    }
    EXPECT_EQ(check.totals, totals);
    EXPECT_EQ(check.draws, lists);
    // The shown draw is the one after the span's last draw, or the archive's last draw when the
    // span reaches the end.
    EXPECT_EQ(check.shownDraw, span.last < archive.count() ? span.last + 1 : archive.count());
    EXPECT_GT(totals[0], 0);
  }
}
