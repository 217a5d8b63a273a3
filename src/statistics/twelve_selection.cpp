/*
 * Implements the mode switch and the click rule. boxNumbers_ remembers the number each box added,
 * so a second click removes that same number from entries_ even if the box's text has changed
 * since.
 */
#include "statistics/twelve_selection.h"

#include "statistics/group_inputs.h"

namespace qv {

void TwelveSelection::setActive(bool on) {
  *this = {};
  active_ = on;
}

std::string TwelveSelection::click(int box, std::string_view text) {
  if (!active_) return "";
  if (selected(box)) {
    removeFromSelection(entries_, boxNumbers_[box]);
    boxNumbers_[box] = 0;
    --count_;
    return "";
  }
  if (text.empty()) return "Nessun numero da selezionare";
  const auto n = lottoNumber(text);
  if (!n) return "Attenzione: \"" + std::string(text) + "\" non è un numero da 1 a 90";
  if (addToSelection(entries_, count_, *n) != SelectOutcome::Added)
    return "Attenzione: il numero " + std::to_string(*n) + " è già presente nella selezione";
  boxNumbers_[box] = *n;
  ++count_;
  return "";
}

}  // namespace qv
