/*
 * Computes, for each wheel-and-number or wheel-and-pair entry, its delays and outings over a span
 * of draws. It then ranks the entries and turns the ranking into list paragraphs, statistics
 * sentences and the ten export positions. Every scan follows one pattern: walkSpan steps through
 * each draw number of the span, and a Figures object records each outing against the running count
 * of counted draws. Figures::finish then turns each entry's last-outing count into its current
 * delay. rank builds one key per entry from those figures and keeps the first places; the text and
 * export functions only read the resulting AbsoluteRanking.
 */
#include "statistics/absolute_rankings.h"

#include <algorithm>

#include "platform/errors.h"
#include "statistics/ranking.h"

namespace qv {

namespace {

// Indexed by wheel - 1, so entryLabel needs a wheel from 1 to kWheels.
constexpr std::array<std::string_view, kWheels> kAbbreviations = {"BA", "CA", "FI", "GE", "MI",
                                                                  "NA", "PA", "RO", "TO", "VE"};

// Built at compile time in the same order pairIndex computes, so pairAt is its inverse: 1 2 is at
// place 0, 1 90 at 88 and 2 3 at 89.
constexpr std::array<std::pair<int, int>, kPairs> kPairOrder = [] {
  std::array<std::pair<int, int>, kPairs> order{};
  int k = 0;
  for (int a = 1; a < kNumbers; ++a)
    for (int b = a + 1; b <= kNumbers; ++b) order[k++] = {a, b};
  return order;
}();

// The distinct numbers of wheel w in a draw (a wheel not drawn holds none).
struct WheelNumbers {
  std::array<int, 5> n{};
  int count = 0;
};
// Reads the five archive cells of the wheel, positions 5 (w - 1) to 5 w - 1 (wheel 3: cells 10 to
// 14). A 0, or any value outside 1..kNumbers, is skipped, and a number already taken is not taken
// again, so an entry gains at most one outing per wheel per draw.
WheelNumbers numbersOf(const DrawRecord& draw, int wheel) {
  WheelNumbers out;
  for (int p = 5 * (wheel - 1); p < 5 * wheel; ++p) {
    const int x = draw[p];
    if (x < 1 || x > kNumbers || std::find(out.n.begin(), out.n.begin() + out.count, x) != out.n.begin() + out.count)
      continue;
    out.n[out.count++] = x;
  }
  return out;
}

// Walks the draws of the span. `counts(draw)` tells whether a draw adds to the delays;
// `visit(draw, d, counted)` offers the draw's outings, with the counted draws so far
// (this one included). Returns the counted draws of the whole span.
template <class Counts, class Visit>
int walkSpan(const Archive& archive, Span span, Counts counts, Visit visit) {
  // An all-zero record for a draw number outside the archive. numbersOf finds no number in it, yet
  // it still adds to the delays when `counts` accepts it. kEveryDraw accepts it; a counting
  // position does not, because that cell is 0.
  static const DrawRecord kNotDrawn{};
  int counted = 0;
  for (int d = span.first; d <= span.last; ++d) {
    const DrawRecord& draw = d >= 1 && d <= archive.count() ? archive.draws[d - 1] : kNotDrawn;
    // Counted before the visit, so an outing in this draw is recorded with a count that already
    // includes it.
    if (counts(draw)) ++counted;
    visit(draw, d, counted);
  }
  return counted;
}

// The figures of a table of entries, written into `out`: each outing offers the delay
// it ends (counted draws since the previous outing, or since the span began) and
// starts a new one. While the span is walked, an entry's delay field holds the counted
// draws up to its last outing.
class Figures {
 public:
  // The fields must start at zero: outing reads a delay of 0 as the start of the span.
  Figures(EntryFigures* out, std::size_t entries) : figures_(out), entries_(entries) {
    std::fill(out, out + entries, EntryFigures{});
  }
  // While walking, delay holds the count at the previous outing, so the gap is counted - delay.
  // Outings at counts 5 and 12 give gaps 5 and 7: longest ends at 7 and delay holds 12. A second
  // outing at the same count, such as a pair out on two wheels of one draw in the all-wheels
  // table, gives a gap of 0 but still adds an outing.
  void outing(std::size_t e, int counted, int draw) {
    EntryFigures& f = figures_[e];
    f.longest = std::max(f.longest, counted - f.delay);
    f.delay = counted;
    ++f.outings;
    f.lastOuting = draw;
  }
  // Turns each stored last-outing count into the current delay. With 20 counted draws and the last
  // outing at 12, the delay is 8; an entry with no outing still holds 0 and gets all 20. The open
  // delay is not folded into longest.
  void finish(int counted) {
    for (std::size_t e = 0; e < entries_; ++e) figures_[e].delay = counted - figures_[e].delay;
  }

 private:
  EntryFigures* figures_;
  std::size_t entries_;
};

// Offers every pair of a wheel's numbers in a draw.
void pairOutings(Figures& figures, const WheelNumbers& drawn, int counted, int d) {
  for (int i = 0; i < drawn.count; ++i)
    for (int j = i + 1; j < drawn.count; ++j) {
      // numbersOf keeps draw order, so the two numbers are sorted before pairIndex, which needs a
      // < b.
      const auto [a, b] = std::minmax(drawn.n[i], drawn.n[j]);
      figures.outing(static_cast<std::size_t>(pairIndex(a, b)), counted, d);
    }
}

constexpr auto kEveryDraw = [](const DrawRecord&) { return true; };

struct ListTexts {
  std::string_view entry;          // "- Numero " / "- Ambo "
  std::string_view longest;        // before the longest delay
  std::string_view waitEnd;        // after the expected wait
  std::string_view sentenceStart;  // "Il Numero " / "L'ambo "
};
constexpr ListTexts kNumberTexts = {"- Numero ", " - Max. Rit. St.:: ", " estrazioni", "Il Numero "};
constexpr ListTexts kPairTexts = {"- Ambo ", " - Max. Rit. St. ", " Estrazioni", "L'ambo "};

}  // namespace

std::pair<int, int> pairAt(int index) { return kPairOrder[static_cast<std::size_t>(index)]; }

namespace {

// The pairs of one wheel, or of all wheels as one table, into `out` (4,005 entries).
void scanWheelPairs(const Archive& archive, int wheel, Span span, int countingPosition, EntryFigures* out) {
  Figures figures(out, kPairs);
  // kAllWheels walks wheels 1 to kWheels into the one table; any other value is taken as a single
  // wheel.
  const int from = wheel == kAllWheels ? 1 : wheel;
  const int to = wheel == kAllWheels ? kWheels : wheel;
  // countingPosition is 1-based over the archive cells. With 0 every draw counts; otherwise a draw
  // counts only when that cell is non-zero, so draws outside the archive never count.
  const auto counts = [countingPosition](const DrawRecord& draw) {
    return countingPosition == 0 || draw[countingPosition - 1] != 0;
  };
  // finish receives the counted draws of the whole span, which walkSpan returns after the last
  // visit.
  figures.finish(walkSpan(archive, span, counts, [&](const DrawRecord& draw, int d, int now) {
    for (int w = from; w <= to; ++w) pairOutings(figures, numbersOf(draw, w), now, d);
  }));
}

}  // namespace

std::vector<EntryFigures> numberFigures(const Archive& archive, Span span) {
  // Wheel by wheel, so that one wheel's table stays in the cache while the span is walked.
  std::vector<EntryFigures> all(kNumberEntries);
  for (int w = 1; w <= kWheels; ++w) {
    // Wheel w's entries start at kNumbers (w - 1): wheel 2 fills elements 90 to 179, with number n
    // at 90 + n - 1.
    Figures figures(&all[static_cast<std::size_t>(kNumbers * (w - 1))], kNumbers);
    figures.finish(walkSpan(archive, span, kEveryDraw, [&](const DrawRecord& draw, int d, int now) {
      const WheelNumbers drawn = numbersOf(draw, w);
      // numbersOf keeps only 1..kNumbers, so n - 1 stays within this wheel's slice.
      for (int i = 0; i < drawn.count; ++i) figures.outing(static_cast<std::size_t>(drawn.n[i] - 1), now, d);
    }));
  }
  return all;
}

std::vector<EntryFigures> pairFigures(const Archive& archive, Span span) {
  std::vector<EntryFigures> all(kPairEntries);
  // Wheel w's 4,005 pairs start at kPairs (w - 1), and position 0 makes every draw count.
  for (int w = 1; w <= kWheels; ++w) scanWheelPairs(archive, w, span, 0, &all[static_cast<std::size_t>(kPairs * (w - 1))]);
  return all;
}

std::vector<EntryFigures> wheelPairFigures(const Archive& archive, int wheel, Span span, int countingPosition) {
  std::vector<EntryFigures> table(kPairs);
  scanWheelPairs(archive, wheel, span, countingPosition, table.data());
  return table;
}

std::optional<RankingMode> rankingModeOfItem(std::string_view text) {
  if (text == kDelaysItem) return RankingMode::Delays;
  if (text == kOutingsItem) return RankingMode::Outings;
  return std::nullopt;
}

std::string_view modeWord(RankingMode mode) { return mode == RankingMode::Delays ? kDelaysItem : kOutingsItem; }

std::string entryLabel(const RankedEntry& entry) {
  std::string label = std::string(kAbbreviations[static_cast<std::size_t>(entry.wheel - 1)]) + " " +
                      std::to_string(entry.number);
  if (entry.other != 0) label += " " + std::to_string(entry.other);
  return label;
}

int secondFigure(RankingMode mode, const EntryFigures& figures) {
  return mode == RankingMode::Delays ? figures.longest : figures.outings;
}

// Whole draws, truncated: 100 draws with 7 outings give 14.
int frequencyOf(int interval, int outings) { return outings > 0 ? interval / outings : 0; }

int expectedWait(int interval, const EntryFigures& figures) {
  // With an interval of 100, 7 outings and a delay of 5, the result is 14 - 5 = 9. It turns
  // negative once the delay passes the draws per outing.
  return figures.outings != 0 ? interval / figures.outings - figures.delay : interval;
}

namespace {

// Ranks a table whose entry e is `entryOf(e)`.
template <class EntryOf>
AbsoluteRanking rank(std::vector<EntryFigures> figures, Span span, RankingChoice choice, std::size_t places,
                     EntryOf entryOf) {
  // The figures are taken by value, so an excluded entry's delay can be zeroed without touching
  // the caller's table.
  AbsoluteRanking ranking{choice, span, figures.size(), {}};
  const int interval = ranking.interval();
  const bool delays = choice.mode == RankingMode::Delays;
  std::vector<int> keys(figures.size());
  for (std::size_t e = 0; e < figures.size(); ++e) {
    EntryFigures& f = figures[e];
    // Only in delays mode: an entry never out in the span ranks with delay 0, and its row keeps
    // that 0.
    if (delays && choice.excludeNeverOut && f.lastOuting == 0) f.delay = 0;
    // Delays rank by current or longest delay; outings rank by outing count or expected wait.
    keys[e] = delays ? (choice.bySecondKey ? f.longest : f.delay)
                     : (choice.bySecondKey ? expectedWait(interval, f) : f.outings);
  }
  // Only the expected-wait key ranks smallest first, so the entry due soonest leads; every other
  // key ranks largest first.
  const Sense sense = !delays && choice.bySecondKey ? Sense::Ascending : Sense::Descending;
  // The entry indexes of the first `places` places come back in rank order, and entryOf turns each
  // one back into a wheel and its number or pair.
  for (const std::size_t e : ordinascambiPrimi(keys, sense, places)) {
    RankedEntry entry = entryOf(e);
    entry.figures = figures[e];
    // Computed from the figures as ranked, so an excluded entry's wait uses delay 0.
    entry.wait = expectedWait(interval, entry.figures);
    ranking.rows.push_back(entry);
  }
  return ranking;
}

}  // namespace

AbsoluteRanking rankNumbers(const Archive& archive, Span span, RankingChoice choice, std::size_t places) {
  // The exclusion applies to pairs only, so it is cleared for numbers whatever the check box says.
  choice.excludeNeverOut = false;
  return rank(numberFigures(archive, span), span, choice, places, [](std::size_t e) {
    // Element e is wheel e / 90 + 1 and number e % 90 + 1: e = 95 is wheel 2, number 6.
    return RankedEntry{static_cast<int>(e / kNumbers) + 1, static_cast<int>(e % kNumbers) + 1, 0, {}, 0};
  });
}

AbsoluteRanking rankPairs(const Archive& archive, Span span, RankingChoice choice, std::size_t places) {
  // Only the delays of pairs honour the exclusion. For outings it is cleared, so neither the keys
  // nor the list text react to it.
  if (choice.mode == RankingMode::Outings) choice.excludeNeverOut = false;
  return rank(pairFigures(archive, span), span, choice, places, [](std::size_t e) {
    // e = 4006 is wheel 2, place 1, which is the pair 1 3.
    const auto [a, b] = pairAt(static_cast<int>(e % kPairs));
    return RankedEntry{static_cast<int>(e / kPairs) + 1, a, b, {}, 0};
  });
}

std::vector<Paragraph> rankingParagraphs(const AbsoluteRanking& ranking, std::size_t count) {
  const ListTexts& texts = ranking.pairs() ? kPairTexts : kNumberTexts;
  std::vector<Paragraph> paragraphs;
  // A count past the rows held is cut down: asking for 50 from a ranking kept to 10 lists 10.
  count = std::min(count, ranking.rows.size());
  for (std::size_t k = 0; k < count; ++k) {
    const RankedEntry& entry = ranking.rows[k];
    const EntryFigures& f = entry.figures;
    Paragraph head = {{std::to_string(k + 1), Ink::Black, true},
                      wordsPiece(std::string(texts.entry)),
                      {entryLabel(entry), Ink::Blue, true}};
    if (ranking.choice.mode == RankingMode::Delays) {
      // A pair that never came out in the span (and still ranks by its delay) says so.
      if (ranking.pairs() && f.lastOuting == 0 && !ranking.choice.excludeNeverOut) {
        head.push_back(wordsPiece(" non è mai uscito!"));
      } else {
        head.insert(head.end(), {wordsPiece(" - Ritardo: "), figurePiece(f.delay), wordsPiece(std::string(texts.longest)),
                                 figurePiece(f.longest), wordsPiece(" - MaxRitSt-Rit: "),
                                 differencePiece(f.longest - f.delay)});
      }
      paragraphs.push_back(std::move(head));
      continue;
    }
    // Outings take two paragraphs per entry: the head with outings and delay, then frequency and
    // expected wait. widestRankingParagraphs relies on this fixed count per mode.
    head.insert(head.end(), {wordsPiece(" - Sortito Volte: "), figurePiece(f.outings), wordsPiece(" - Ritardo: "),
                             figurePiece(f.delay)});
    paragraphs.push_back(std::move(head));
    paragraphs.push_back({wordsPiece("Frequenza: "), figurePiece(frequencyOf(ranking.interval(), f.outings)),
                          wordsPiece(" - Uscita Prevista In: "), differencePiece(entry.wait),
                          wordsPiece(std::string(texts.waitEnd))});
  }
  return paragraphs;
}

EntryFigures widestFigures() { return {.delay = 9999, .longest = 1000, .outings = 999, .lastOuting = 1}; }

std::vector<Paragraph> widestRankingParagraphs(bool pairs, std::size_t count) {
  // Returning here keeps the per-entry paragraph count below from dividing by zero.
  if (count == 0) return {};
  // Wheel 10, the two-digit numbers 88 and 89 and the figures of widestFigures fill every field at
  // full width. A wait of -9999 gives the widest signed difference.
  const RankedEntry widest{
      .wheel = 10, .number = 88, .other = pairs ? 89 : 0, .figures = widestFigures(), .wait = -9999};
  std::vector<Paragraph> lines;
  for (const RankingMode mode : {RankingMode::Delays, RankingMode::Outings}) {
    const AbsoluteRanking ranking{.choice = {.mode = mode},
                                  .span = {1, 9999},
                                  .size = pairs ? kPairEntries : kNumberEntries,
                                  .rows = std::vector<RankedEntry>(count, widest)};
    // For a count of 3, delays give 3 paragraphs and outings 6. Dividing by the count yields 1 or
    // 2, the share of the last entry, which is the range kept.
    const std::vector<Paragraph> list = rankingParagraphs(ranking, count);
    // Every row shows the same widest entry: the last, whose rank has the most digits, is
    // the widest, and measuring it alone keeps the window's creation quick.
    lines.insert(lines.end(), list.end() - static_cast<std::ptrdiff_t>(list.size() / count), list.end());
  }
  return lines;
}

std::array<std::string, 2> rankingSentence(const AbsoluteRanking& ranking, std::size_t row,
                                           std::string_view caption) {
  const ListTexts& texts = ranking.pairs() ? kPairTexts : kNumberTexts;
  // at() throws std::out_of_range for a row past those held.
  const EntryFigures& f = ranking.rows.at(row).figures;
  const std::string start = std::string(texts.sentenceStart) + std::string(caption);
  if (ranking.choice.mode == RankingMode::Delays)
    return {start + " ha un Ritardo di " + std::to_string(f.delay) + " estrazioni e",
            "il suo Massimo Ritardo Storico è di " + std::to_string(f.longest) + " estrazioni."};
  // With 100 draws, 7 outings and a delay of 5, the frequency is 14 and the sentence says the
  // entry could come out within 9 draws.
  const int frequency = frequencyOf(ranking.interval(), f.outings);
  return {start + " è uscito " + std::to_string(f.outings) + " volte e ha un Ritardo di " + std::to_string(f.delay) +
              " estrazioni.",
          "Ha una frequenza di " + std::to_string(frequency) + ", potrebbe quindi uscire entro " +
              std::to_string(frequency - f.delay) + " estrazioni."};
}

Span checkRankingSpan(std::string_view start, std::string_view end, int lastDraw, PastLastDraw rule) {
  // The end is converted first, so a bad end text throws before the start is read. The last-draw
  // item maps to lastDraw, and spanEnd applies `rule` to an end past it.
  const Checked<int> last = spanEnd(end == kLastDrawItem ? lastDraw : strToInt(end), lastDraw, rule);
  const int first = start == kFirstDrawItem ? 1 : strToInt(start);
  // The start is checked before the end's refusal is raised, so a start below 1 is reported even
  // when the end is refused too. A start after the end is not refused and gives an empty span.
  if (first < 1) throw Error("Attenzione: l'estrazione iniziale non può essere minore di 1");
  if (!last.ok()) throw Error(last.refusal);
  return {first, last.value};
}

std::size_t listCount(std::string_view text, std::size_t size) {
  const int count = strToInt(text);
  // "15" with 900 entries lists 15, "-3" lists none, and "50000" with 40,050 entries lists 40,050.
  return count <= 0 ? 0 : std::min(static_cast<std::size_t>(count), size);
}

ExportList dropRepeats(const std::array<int, kExportPositions>& positions) {
  ExportList list{positions, 0};
  // A position is cleared when any later position holds the same non-zero number, so only the last
  // copy stays and zeros never match. The sequence 7 3 7 9 7 clears positions 0 and 2 and counts 2
  // dropped.
  for (std::size_t i = 0; i + 1 < positions.size(); ++i)
    for (std::size_t j = i + 1; j < positions.size(); ++j)
      if (list.positions[i] != 0 && list.positions[i] == list.positions[j]) {
        list.positions[i] = 0;
        ++list.dropped;
      }
  return list;
}

ExportList rankingExport(const AbsoluteRanking& ranking) {
  std::array<int, kExportPositions> positions{};
  for (std::size_t k = 0; k < positions.size(); ++k) {
    // Numbers take ranks 0 to 9, one each. Pairs take two positions per rank, k / 2, with the
    // smaller number at even k and the larger at odd k, so ranks 0 to 4 fill all ten.
    const std::size_t rank = ranking.pairs() ? k / 2 : k;
    // A ranking with fewer rows leaves the remaining positions 0, which dropRepeats skips and
    // exportTexts shows as empty.
    if (rank >= ranking.rows.size()) break;
    const RankedEntry& entry = ranking.rows[rank];
    positions[k] = ranking.pairs() && k % 2 == 1 ? entry.other : entry.number;
  }
  return dropRepeats(positions);
}

ExportList pairsExport(const std::array<int, 5>& pairIndexes) {
  std::array<int, kExportPositions> positions{};
  for (std::size_t k = 0; k < pairIndexes.size(); ++k) {
    // Each index must be a place of pairAt's order, from 0 to 4004.
    const auto [a, b] = pairAt(pairIndexes[k]);
    positions[2 * k] = a;
    positions[2 * k + 1] = b;
  }
  return dropRepeats(positions);
}

std::vector<std::string> exportTexts(const ExportList& list) {
  std::vector<std::string> texts;
  // Every position is kept, so the texts stay aligned with the ten positions.
  for (const int n : list.positions) texts.push_back(n != 0 ? std::to_string(n) : std::string());
  return texts;
}

std::string repeatsMessage(int dropped) {
  if (dropped == 1) return "Attenzione: 1 Numero non è stato esportato perchè doppio";
  if (dropped > 1) return "Attenzione: " + std::to_string(dropped) + " Numeri non sono stati esportati perchè doppi";
  return {};
}

}  // namespace qv
