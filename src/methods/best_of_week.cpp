/*
 * Builds the weekly best picks from the archive, shapes a pick for the window and the report, and
 * parses the window's combo texts. Each pick scans draws first..last keeping delay and outing
 * counters, then ranks them with ordinascambi and reads the top rows. readBestOfWeekCount supplies
 * the layout that bestOfWeekShown applies; bestOfWeekSlips and bestOfWeekReport then work from the
 * resulting BestOfWeekPick.
 */
#include "methods/best_of_week.h"

#include <algorithm>
#include <numeric>

#include "statistics/ranking.h"

namespace qv {

namespace {

constexpr int kDecades = 9;
// The fixed numbers of each decade, N1..N6 (the first of "10-19" is 10).
constexpr std::array<BestOfWeekSix, kDecades> kDecadeNumbers = {{
    {1, 9, 3, 5, 6, 8},
    {10, 19, 13, 15, 16, 18},
    {21, 29, 23, 25, 26, 28},
    {31, 39, 33, 35, 36, 38},
    {41, 49, 43, 45, 46, 48},
    {51, 59, 53, 55, 56, 58},
    {61, 69, 63, 65, 66, 68},
    {71, 79, 73, 75, 76, 78},
    {81, 89, 83, 85, 86, 88},
}};

constexpr std::array<std::string_view, 4> kClasses = {"ambo", "terno", "quaterna", "cinquina"};
// Item w - 1 is the text of wheel w, so this order fixes the number each combo text reads as.
constexpr std::array<std::string_view, 10> kWheelItems = {"Su Bari",   "Su Cagliari", "Su Firenze", "Su Genova",
                                                      "Su Milano", "Su Napoli",   "Su Palermo", "Su Roma",
                                                      "Su Torino", "Su Venezia"};

// The wheels of a scope: all ten for 0, else the one.
std::pair<int, int> wheelRange(int wheel) { return wheel == 0 ? std::pair{1, 10} : std::pair{wheel, wheel}; }

}  // namespace

BestOfWeekSix bestDecadeNumbers(const Archive& archive, int first, int last, int wheel, int threshold) {
  // row starts 0..8 and moves with the sorted arrays, so row[0] names the top decade after each
  // sort.
  std::array<int, kDecades> outings{}, delay{}, row{};
  std::iota(row.begin(), row.end(), 0);
  const auto [w1, w2] = wheelRange(wheel);
  for (int d = first; d <= last; ++d) {
    // Decades age before the wheels are checked, so one reaching the threshold this draw ends it
    // at 0.
    for (int& r : delay) ++r;
    for (int w = w1; w <= w2; ++w) {
      std::array<int, kDecades + 1> inDecade{};  // decade of n is n / 10; 90 and 0 count nowhere
      for (int e = 1; e <= 5; ++e) {
        const int n = archive.number(d, w, e);
        // Example: 37 lands in index 3, the decade 31..39; with only 1..89 counted, index 9 never
        // fills.
        if (n >= 1 && n <= 89) ++inDecade[n / 10];
      }
      for (int k = 0; k < kDecades; ++k)
        if (inDecade[k] >= threshold) {
          ++outings[k];
          delay[k] = 0;
        }
    }
  }
  ordinascambi(Sense::Descending, outings, delay, row);
  const int most = row[0];
  ordinascambi(Sense::Descending, delay, outings, row);
  const int longest = row[0];
  // Example: most outings in index 2 and longest delay in index 5 give 21 29 23 55 56 58; one
  // decade can supply all six.
  return {kDecadeNumbers[most][0],    kDecadeNumbers[most][1],    kDecadeNumbers[most][2],
          kDecadeNumbers[longest][3], kDecadeNumbers[longest][4], kDecadeNumbers[longest][5]};
}

BestOfWeekSix bestAmongNinety(const Archive& archive, int first, int last, int wheel) {
  constexpr int kNumbers = 90;
  std::array<int, kNumbers + 1> delay{}, longest{}, outings{};  // indexed by number
  const auto [w1, w2] = wheelRange(wheel);
  // With all wheels Bari is settled before the other nine, as one group.
  const std::array<std::pair<int, int>, 2> groups = {std::pair{w1, w1}, std::pair{w1 + 1, w2}};
  for (int d = first; d <= last; ++d) {
    for (int n = 1; n <= kNumbers; ++n) ++delay[n];
    for (const auto& [g1, g2] : groups) {
      // A whole group is scored before its delays reset, so a number out on two wheels of one
      // group gets two outings at one delay.
      for (int w = g1; w <= g2; ++w)
        for (int e = 1; e <= 5; ++e)
          if (const int x = archive.number(d, w, e); x != 0) {
            // The delay already includes this draw: a number out in draws 1 and 4 of the span
            // records 1, then 3.
            longest[x] = std::max(longest[x], delay[x]);
            ++outings[x];
          }
      for (int w = g1; w <= g2; ++w)
        for (int e = 1; e <= 5; ++e)
          if (const int x = archive.number(d, w, e); x != 0) delay[x] = 0;
    }
  }
  // A number never drawn keeps longest 0 and takes its current delay instead, which is then the
  // span's draw count.
  for (int n = 1; n <= kNumbers; ++n)
    if (longest[n] == 0) longest[n] = delay[n];

  // Rows 0..89 start in number order.
  std::vector<int> order(kNumbers), rowDelay(kNumbers), rowLongest(kNumbers), rowOutings(kNumbers);
  for (int k = 0; k < kNumbers; ++k) {
    order[k] = k + 1;
    rowDelay[k] = delay[k + 1];
    rowLongest[k] = longest[k + 1];
    rowOutings[k] = outings[k + 1];
  }
  BestOfWeekSix picks{};
  int taken = 0;
  // Walks a ranking from the top, passing over numbers already in picks, and fills the next slots
  // until howMany are added.
  const auto take = [&](const std::vector<int>& ranked, int howMany) {
    for (int k = 0; k < kNumbers && howMany > 0; ++k) {
      if (std::find(picks.begin(), picks.begin() + taken, ranked[k]) != picks.begin() + taken) continue;
      picks[taken++] = ranked[k];
      --howMany;
    }
  };
  // Only rowDelay, rowLongest and order are swapped here; rowOutings stays in number order.
  ordinascambi(Sense::Descending, rowDelay, rowLongest, order);
  take(order, 2);
  // The second ranking starts from the order the first left.
  ordinascambi(
      order.size(), Sense::Descending, [&](std::size_t p) { return rowDelay[p] - rowLongest[p]; },
      [&](std::size_t p, std::size_t q) {
        std::swap(rowDelay[p], rowDelay[q]);
        std::swap(rowLongest[p], rowLongest[q]);
        std::swap(order[p], order[q]);
      });
  // P3 and P4 rank by current delay minus longest delay over the rows as the first sort left them.
  take(order, 2);
  // order is reset to 1..90 because rowOutings was never reordered, keeping each outing count
  // beside its own number.
  std::iota(order.begin(), order.end(), 1);
  ordinascambi(Sense::Descending, rowOutings, order);
  take(order, 2);
  return picks;
}

// Slots are 1-based: shown {1, 2, 3, 5} over six {10, 19, 13, 55, 56, 58} gives 10 19 13 56; end,
// wheel and count keep their defaults.
BestOfWeekPick bestOfWeekShown(const BestOfWeekSix& six, const BestOfWeekLayout& layout) {
  BestOfWeekPick pick;
  pick.six = six;
  for (size_t i = 0; i < layout.shown.size(); ++i) {
    pick.numbers.push_back(six[layout.shown[i] - 1]);
    pick.labels[i] = pick.numbers.back();
  }
  for (const std::vector<int>& slots : layout.lines) {
    std::vector<int>& line = pick.lines.emplace_back();
    for (const int slot : slots) line.push_back(six[slot - 1]);
  }
  return pick;
}

Checked<int> readBestOfWeekWheel(std::string_view text) {
  if (text == "Su Tutte le Ruote") return {0, ""};
  for (int w = 1; w <= 10; ++w)
    if (text == kWheelItems[w - 1]) return {w, ""};
  return {0, "Attenzione: scegli la ruota tra quelle dell'elenco, da \"Su Bari\" a \"Su Tutte le Ruote\""};
}

Checked<int> readBestOfWeekClass(std::string_view text) {
  for (int k = 0; k < 4; ++k)
    if (text == kClasses[k]) return {k + 2, ""};
  return {0, "Attenzione: scegli la sorte tra ambo, terno, quaterna e cinquina"};
}

Checked<BestOfWeekLayout> readBestOfWeekCount(std::string_view text) {
  using Lines = std::vector<std::vector<int>>;
  if (text == "6") return {{{1, 2, 3, 4, 5, 6}, Lines{{1, 2, 4}, {2, 3, 5}, {3, 4, 6}, {4, 5, 1}, {5, 6, 2}, {6, 1, 3}}}, ""};
  if (text == "5") return {{{1, 2, 3, 4, 5}, Lines{{1, 2, 4}, {2, 3, 5}, {3, 4, 5}, {4, 5, 1}, {5, 1, 2}, {2, 1, 3}}}, ""};
  if (text == "4") return {{{1, 2, 3, 5}, Lines{{1, 2, 5}, {2, 3, 5}, {1, 2, 3}, {1, 3, 5}}}, ""};
  if (text == "3") return {{{1, 2, 3}, Lines{{1, 2}, {2, 3}, {1, 3}}}, ""};
  if (text == "2") return {{{1, 3}, Lines{{1, 3}}}, ""};
  return {{}, "Attenzione: scegli quanti numeri mostrare, da 2 a 6"};
}

std::vector<std::vector<int>> bestOfWeekSlips(const BestOfWeekPick& pick) {
  // The check counts shown numbers, so counts 2 and 3 give no slips.
  if (pick.numbers.size() < 4) return {};
  return pick.lines;
}

std::string joinNumbers(const std::vector<int>& numbers) {
  std::string out;
  for (const int n : numbers) out += (out.empty() ? "" : " ") + std::to_string(n);
  return out;
}

std::vector<std::string> bestOfWeekReport(const BestOfWeekPick* decades, const BestOfWeekPick* ninety,
                                          std::string_view site) {
  const std::string rule(180, '-');
  const auto spanLine = [](const BestOfWeekPick& pick) {
    return "Numeri calcolati all'estrazione numero " + std::to_string(pick.end) + ", validi per l'estrazione numero " +
           std::to_string(pick.end + 1);
  };
  const auto system = [](std::vector<std::string>& out, const BestOfWeekPick& pick) {
    out.insert(out.end(), {"Numeri da giocare: " + joinNumbers(pick.numbers), "", "", "Colonne Sistema Ridotto", ""});
    for (const std::vector<int>& line : pick.lines) out.push_back(joinNumbers(line));
  };
  constexpr const char* kDecadeTitle = "I Migliori Numeri tra le Decine";
  constexpr const char* kNinetyTitle = "I Migliori Numeri tra Tutti i Numeri";
  const BestOfWeekPick& first = decades ? *decades : *ninety;
  std::vector<std::string> out = {rule,
                                  std::string(46, ' ') + "I migliori della settimana  ~  Quadrivento ~ by " +
                                      std::string(site),
                                  rule, "", spanLine(first)};
  // A decade-only report puts its title right after the span line; the other cases put two blank
  // lines first.
  if (decades && !ninety) {
    out.insert(out.end(), {kDecadeTitle, "", ""});
    system(out, *decades);
    return out;
  }
  out.insert(out.end(), {"", "", decades ? kDecadeTitle : kNinetyTitle});
  system(out, first);
  if (!decades || !ninety) return out;
  // A second pick computed up to another draw names its own span.
  out.insert(out.end(), {"", "", ninety->end == decades->end ? "" : spanLine(*ninety), kNinetyTitle});
  system(out, *ninety);
  return out;
}

}  // namespace qv
