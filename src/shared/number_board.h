#pragma once
// The 90-button number board of the build-your-own system and of the slip printer:
// button bN holds the number N.
#include <array>

#include "platform/widgets.h"

namespace qv {

using NumberBoard = std::array<Button*, 90>;  // bN at [N - 1]

// The buttons b1..b90 in ten columns on `holder`.
NumberBoard makeNumberBoard(QWidget* holder);
// Marks number n as chosen: the caption of bN turns lime. A number outside 1..90 marks nothing.
void segnaScelto(const NumberBoard& board, int n);

}  // namespace qv
