#pragma once
// The items of the span combos that the computations share: "Prima Estrazione" or a
// draw from 500 to 6500 in steps of 500 for the start, the same draws or "Ultima
// Estrazione" for the end; both also take a typed number.
#include <QStringList>

namespace qv {

QStringList spanStartItems();
QStringList spanEndItems();
// The hint of the span combos.
extern const char* const kSpanHint;

}  // namespace qv
