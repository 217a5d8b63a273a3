/*
 * Computes ambology: eight fixed families of related pairs of numbers, each pair's current delay,
 * longest delay and outings over a span of draws, their ranking, and the report and export of a
 * search. readAmbologySearch turns the combo texts into a request or a refusal. ambologyFamily
 * hands out a family's pairs, built once on first use. ambologyScan walks the draws with 90-bit
 * masks, and ambologyRanking sorts the counted pairs by the chosen key. ambologyReport and
 * ambologyExport then work on the stored AmbologySearch.
 */
#include "methods/ambology.h"

#include <algorithm>
#include <cstdint>

#include "platform/errors.h"
#include "statistics/ninety_numbers.h"
#include "statistics/ranking.h"

namespace qv {
namespace {

// Builds one family's pairs, smaller number first. Families 0 to 7 have 28, 44, 45, 28, 45, 45, 45
// and 30 pairs, and any index outside 0..6 yields the triples.
std::vector<AmbologyPair> makeFamily(int family) {
  std::vector<AmbologyPair> pairs;
  switch (family) {
    case 0:  // twins
      for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) pairs.push_back({11 * a, 11 * b});
      break;
    // Pairs summing to 90, from 1 89 to 44 46; k stops at 44, so 45 is never paired with itself.
    case 1:
      for (int k = 1; k <= 44; ++k) pairs.push_back({k, 90 - k});
      break;
    case 2:
      for (int k = 1; k <= 45; ++k) pairs.push_back({k, 91 - k});
      break;
    case 3:  // a number and its digits reversed
      for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) pairs.push_back({10 * a + b, 10 * b + a});
      break;
    case 4:
      for (int k = 1; k <= 45; ++k) pairs.push_back({k, k + 45});
      break;
    case 5:  // units u and u + 5 within each decade; the first decade counts 90 as its 0
      for (int u = 1; u <= 4; ++u) pairs.push_back({u, u + 5});
      // Pairs 5 with 90, the first decade's 0, giving 4 + 1 + 8 × 5 = 45 pairs; the last one is 84
      // 89.
      pairs.push_back({5, 90});
      for (int t = 10; t <= 80; t += 10)
        for (int u = 0; u <= 4; ++u) pairs.push_back({t + u, t + u + 5});
      break;
    case 6:
      for (int k = 1; k <= 45; ++k) pairs.push_back({k, 2 * k});
      break;
    default:
      for (int k = 1; k <= 30; ++k) pairs.push_back({k, 3 * k});
      break;
  }
  return pairs;
}

// The numbers of one wheel of a draw as a 90-bit set, bit n-1 for number n.
struct NumberMask {
  std::uint64_t low = 0, high = 0;
  // Numbers 1..64 go to low and 65..90 to high; e.g. 90 sets high bit 25. Zero (an empty cell) and
  // anything past 90 add nothing.
  void add(int n) {
    if (n < 1 || n > 90) return;
    if (n <= 64) {
      low |= std::uint64_t{1} << (n - 1);
    } else {
      high |= std::uint64_t{1} << (n - 65);
    }
  }
  // True when every bit of m is also set here, i.e. both numbers of a pair came out on the wheel.
  bool holds(const NumberMask& m) const { return (low & m.low) == m.low && (high & m.high) == m.high; }
};

int familySize(const AmbologySearch& search) { return static_cast<int>(ambologyFamily(search.family).size()); }

}  // namespace

std::string ambologyPairText(const AmbologyPair& pair) {
  return std::to_string(pair.first) + " " + std::to_string(pair.second);
}

std::optional<int> ambologyFamilyIndex(std::string_view name) {
  const auto it = std::find(kAmbologyFamilies.begin(), kAmbologyFamilies.end(), name);
  if (it == kAmbologyFamilies.end()) return std::nullopt;
  return static_cast<int>(it - kAmbologyFamilies.begin());
}

const std::vector<AmbologyPair>& ambologyFamily(int family) {
  // Built on the first call; C++ initialises a function-local static once, even with concurrent
  // callers.
  static const std::array<std::vector<AmbologyPair>, kAmbologyFamilies.size()> families = [] {
    std::array<std::vector<AmbologyPair>, kAmbologyFamilies.size()> all;
    for (int f = 0; f < static_cast<int>(all.size()); ++f) all[f] = makeFamily(f);
    return all;
  }();
  return families.at(family);
}

// --- The scan ---------------------------------------------------------------------------

std::vector<AmbologyCounts> ambologyScan(const Archive& archive, const std::vector<AmbologyPair>& pairs, int wheel,
                                         int first, int last) {
  std::vector<AmbologyCounts> counts(pairs.size());
  std::vector<NumberMask> pairMasks(pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    pairMasks[k].add(pairs[k].first);
    pairMasks[k].add(pairs[k].second);
  }
  // Wheel 0 scans all kWheels wheels; any other value scans just that one.
  const int fromWheel = wheel == 0 ? 1 : wheel;
  const int toWheel = wheel == 0 ? kWheels : wheel;
  first = std::max(first, 1);
  // After clamping, a span with first above last reads no draw and leaves every count at 0.
  last = std::min(last, archive.count());
  std::array<NumberMask, kWheels> wheels;
  for (int d = first; d <= last; ++d) {
    const DrawRecord& draw = archive.draws[d - 1];
    for (int w = fromWheel; w <= toWheel; ++w) {
      wheels[w - 1] = {};
      // Wheel w takes positions 5(w−1)..5w−1 of the draw, e.g. positions 0..4 for wheel 1.
      for (int p = 5 * (w - 1); p < 5 * w; ++p) wheels[w - 1].add(draw[p]);
    }
    // Whether a draw counts for the delays rests on position 0 alone; a draw with 0 there adds no
    // delay on any wheel.
    const int growth = draw[0] != 0 ? 1 : 0;
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      AmbologyCounts& c = counts[k];
      // The delay grows before the outing test, so it includes the draw that closes it. A pair out
      // in draws 3 and 6 has delay 3 at draw 6, which longest takes before the reset.
      c.delay += growth;
      for (int w = fromWheel; w <= toWheel; ++w) {
        if (!wheels[w - 1].holds(pairMasks[k])) continue;
        c.longest = std::max(c.longest, c.delay);
        c.delay = 0;
        // On all wheels, a pair out on two wheels in one draw gets two outings; the second wheel
        // closes a delay of 0.
        ++c.outings;
      }
    }
  }
  return counts;
}

// --- Reading a search ------------------------------------------------------------------------

AmbologyReading readAmbologySearch(std::string_view wheelText, std::string_view keyText, std::string_view firstText,
                                   std::string_view lastText, int lastDraw) {
  AmbologyReading reading;
  AmbologyRequest& r = reading.request;
  const std::optional<int> wheel = wheelOfItem(wheelText);
  if (!wheel) {
    reading.refusal = "Attenzione: \"" + std::string(wheelText) + "\" non è una delle ruote da scegliere";
    return reading;
  }
  r.wheel = *wheel;
  // The key must match an item of kAmbologyKeys exactly; its position becomes the enum value, so
  // the two orders must stay the same.
  const auto key = std::find(kAmbologyKeys.begin(), kAmbologyKeys.end(), keyText);
  if (key == kAmbologyKeys.end()) {
    reading.refusal = "Attenzione: i risultati si ordinano per Ritardo, Max Rit St o Sortite";
    return reading;
  }
  r.key = static_cast<AmbologyKey>(key - kAmbologyKeys.begin());
  r.first = firstText == "Prima Estrazione" ? 1 : strToInt(firstText);
  r.last = lastText == "Ultima Estrazione" ? lastDraw : strToInt(lastText);
  // Computed before the start checks but used only once they pass. Only the first refusal that
  // applies is kept, and the request keeps its values either way.
  const Checked<int> end = spanEnd(r.last, lastDraw, PastLastDraw::AsTyped);
  if (r.first < 1) {
    reading.refusal = "Attenzione: l'estrazione di partenza non può essere inferiore a 1";
  } else if (std::string past = spanStartRefusal(r.first, lastDraw); !past.empty()) {
    reading.refusal = past;
  } else if (!end.ok()) {
    reading.refusal = end.refusal;
  } else if (r.last < r.first) {
    reading.refusal = "Attenzione: l'estrazione finale non può precedere quella di partenza (l'archivio arriva "
                      "all'estrazione " + std::to_string(lastDraw) + ")";
  }
  return reading;
}

std::string ambologyQuestion(int draws) {
  // Integer division: 1,599 draws make 15 seconds and ask nothing; 1,600 make 16 and ask.
  const int seconds = draws / 100;
  if (seconds <= 15) return {};
  return "Il calcolo verrà eseguito su " + std::to_string(draws) + " estrazioni e richiederà circa " +
         std::to_string(seconds) + " secondi. Vuoi Continuare?";
}

// --- The ranking ---------------------------------------------------------------------------

std::vector<AmbologyRow> ambologyRanking(const std::vector<AmbologyPair>& pairs,
                                         const std::vector<AmbologyCounts>& counts, AmbologyKey key, int first,
                                         int last) {
  std::vector<AmbologyRow> rows;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const AmbologyCounts& c = counts.at(k);
    // Integer frequency: first 1, last 1001 and 40 outings give 25. A pair with no outing gets 0
    // instead of a division by zero.
    rows.push_back({pairs[k], c, c.outings > 0 ? (last - first) / c.outings : 0});
  }
  // Reads through the index, so the sort sees each row where the swaps have moved it.
  const auto keyOf = [&rows, key](std::size_t p) {
    const AmbologyCounts& c = rows[p].counts;
    return key == AmbologyKey::Delay ? c.delay : key == AmbologyKey::Longest ? c.longest : c.outings;
  };
  // Whole rows are swapped, keeping pair, counts and frequency together.
  ordinascambi(rows.size(), Sense::Descending, keyOf,
               [&rows](std::size_t p, std::size_t q) { std::swap(rows[p], rows[q]); });
  return rows;
}

std::string_view ambologyTitleEnding(AmbologyKey key) {
  switch (key) {
    case AmbologyKey::Delay: return " Più Ritardatari";
    case AmbologyKey::Longest: return " Con Maggior Ritardo Storico";
    default: return " Con Maggior Sortita";
  }
}

// --- What a search leaves for the print and the exports --------------------------------------

std::vector<std::string> ambologyReport(const AmbologySearch& search, std::string_view address) {
  const std::string rule(180, '-');
  const std::string indent(24, ' ');
  const std::string family(kAmbologyFamilies.at(search.family));
  const AmbologyRequest& r = search.request;
  std::vector<std::string> lines = {
      rule,
      indent + "Gli Ambi " + family + " Ordinati Per " + std::string(kAmbologyKeys[static_cast<int>(r.key)]),
      indent + "Calcolati dalla Estrazione Numero " + std::to_string(r.first) + " alla Estrazione Numero " +
          std::to_string(r.last) + " " + search.wheelText,
      rule,
      "",
      "Gruppo Ambi " + family + ": (" + std::to_string(familySize(search)) + ")"};
  // The pairs in lines of five for the families of 30 and 45 pairs, of four for 28 and 44.
  const std::vector<AmbologyPair>& pairs = ambologyFamily(search.family);
  // Families of 45 and 30 pairs split into lines of five, and those of 28 and 44 into lines of
  // four, e.g. 7 and 11 lines.
  const std::size_t perLine = pairs.size() % 5 == 0 ? 5 : 4;
  for (std::size_t k = 0; k < pairs.size(); k += perLine) {
    std::string line;
    for (std::size_t j = k; j < k + perLine && j < pairs.size(); ++j)
      line += (j == k ? "" : " - ") + ambologyPairText(pairs[j]);
    lines.push_back(line);
  }
  lines.insert(lines.end(), {"", "", "1 MIGLIORI 10 AMBI:"});
  // At most kAmbologyRows rows, fewer when the search ranked fewer.
  for (std::size_t k = 0; k < search.rows.size() && k < kAmbologyRows; ++k) {
    const AmbologyRow& row = search.rows[k];
    lines.push_back(ambologyPairText(row.pair) + "  -  Ritardo: " + std::to_string(row.counts.delay) +
                    "  -  Max Rit St: " + std::to_string(row.counts.longest) + "  -  Sortito Volte: " +
                    std::to_string(row.counts.outings) + "  -  Frequenza: " + std::to_string(row.frequency));
  }
  lines.insert(lines.end(), {"", "", "", "Ambologia by " + std::string(address)});
  return lines;
}

AmbologyExport ambologyExport(const std::vector<AmbologyRow>& rows) {
  AmbologyExport e;
  // Fewer than five rows leave the remaining slots at 0.
  for (std::size_t k = 0; k < kAmbologyExported && k < rows.size(); ++k) {
    e.numbers[2 * k] = rows[k].pair.first;
    e.numbers[2 * k + 1] = rows[k].pair.second;
  }
  // Each non-zero number is cleared when it appears again further on, so only its last occurrence
  // stays: rows 1 89 and 1 90 export 0 89 1 90, with one number dropped.
  for (std::size_t i = 0; i + 1 < e.numbers.size(); ++i) {
    // Zeros are skipped, so empty or already cleared slots are never counted as duplicates.
    if (e.numbers[i] == 0) continue;
    if (std::find(e.numbers.begin() + static_cast<std::ptrdiff_t>(i) + 1, e.numbers.end(), e.numbers[i]) !=
        e.numbers.end()) {
      e.numbers[i] = 0;
      ++e.dropped;
    }
  }
  return e;
}

std::string ambologyDroppedMessage(int dropped) {
  if (dropped <= 0) return {};
  return "Attenzione: " + std::to_string(dropped) +
         (dropped == 1 ? " Numero non è stato esportato perchè doppio" : " Numeri non sono stati esportati perchè doppi");
}

}  // namespace qv
