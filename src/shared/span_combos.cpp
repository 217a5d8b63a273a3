/*
 * Builds the span combo items: steps() yields the thirteen draws 500 to 6500, led by the
 * first-draw item for the start or followed by the last-draw item for the end.
 */
#include "shared/span_combos.h"

namespace qv {

const char* const kSpanHint = "In questo campo e' anche possibile scrivere un numero manualmente";

namespace {

QStringList steps() {
  QStringList items;
  for (int d = 500; d <= 6500; d += 500) items << QString::number(d);
  return items;
}

}  // namespace

QStringList spanStartItems() { return QStringList{"Prima Estrazione"} + steps(); }

QStringList spanEndItems() { return steps() << "Ultima Estrazione"; }

}  // namespace qv
