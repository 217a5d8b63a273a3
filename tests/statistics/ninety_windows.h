#pragma once
// The delay, frequency and chart windows started on an archive built in the test,
// with helpers that read their rows back from the controls.
#include <QLineEdit>
#include <QStringList>
#include <vector>

#include "main/main_window.h"
#include "shared/state.h"
#include "statistics/bar_chart_window.h"
#include "statistics/delay_window.h"
#include "statistics/frequency_window.h"
#include "statistics/ninety_reference.h"
#include "support/program_folder.h"

namespace qvtest {

class NinetyWindows : public WindowsTest {
 protected:
  // Starts the program on these draws.
  void start(const std::vector<qv::DrawRecord>& archive);
  // Starts the program on the real archive, its draws read here from the file's bytes;
  // false when the real archive is not on this machine.
  bool startOnRealArchive();
  // The main window's span, wheel and button as a user sets and presses them.
  void delays(const QString& wheel, const QString& first = "Prima Estrazione", const QString& last = "Ultima Estrazione");
  void frequencies(const QString& wheel, const QString& first = "Prima Estrazione",
                   const QString& last = "Ultima Estrazione");
  // The rows of a result window as its controls show them (second: the longest
  // delay, 0 in the frequency window).
  static std::vector<qvref::Row> rowsOf(const NinetyWindow* window, bool withSecond);
  static std::vector<qvref::Row> delayRows() { return rowsOf(Form2, true); }
  static std::vector<qvref::Row> outingRows() { return rowsOf(Form3, false); }
  static QStringList frequencyTexts();
  // The look of a marked row of the delay window, checked on all three controls.
  static bool marked(int row);
  // The box has room for its whole text inside its frame and margins.
  static bool showsWhole(const QLineEdit* box);
  // How a control's text stands out from what is painted behind it, on its parent's painted
  // image: the ink farthest from the colour that fills most of the control's place.
  static double paintedContrast(const QWidget* control);
  // Rows 1..90 in number order with these values.
  static std::vector<qvref::Row> byNumber(const std::vector<qvref::Row>& rows);
  // Rows re-ranked literally from their present order.
  static std::vector<qvref::Row> reranked(std::vector<qvref::Row> rows, long (*key)(const qvref::Row&));

  std::vector<qv::DrawRecord> draws;
};

}  // namespace qvtest
