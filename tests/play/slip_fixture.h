#pragma once
// The whole program started with the folder "files", and the slip printer driven as a
// user drives it: pad keys, option captions, stake combos picked or typed.
#include <QTest>

#include "collectors/collectors_fixture.h"
#include "play/slip_printer_window.h"

namespace qvtest {

class SlipTest : public CollectorsTest {
 protected:
  static void pick(std::initializer_list<int> numbers) {
    for (int n : numbers) Form69->b[n - 1]->click();
  }
  // Clicks the caption of option box n.
  static void tick(int n) { QTest::mouseClick(Form69->didascalie[n - 1], Qt::LeftButton); }
  static bool ticked(int n) { return Form69->CheckBox[n - 1]->isChecked(); }
  // Types into stake combo n (1..11) over its whole text, key by key.
  static void type(int n, const QString& text) {
    qv::ComboBox* combo = Form69->ComboBox[n - 1];
    combo->lineEdit()->selectAll();
    if (text.isEmpty())
      QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    else
      QTest::keyClicks(combo->lineEdit(), text);
  }
  static QString stake(int n) { return Form69->ComboBox[n - 1]->text(); }
  static QColor keyColour(int n) { return Form69->b[n - 1]->palette().color(QPalette::ButtonText); }
  static QColor captionColour(int n) { return Form69->didascalie[n - 1]->palette().color(QPalette::Window); }
  static QStringList texts(const std::array<qv::EditBox*, 10>& boxes) {
    QStringList out;
    for (const qv::EditBox* box : boxes) out << box->text();
    return out;
  }
  // Presses "Stampa Schedina" as the user does, enabled or not.
  static void print() { Form69->SpeedButton3->press(); }

  // The mark of the case whose corner lies at (x, y) tenths of a millimetre, in dots.
  static QRect mark(int x, int y, int dpi = 600, int marginX = 0, int marginY = 0, int calX = 0, int calY = 0) {
    const auto dots = [dpi](int tenths) { return dpi * tenths / 254; };
    const int left = dots(x) - marginX + calX + 5, top = dots(y) - marginY + calY + 5;
    return QRect(left, top, dots(x + 15) - marginX + calX + 5 - left, dots(y + 15) - marginY + calY + 5 - top);
  }
};

}  // namespace qvtest
