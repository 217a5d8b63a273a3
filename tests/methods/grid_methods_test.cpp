// The grid methods: the cabalistic and fortune methods and the user's own method on
// worked grids, the marking of numbers in a draw, the back-test engine, the span and
// estimate questions, and the method file's lines and checks.
#include "methods/grid_methods.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

using qv::GridCells;

// A grid holding the given numbers at the given positions, 0 elsewhere.
GridCells grid(const std::map<int, int>& cells) {
  // Positions are 1-based, so grid({{3, 17}}) puts 17 at index 2.
  GridCells g{};
  for (const auto& [p, n] : cells) g[static_cast<size_t>(p - 1)] = n;
  return g;
}

// A grid whose every wheel holds five numbers that none of the tests' labels use.
GridCells drawnGrid(const std::map<int, int>& cells) {
  // The five positions of one wheel have five different last digits, so each wheel holds five
  // different numbers in 80..89; positions 6..10, for instance, hold 86, 87, 88, 89 and 80.
  GridCells g{};
  for (int p = 1; p <= 50; ++p) g[static_cast<size_t>(p - 1)] = 80 + (p % 10);
  for (const auto& [p, n] : cells) g[static_cast<size_t>(p - 1)] = n;
  return g;
}

// Both helpers turn the library's fixed-size result into a vector to compare with the expected
// lists.
std::vector<int> cabalistic(int m, const GridCells& g, std::string_view wheel) {
  const auto numbers = qv::cabalisticNumbers(m, g, qv::gridWheelChoice(wheel));
  return {numbers.begin(), numbers.end()};
}

std::vector<int> fortune(int m, const GridCells& g, std::string_view wheel) {
  const auto numbers = qv::fortuneNumbers(m, g, qv::gridWheelChoice(wheel));
  return {numbers.begin(), numbers.end()};
}

// The "Su Roma" case traced: Roma's first extract (position 36) is 50, so 17 gives 67, 8 gives 58
// and 45 gives 95, folded to 5; the earlier 17 and 45 are then blanked as repeats, giving 0, 0,
// 67, 58, 5.
TEST(GridMethods, CabalisticNumbersFoldAndBlankRepeats) {
  // "Metodo della Grande Croce" reads Bari 3, Venezia 3, Firenze 1, 3, 5 (positions 3, 48, 11, 13, 15).
  const GridCells croce = grid({{3, 17}, {48, 45}, {11, 17}, {13, 8}, {15, 45}, {36, 50}});
  struct Case {
    const char* what;
    int method;
    GridCells cells;
    const char* wheel;
    std::vector<int> expected;
  };
  // Fold on Firenze: its first extract, 45 at position 11, turns the cells into 90, 91 -> 1, 90,
  // 135 -> 45 and 46, and the first 90 is blanked. For INT_MAX, INT_MAX + INT_MAX stays at
  // INT_MAX, while 2 + INT_MAX - 90 gives 2147483559.
  const Case cases[] = {
      {"repeats blanked, all wheels", 0, croce, "Su Tutte le Ruote", {0, 0, 17, 8, 45, 0, 0, 0, 0}},
      {"Roma's first extract added, folded once", 0, croce, "Su Roma", {0, 0, 67, 58, 5, 0, 0, 0, 0}},
      {"five equal values: only the last", 0, grid({{3, 9}, {48, 9}, {11, 9}, {13, 9}, {15, 9}}), "Su Tutte le Ruote",
       {0, 0, 0, 0, 9, 0, 0, 0, 0}},
      {"nine equal values: only the ninth", 6,
       grid({{6, 4}, {1, 4}, {3, 4}, {5, 4}, {13, 4}, {21, 4}, {23, 4}, {25, 4}, {20, 4}}), "Su Tutte le Ruote",
       {0, 0, 0, 0, 0, 0, 0, 0, 4}},
      {"fold on Firenze, whose first extract is a cell too", 0, grid({{3, 45}, {48, 46}, {11, 45}, {13, 90}, {15, 1}}),
       "Su Firenze", {0, 1, 90, 45, 46, 0, 0, 0, 0}},
      {"90 with 90 stays 90", 0, grid({{3, 90}, {48, 2}, {11, 3}, {13, 4}, {15, 5}, {1, 90}}), "Su Bari",
       {90, 2, 3, 4, 5, 0, 0, 0, 0}},
      {"a cell of 0 on all wheels, its wheel's base elsewhere", 0, grid({{3, 0}, {48, 2}, {11, 3}, {13, 4}, {15, 5}}),
       "Su Tutte le Ruote", {0, 2, 3, 4, 5, 0, 0, 0, 0}},
      {"a chosen wheel reading 0 leaves the cells", 0, grid({{3, 7}, {48, 2}, {11, 3}, {13, 4}, {15, 5}}), "Su Genova",
       {7, 2, 3, 4, 5, 0, 0, 0, 0}},
      {"a typed wheel that is no item: base 0, folded", 0, grid({{3, 150}, {48, 2}, {11, 3}, {13, 4}, {15, 5}, {1, 30}}),
       "su bari", {60, 2, 3, 4, 5, 0, 0, 0, 0}},
      {"above 90 kept on all wheels", 0, grid({{3, 100}, {48, 2}, {11, 3}, {13, 4}, {15, 5}}), "Su Tutte le Ruote",
       {100, 2, 3, 4, 5, 0, 0, 0, 0}},
      {"above 90 folded once on a wheel", 0, grid({{3, 150}, {48, 2}, {11, 3}, {13, 4}, {15, 5}, {1, 50}}), "Su Bari",
       {110, 52, 53, 54, 55, 0, 0, 0, 0}},
      {"the largest typed cells: sums taken whole, held at the largest", 0,
       grid({{3, INT_MAX}, {48, 2}, {11, 3}, {13, 4}, {15, 5}, {1, INT_MAX}}), "Su Bari",
       {INT_MAX, 2147483559, 2147483560, 2147483561, 2147483562, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(cabalistic(c.method, c.cells, c.wheel), c.expected) << c.what;
}

// With each position holding its own number, each method's labels list the positions it reads, in
// order, with 0 in the unused labels of the five-cell methods.
TEST(GridMethods, CabalisticMethodsReadTheirOwnCells) {
  // Each position holds its own number: the numbers are the method's cells.
  GridCells identity{};
  for (int p = 1; p <= 50; ++p) identity[static_cast<size_t>(p - 1)] = p;
  const std::vector<std::vector<int>> expected = {
      {3, 48, 11, 13, 15, 0, 0, 0, 0}, {3, 28, 6, 8, 10, 0, 0, 0, 0},  {1, 25, 41, 21, 23, 0, 0, 0, 0},
      {11, 29, 41, 26, 28, 0, 0, 0, 0}, {1, 7, 13, 19, 25, 5, 9, 17, 21}, {48, 38, 28, 18, 8, 2, 6, 4, 10},
      {6, 1, 3, 5, 13, 21, 23, 25, 20}};
  for (int m = 0; m < 7; ++m) EXPECT_EQ(cabalistic(m, identity, "Su Tutte le Ruote"), expected[static_cast<size_t>(m)]);
  // Names and row captions are read from the method tables by index.
  EXPECT_EQ(qv::cabalisticMethods()[0].name, "Metodo della Grande Croce");
  EXPECT_EQ(qv::fortuneMethods()[6].rowCaption, "Il Rettangolo:            Ritardo Ambo:");
}

// On Bari, its first extract, 10 at position 1, is added to each of 10, 60, 60, 40, giving 20, 70,
// 70, 50.
TEST(GridMethods, FortuneNumbersFromComplements) {
  // "Metodo del Quadrato": Bari 1st, Bari 5th, Venezia 5th, Venezia 1st (positions 1, 5, 50, 46).
  const auto quadrato = [](int a, int b, int c, int d) { return grid({{1, a}, {5, b}, {50, c}, {46, d}}); };
  struct Case {
    const char* what;
    int method;
    GridCells cells;
    const char* wheel;
    std::vector<int> expected;
  };
  // In the last two rows method 4 reads positions 1, 16, 31 and 46; Genova reads 0 there, so
  // adding its first extract changes nothing.
  const Case cases[] = {
      {"worked example", 0, quadrato(10, 20, 30, 40), "Su Tutte le Ruote", {10, 60, 60, 40}},
      {"worked example on Bari", 0, quadrato(10, 20, 30, 40), "Su Bari", {20, 70, 70, 50}},
      {"two neighbouring 90s", 0, quadrato(45, 90, 90, 12), "Su Tutte le Ruote", {45, 21, 45, 0}},
      {"the same on Bari", 0, quadrato(45, 90, 90, 12), "Su Bari", {90, 66, 90, 45}},
      {"four 90s", 0, quadrato(90, 90, 90, 90), "Su Tutte le Ruote", {0, 0, 0, 0}},
      {"four 45s", 0, quadrato(45, 45, 45, 45), "Su Tutte le Ruote", {90, 90, 90, 90}},
      {"a typed wheel that is no item counts as all", 0, quadrato(10, 20, 30, 40), "Bari", {10, 60, 60, 40}},
      {"cells above 90: negative results stay", 0, quadrato(95, 95, 95, 95), "Su Tutte le Ruote", {-20, -20, -10, -10}},
      {"the smallest typed cells: sums taken whole, held at the largest", 0, quadrato(INT_MIN, INT_MIN, INT_MIN, INT_MIN),
       "Su Tutte le Ruote", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}},
      {"the largest typed cells on Bari: held at the smallest", 0, quadrato(INT_MAX, INT_MAX, INT_MAX, INT_MAX),
       "Su Bari", {INT_MIN, INT_MIN, -2147483467, -2147483467}},
      {"a wheel not drawn has complement 90", 4, grid({{1, 10}, {16, 0}, {31, 30}, {46, 40}}), "Su Tutte le Ruote",
       {50, 60, 80, 60}},
      {"and its first extract adds nothing", 4, grid({{1, 10}, {16, 0}, {31, 30}, {46, 40}}), "Su Genova",
       {50, 60, 80, 60}},
  };
  for (const Case& c : cases) EXPECT_EQ(fortune(c.method, c.cells, c.wheel), c.expected) << c.what;
}

TEST(GridMethods, OwnMethodCombinesAndFolds) {
  struct Case {
    int x, y;
    const char* sign;
    int expected;
  };
  // In these cases "-", "x", an empty sign and "+ " all give 30 - 10 = 20. One fold brings results
  // toward 1..90: 46 + 45 = 91 -> 1, 1 - 90 = -89 -> 1 and 1 - 1 = 0 -> 90, while 150 + 150 = 300
  // folds once to 210 and 0 - 90 = -90 once to 0.
  const Case cases[] = {{45, 45, "+", 90}, {46, 45, "+", 1}, {1, 1, "-", 90},     {1, 90, "-", 1},
                        {90, 90, "+", 90}, {0, 90, "-", 0},  {0, 0, "+", 90},     {0, 0, "-", 90},
                        {150, 150, "+", 210}, {30, 10, "x", 20}, {30, 10, "", 20}, {30, 10, "+ ", 20},
                        {INT_MAX, 1, "+", 2147483558}, {INT_MIN, 1, "-", -2147483559}};
  // The large cases are computed whole before the fold: INT_MAX + 1 - 90 is 2147483558 and INT_MIN
  // - 1 + 90 is -2147483559.
  for (const Case& c : cases) EXPECT_EQ(qv::ownCombine(c.x, c.y, c.sign), c.expected) << c.x << c.sign << c.y;

  std::array<int, 16> slots{};
  slots[0] = 45, slots[1] = 12, slots[2] = 80, slots[3] = 33;
  std::array<std::string, 12> signs;
  signs.fill("+");
  signs[1] = "-";
  EXPECT_EQ(qv::ownNumbers(slots, signs)[0], 14);  // 45 + 12 = 57, 80 - 33 = 47, 104 -> 14
  EXPECT_EQ(qv::ownNumbers(slots, signs)[1], 90);  // four zeros added: 0 -> 90 at each step

  // Slot s reads position 3s + 1, so slot 15 reads position 46, which holds 146 in this grid.
  qv::OwnMethod method;
  for (size_t s = 0; s < 16; ++s) method.positions[s] = static_cast<int>(3 * s + 1);
  GridCells identity{};
  for (int p = 1; p <= 50; ++p) identity[static_cast<size_t>(p - 1)] = 100 + p;
  EXPECT_EQ(qv::ownSlotNumbers(method, identity)[15], 146);

  // A two-letter wheel code and the extract; Roma's code is followed by two blanks.
  EXPECT_EQ(qv::gridPositionDescription(37, 2), "RO  2° Estratto");
  EXPECT_EQ(qv::gridPositionDescription(1, 1), "BA 1° Estratto");
  EXPECT_EQ(qv::gridPositionDescription(50, 1), "VE 5° Estratto");
}

TEST(GridMethods, MarkingCountsWheelsByDistinctHits) {
  // Bari 12 34 5 6 7, Napoli 12 40 41 42 43, Roma 56 1 12 3 78.
  const GridCells draw = drawnGrid({{1, 12}, {2, 34}, {3, 5}, {4, 6}, {5, 7}, {26, 12}, {27, 40}, {28, 41},
                                    {29, 42}, {30, 43}, {36, 56}, {37, 1}, {38, 12}, {39, 3}, {40, 78}});
  const qv::GridMarking marking = qv::markGridHits({12, 34, 56, 78}, draw);
  // All four labels turn red since each is found on a wheel that won.
  EXPECT_EQ(marking.red, (std::vector<bool>{true, true, true, true}));
  // Bari holds 12 and 34, an ambo, and Roma 56, 12 and 78, a terno; Napoli's single 12 wins
  // nothing.
  EXPECT_EQ(marking.totals, (std::array<int, 4>{1, 1, 0, 0}));
  std::vector<int> yellow;
  for (int p = 0; p < 50; ++p)
    if (marking.yellow[static_cast<size_t>(p)]) yellow.push_back(p + 1);
  EXPECT_EQ(yellow, (std::vector<int>{1, 2, 36, 38, 40}));  // Napoli's lone 12 stays white

  struct Case {
    const char* what;
    std::vector<int> labels;
    GridCells draw;
    std::array<int, 4> totals;
    std::vector<bool> red;
  };
  // Two wheels each holding 1 and 2 give two ambi; a number listed in two labels is one hit, and
  // both labels turn red only when its wheel wins; a cell of 100 is never matched by a label of
  // 100.
  const Case cases[] = {
      {"nothing drawn", {1, 2, 3, 4}, drawnGrid({}), {0, 0, 0, 0}, {false, false, false, false}},
      {"one number on each of two wheels", {1, 2, 3, 4}, drawnGrid({{1, 1}, {6, 2}}), {0, 0, 0, 0},
       {false, false, false, false}},
      {"the same two numbers on two wheels", {1, 2, 3, 4}, drawnGrid({{1, 1}, {2, 2}, {6, 2}, {10, 1}}),
       {2, 0, 0, 0}, {true, true, false, false}},
      {"four on one wheel", {1, 2, 3, 4}, drawnGrid({{21, 4}, {22, 3}, {23, 2}, {24, 1}}), {0, 0, 1, 0},
       {true, true, true, true}},
      {"five on one wheel", {1, 2, 3, 4, 5, 0, 0, 0, 0}, drawnGrid({{46, 1}, {47, 2}, {48, 3}, {49, 4}, {50, 5}}),
       {0, 0, 0, 1}, {true, true, true, true, true, false, false, false, false}},
      // A wheel not drawn reads 0 in its five cells: the "0" labels are no numbers.
      {"labels of 0 and a wheel not drawn", {7, 8, 9, 10, 11, 0, 0, 0, 0}, drawnGrid({{6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}),
       {0, 0, 0, 0}, std::vector<bool>(9, false)},
      {"a wheel not drawn is skipped even with a typed 0 label among 1..5", {0, 8, 9, 10, 11},
       drawnGrid({{6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}}), {0, 0, 0, 0}, std::vector<bool>(5, false)},
      {"one number in two labels is no ambo", {60, 60, 1, 2}, drawnGrid({{16, 60}}), {0, 0, 0, 0},
       {false, false, false, false}},
      {"both equal labels turn red with an ambo", {60, 60, 1, 2}, drawnGrid({{16, 60}, {17, 1}}), {1, 0, 0, 0},
       {true, true, true, false}},
      {"labels outside 1..90 are never compared", {100, -20, 1, 2}, drawnGrid({{1, 100}, {2, 1}}), {0, 0, 0, 0},
       {false, false, false, false}},
  };
  // Only totals and red are checked here; the yellow cells were checked above.
  for (const Case& c : cases) {
    const qv::GridMarking m = qv::markGridHits(c.labels, c.draw);
    EXPECT_EQ(m.totals, c.totals) << c.what;
    EXPECT_EQ(m.red, c.red) << c.what;
  }
}

// Draws of a small archive: every wheel drawn with numbers 80..89 unless given.
qv::DrawRecord record(const std::map<int, int>& cells) {
  // Converted cell by cell into the record's bytes; every value used here is in 0..255.
  const GridCells g = drawnGrid(cells);
  qv::DrawRecord r{};
  for (size_t p = 0; p < 50; ++p) r[p] = static_cast<std::uint8_t>(g[p]);
  return r;
}

TEST(GridMethods, BacktestSumsTheDrawAfterEachComputation) {
  qv::Archive archive;
  // Draw 2's Bari holds 1 and 2 and draw 4's second wheel holds 1, 2 and 3; every other cell holds
  // 80..89.
  archive.draws = {record({}), record({{1, 1}, {2, 2}}), record({}), record({{6, 1}, {7, 2}, {8, 3}}), record({})};
  // A method that always plays 1, 2, 3 and one that plays numbers never drawn.
  const qv::GridMethodFunction plays123 = [](const GridCells&) { return std::vector<int>{1, 2, 3, 0}; };
  const qv::GridMethodFunction never = [](const GridCells&) { return std::vector<int>{70, 71, 72, 73}; };
  // Over 1..5 each method is computed on draws 1..4 and scored on 2..5: draw 2 gives an ambo, draw
  // 4 a terno and draw 5 nothing, so plays123 ends with ritardo 1.
  const auto rows = qv::gridBacktest(archive, 1, 5, {plays123, never});
  EXPECT_EQ(rows[0].totals, (std::array<int, 4>{1, 1, 0, 0}));
  EXPECT_EQ(rows[0].ritardo, 1);  // draw 5 had no wheel with two hits
  EXPECT_EQ(rows[1].totals, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(rows[1].ritardo, 4);  // l - f
  // Span 2..4 scores only draws 3 and 4, ending on the terno.
  const auto toFour = qv::gridBacktest(archive, 2, 4, {plays123});
  EXPECT_EQ(toFour[0].ritardo, 0);  // the terno of draw 4
  EXPECT_EQ(toFour[0].totals, (std::array<int, 4>{0, 1, 0, 0}));
  EXPECT_EQ(qv::gridBacktest(archive, 3, 3, {plays123})[0].ritardo, 0);  // no step
}

// The archive has 6000 draws: "Prima Estrazione" and "Ultima Estrazione" resolve to 1 and 6000, a
// last draw past the archive is clipped, and a first draw after the last one is kept as given.
TEST(GridMethods, SpanIsResolvedCheckedAndClipped) {
  struct Case {
    const char *first, *last;
    qv::GridSpan::Problem problem;
    int f, l;
    const char *firstText, *lastText;
  };
  using P = qv::GridSpan::Problem;
  const Case cases[] = {
      {"Prima Estrazione", "Ultima Estrazione", P::None, 1, 6000, "1", "6000"},
      {"500", "7000", P::None, 500, 6000, "500", "6000"},
      {"300", "200", P::None, 300, 200, "300", "200"},
      {"6000", "9000", P::None, 6000, 6000, "6000", "6000"},
      {"0", "100", P::Refused, 0, 0, "0", "100"},
      {"-5", "100", P::Refused, 0, 0, "-5", "100"},
      // Wholly past the archive: nothing of it can be replayed.
      {"9000", "9500", P::Refused, 0, 0, "9000", "9500"},
      {"20000", "Ultima Estrazione", P::Refused, 0, 0, "20000", "6000"},
      {"6001", "6001", P::Refused, 0, 0, "6001", "6001"},
      {"abc", "100", P::NotANumber, 0, 0, "abc", "100"},
      {"Prima Estrazione", "12a", P::NotANumber, 0, 0, "1", "12a"},
  };
  for (const Case& c : cases) {
    // Spans with a problem are checked only for that problem, and a refused span carries a message
    // starting "Attenzione: ".
    const qv::GridSpan span = qv::gridSpan(c.first, c.last, 6000);
    EXPECT_EQ(span.problem, c.problem) << c.first << ".." << c.last;
    if (c.problem == P::Refused) EXPECT_TRUE(span.text.starts_with("Attenzione: ")) << c.first << ".." << c.last;
    if (c.problem != P::None) continue;
    EXPECT_EQ(span.first, c.f);
    EXPECT_EQ(span.last, c.l);
    EXPECT_EQ(span.firstText, c.firstText);
    EXPECT_EQ(span.lastText, c.lastText);
  }
}

TEST(GridMethods, EstimateQuestions) {
  const auto a = [](int n, int s, int min) {
    return "Il calcolo verrà eseguito su " + std::to_string(n) + " estrazioni e richiederà circa " + std::to_string(s) +
           " secondi (circa " + std::to_string(min) + " minuti). Vuoi Continuare?";
  };
  // Question A appears above 61 draws and estimates n / 2 seconds with whole minutes: 1000 draws
  // give 500 seconds, 8 minutes.
  EXPECT_EQ(qv::gridEstimateQuestionA(61), "");
  EXPECT_EQ(qv::gridEstimateQuestionA(62), a(62, 31, 0));
  EXPECT_EQ(qv::gridEstimateQuestionA(1000), a(1000, 500, 8));
  EXPECT_EQ(qv::gridEstimateQuestionA(6000), a(6000, 3000, 50));
  // Question B appears above 200 draws and estimates n / 20 seconds, split into minutes and
  // seconds: 1300 draws give 65, that is 1 minute and 5 seconds.
  EXPECT_EQ(qv::gridEstimateQuestionB(200), "");
  EXPECT_EQ(qv::gridEstimateQuestionB(201),
            "Il calcolo verrà eseguito su 201 estrazioni e richiederà circa 10 secondi (circa 0 minuti e 10 secondi). "
            "Vuoi Continuare?");
  EXPECT_EQ(qv::gridEstimateQuestionB(1300),
            "Il calcolo verrà eseguito su 1300 estrazioni e richiederà circa 65 secondi (circa 1 minuti e 5 secondi). "
            "Vuoi Continuare?");
}

// Twelve signs, all "+" except the second, and positions 1, 4, ..., 46.
qv::OwnMethod exampleMethod() {
  qv::OwnMethod method;
  method.signs.fill("+");
  method.signs[1] = "-";
  for (size_t s = 0; s < 16; ++s) method.positions[s] = static_cast<int>(3 * s + 1);
  return method;
}

TEST(GridMethods, MethodFileLinesRoundTrip) {
  qv::OwnMethod method = exampleMethod();
  const std::vector<std::string> lines = qv::ownMethodLines(method);
  // Twelve sign lines, sixteen position lines at indices 12..27, and the closing line at 28.
  ASSERT_EQ(lines.size(), 29u);
  EXPECT_EQ(lines[0], "+");
  EXPECT_EQ(lines[1], "-");
  EXPECT_EQ(lines[12], "1");
  EXPECT_EQ(lines[27], "46");
  EXPECT_EQ(lines[28], "tuo metodo");

  // A free-text sign and a repeated position are both accepted and read back unchanged.
  method.signs[4] = "per";
  method.positions[3] = method.positions[2];
  qv::OwnMethod read;
  ASSERT_TRUE(qv::readOwnMethod(qv::ownMethodLines(method), read));
  EXPECT_EQ(read.signs, method.signs);
  EXPECT_EQ(read.positions, method.positions);

  // Lines after the closing line are ignored.
  std::vector<std::string> longer = lines;
  longer.push_back("altro");
  EXPECT_TRUE(qv::readOwnMethod(longer, read));
}

TEST(GridMethods, MethodFileRefusals) {
  const std::vector<std::string> good = qv::ownMethodLines(exampleMethod());
  struct Case {
    const char* what;
    size_t line;
    const char* text;
  };
  const Case cases[] = {{"closing in other case", 28, "Tuo metodo"}, {"closing with a blank", 28, "tuo metodo "},
                        {"position 0", 12, "0"},                     {"position 51", 20, "51"},
                        {"position not a number", 27, "x"},          {"empty position", 15, ""},
                        {"signed position", 13, "+5"},               {"position with a blank", 14, " 5"}};
  // A marker in read lets the last check show that refused files leave it untouched.
  qv::OwnMethod read = exampleMethod();
  read.signs[0] = "untouched";
  for (const Case& c : cases) {
    std::vector<std::string> lines = good;
    lines[c.line] = c.text;
    EXPECT_FALSE(qv::readOwnMethod(lines, read)) << c.what;
  }
  // Without the closing line the file is refused.
  std::vector<std::string> shorter(good.begin(), good.end() - 1);
  EXPECT_FALSE(qv::readOwnMethod(shorter, read));
  EXPECT_EQ(read.signs[0], "untouched");  // a refused file changes nothing
}

TEST(GridMethods, MethodNamesThatStayInTheFolder) {
  // A dot inside a name and letters outside ASCII are allowed; empty or blank names, any name
  // starting with two dots, separators, a drive, a tab and the listed reserved characters are
  // refused.
  for (const char* name : {"metodo", "Il mio metodo 2", "a.b", "àèì"}) EXPECT_TRUE(qv::ownMethodNameIsSafe(name)) << name;
  for (const char* name : {"", " ", "..", "..\\x", "../x", "a/b", "a\\b", "C:x", "/tmp/x", "a*b", "a?b", "a\"b",
                           "a<b", "a>b", "a|b", "a\tb", "..x"})
    EXPECT_FALSE(qv::ownMethodNameIsSafe(name)) << name;
}

}  // namespace
