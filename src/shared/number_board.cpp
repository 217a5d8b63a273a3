/*
 * Builds the 90 numbered buttons in a ten-column grid, and colours a chosen number's caption.
 */
#include "shared/number_board.h"

#include <QGridLayout>

#include "shared/look.h"

namespace qv {

NumberBoard makeNumberBoard(QWidget* holder) {
  NumberBoard board{};
  auto* grid = new QGridLayout(holder);
  grid->setSpacing(1);
  for (int n = 1; n <= 90; ++n) {
    board[n - 1] = new Button(QString("b%1").arg(n), holder, QString::number(n));
    // Number n goes to row (n-1)/10, column (n-1)%10: 23 lands in row 2, column 2.
    grid->addWidget(board[n - 1], (n - 1) / 10, (n - 1) % 10);
  }
  return board;
}

void segnaScelto(const NumberBoard& board, int n) {
  if (n >= 1 && n <= 90) look::setColour(board[n - 1], QPalette::ButtonText, look::kLime);
}

}  // namespace qv
