/*
 * Turns the texts of a group window's controls into checked values. Each reader returns either a
 * value with an empty refusal or a value-less refusal message, so a caller can stop before
 * anything changes.
 */
#include "statistics/group_inputs.h"

#include <algorithm>

#include "statistics/even_odd.h"

namespace qv {

Checked<int> readWheelChoice(std::string_view text) {
  if (const auto wheel = wheelOfItem(text)) return {*wheel, ""};
  return {0, "Ruota non valida: scegli una delle ruote dell'elenco"};
}

Checked<int> readMixChoice(std::string_view text) {
  if (const auto evens = evensOfMix(text)) return {*evens, ""};
  return {0, "Tipo di estrazione non valido: scegli uno dei tipi dell'elenco"};
}

Checked<Span> readGroupSpan(std::string_view start, std::string_view end, int lastDraw, PastLastDraw rule) {
  // Both ends are converted before the start is checked, so a non-numeric end throws even when the
  // start is below 1.
  const int first = start == kFirstDrawItem ? 1 : strToInt(start);
  const Checked<int> last = spanEnd(end == kLastDrawItem ? lastDraw : strToInt(end), lastDraw, rule);
  if (first < 1) return {{}, "Attenzione: l'estrazione di partenza non può essere inferiore a 1"};
  if (!last.ok()) return {{}, last.refusal};
  return {{first, last.value}, ""};
}

std::optional<int> lottoNumber(std::string_view text) {
  const auto n = tryStrToInt(text);
  if (!n || *n < 1 || *n > kNumbers) return std::nullopt;
  return n;
}

Checked<std::vector<int>> readTwelveNumbers(const TwelveTexts& boxes) {
  Checked<std::vector<int>> group;
  // Only the first two boxes are tested for text, so numbers typed from the third box onward are
  // refused while either of those two is empty.
  if (boxes[0].empty() || boxes[1].empty()) {
    group.refusal = "Attenzione, devi inserire almeno 2 numeri";
    return group;
  }
  for (const std::string& text : boxes) {
    if (text.empty()) continue;
    const auto n = lottoNumber(text);
    if (!n) {
      group.refusal = "Attenzione: \"" + text + "\" non è un numero da 1 a 90";
    } else if (std::find(group.value.begin(), group.value.end(), *n) != group.value.end()) {
      group.refusal = "Attenzione: il numero " + std::to_string(*n) + " è inserito due volte";
    }
    // On a refusal the numbers gathered so far are dropped: for 5, 12, 5 the third box is refused
    // and the value comes back empty.
    if (!group.ok()) {
      group.value.clear();
      return group;
    }
    group.value.push_back(*n);
  }
  return group;
}

}  // namespace qv
