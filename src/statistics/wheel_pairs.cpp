/*
 * Ranks and formats the ambi of one wheel or of all wheels. computeWheelPairs takes each pair's
 * figures from wheelPairFigures and keeps the indices of the top `places` pairs, sorted by the
 * mode's first figure in descending order. The paragraph, panel and memo builders turn those
 * figures into text. All of them share the figure pair that the mode picks: delay with longest
 * delay, or outings with delay.
 */
#include "statistics/wheel_pairs.h"

#include <algorithm>

#include "statistics/ranking.h"

namespace qv {

int countingPosition(RankingMode mode, int wheel) {
  // One wheel w gives 5w - 4, for example wheel 3 gives 11; all wheels give 1 for delays and
  // 5*kWheels - 4 for outings.
  if (wheel != kAllWheels) return 5 * wheel - 4;
  return mode == RankingMode::Delays ? 1 : 5 * kWheels - 4;
}

int firstPairFigure(RankingMode mode, const EntryFigures& figures) {
  return mode == RankingMode::Delays ? figures.delay : figures.outings;
}

int secondPairFigure(RankingMode mode, const EntryFigures& figures) {
  return mode == RankingMode::Delays ? figures.longest : figures.delay;
}

// The frequency comes from the span's length and the outings, both passed through frequencyOf.
int pairFrequency(Span span, int outings) { return frequencyOf(spanDistance(span), outings); }

std::string pairText(int index) {
  const auto [a, b] = pairAt(index);
  return std::to_string(a) + " " + std::to_string(b);
}

WheelPairs computeWheelPairs(const Archive& archive, RankingMode mode, int wheel, Span span, std::size_t places) {
  WheelPairs pairs{mode, wheel, span, wheelPairFigures(archive, wheel, span, countingPosition(mode, wheel)), {}};
  std::vector<int> keys(pairs.figures.size());
  for (std::size_t e = 0; e < keys.size(); ++e) keys[e] = firstPairFigure(mode, pairs.figures[e]);
  // ordinascambiPrimi returns at most `places` pair indices, best first; ranked holds those
  // indices, not the figures.
  for (const std::size_t e : ordinascambiPrimi(keys, Sense::Descending, places))
    pairs.ranked.push_back(static_cast<int>(e));
  return pairs;
}

std::vector<Paragraph> wheelPairParagraphs(const WheelPairs& pairs, std::size_t count) {
  std::vector<Paragraph> lines;
  const bool delays = pairs.mode == RankingMode::Delays;
  // Asking for more rows than were ranked gives only the ranked ones.
  count = std::min(count, pairs.ranked.size());
  for (std::size_t k = 0; k < count; ++k) {
    const int index = pairs.ranked[k];
    const EntryFigures& f = pairs.figures[static_cast<std::size_t>(index)];
    const int first = firstPairFigure(pairs.mode, f);
    const int second = secondPairFigure(pairs.mode, f);
    Paragraph line = {{std::to_string(k + 1), Ink::Black, true},
                      wordsPiece("- Ambo "),
                      {pairText(index), delays ? Ink::Red : Ink::Blue, true}};
    // A delay row shows the pair in red with longest minus delay, for example delay 40 and longest
    // 100 give 60. An outings row shows it in blue with frequency minus delay.
    if (delays) {
      line.insert(line.end(), {wordsPiece(" - Ritardo: "), figurePiece(first), wordsPiece(" - Max Rit St: "),
                               figurePiece(second), wordsPiece(" - MaxRitSt-Rit: "), differencePiece(second - first)});
    } else {
      const int frequency = pairFrequency(pairs.span, first);
      line.insert(line.end(), {wordsPiece(" - Sortito: "), figurePiece(first), wordsPiece(" Volte"),
                               wordsPiece(" - Frequenza: "), figurePiece(frequency), wordsPiece(" - Ritardo Attuale: "),
                               figurePiece(second), wordsPiece(" - Freq-Rit: "), differencePiece(frequency - second)});
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<Paragraph> widestWheelPairParagraphs(std::size_t count) {
  // Returning here also keeps list.size() / count below from dividing by zero.
  if (count == 0) return {};
  std::vector<Paragraph> lines;
  for (const RankingMode mode : {RankingMode::Delays, RankingMode::Outings}) {
    // The figures vector is sized so that the widest pair's index is its last entry, and every
    // rank points there.
    const int widest = pairIndex(88, 89);
    std::vector<EntryFigures> figures(static_cast<std::size_t>(widest) + 1);
    figures.back() = widestFigures();
    const WheelPairs pairs{
        .mode = mode, .span = {1, 9999}, .figures = figures, .ranked = std::vector<int>(count, widest)};
    const std::vector<Paragraph> list = wheelPairParagraphs(pairs, count);
    // Every row shows the same widest entry: the last, whose rank has the most digits, is
    // the widest, and measuring it alone keeps the window's creation quick.
    lines.insert(lines.end(), list.end() - static_cast<std::ptrdiff_t>(list.size() / count), list.end());
  }
  return lines;
}

std::array<std::string, 4> pairPanel(RankingMode mode, const std::string& pair, const EntryFigures& figures, Span span,
                                     const std::string& wheel, bool query) {
  const int first = firstPairFigure(mode, figures);
  const int second = secondPairFigure(mode, figures);
  const std::string title = "AMBO " + pair + " " + wheel;
  // The panel always has four lines; in delay mode the last one gives longest minus delay.
  if (mode == RankingMode::Delays)
    return {title, "Ritardo: " + std::to_string(first), "Max Rit Storico: " + std::to_string(second),
            "Prevista Uscita in: " + std::to_string(second - first) + " Estraz."};
  return {title, "Sortite: " + std::to_string(first), "Frequenza: " + std::to_string(pairFrequency(span, first)),
          (query ? "Ritardo: " : "Ritardo Attuale: ") + std::to_string(second)};
}

std::vector<Paragraph> pairQueryMemo(RankingMode mode, const std::string& pair, const EntryFigures& figures,
                                     Span span) {
  const int first = firstPairFigure(mode, figures);
  const int second = secondPairFigure(mode, figures);
  std::vector<Paragraph> memo = {{{"Ambo: ", Ink::Black, true, true}, {pair, Ink::Blue, true, true}}};
  if (mode == RankingMode::Delays) {
    memo.push_back({});
    memo.push_back({wordsPiece("Ritardo: "), figurePiece(first)});
    memo.push_back({wordsPiece("Max Rit St: "), figurePiece(second)});
    memo.push_back({wordsPiece("Prossima Uscita Prevista in: "), differencePiece(second - first),
                    wordsPiece(" Estrazioni")});
    return memo;
  }
  const int frequency = pairFrequency(span, first);
  memo.push_back({wordsPiece("Sortito: "), figurePiece(first), wordsPiece(" Volte")});
  memo.push_back({wordsPiece("Frequenza: "), figurePiece(frequency)});
  memo.push_back({wordsPiece("Ritardo Attuale: "), figurePiece(second)});
  memo.push_back({wordsPiece("Freq-Rit: "), differencePiece(frequency - second), wordsPiece(" Estrazioni")});
  return memo;
}

EntryFigures pickedPair(const WheelPairs& pairs, int first, int second) {
  // Equal numbers, or figures not computed yet, give default figures.
  if (first == second || pairs.figures.empty()) return {};
  // The order is irrelevant: (45, 12) and (12, 45) both read pairIndex(12, 45).
  const auto [a, b] = std::minmax(first, second);
  return pairs.figures[static_cast<std::size_t>(pairIndex(a, b))];
}

}  // namespace qv
