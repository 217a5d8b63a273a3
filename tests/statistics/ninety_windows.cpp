/*
 * Drives the main window and reads back the delay window (Form2) and the frequency window (Form3)
 * for the statistics tests. start and startOnRealArchive fill `draws` from the same archive the
 * program loads, start the program and clear the platform's records, so each test sees only the
 * messages its own steps raise. delays and frequencies set the wheel and the span the way a user
 * does and press the window's button. The static helpers read rows, marking, text room and painted
 * contrast from the controls, and byNumber and reranked build the orders the tests expect.
 */
#include "statistics/ninety_windows.h"

#include <QImage>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <map>

#include "shared/look.h"

namespace qvtest {

void NinetyWindows::start(const std::vector<qv::DrawRecord>& archive) {
  // draws keeps these records, so the expected figures come from the same data the program reads
  // from the written archive.
  draws = archive;
  writeArchive(folder, draws);
  startProgram();
  // Cleared after startProgram, so messages raised while starting are not counted against the
  // test.
  platform.clearRecords();
}

// Returns false before touching draws when the copy fails; otherwise draws is read back from the
// copied file, so the expectations match what the program loads byte for byte.
bool NinetyWindows::startOnRealArchive() {
  if (!folder.copyRealArchive()) return false;
  draws = archiveDraws(folder.read("arcena.sl1"));
  startProgram();
  platform.clearRecords();
  return true;
}

void NinetyWindows::delays(const QString& wheel, const QString& first, const QString& last) {
  // ComboBox3 and ComboBox4 hold the span for both helpers; only the wheel box and the button
  // differ: ComboBox1 with BitBtn5 here, ComboBox2 with BitBtn8 in frequencies.
  Form1->ComboBox1->write(wheel);
  Form1->ComboBox3->write(first);
  Form1->ComboBox4->write(last);
  Form1->BitBtn5->click();
}

void NinetyWindows::frequencies(const QString& wheel, const QString& first, const QString& last) {
  Form1->ComboBox2->write(wheel);
  Form1->ComboBox3->write(first);
  Form1->ComboBox4->write(last);
  Form1->BitBtn8->click();
}

std::vector<qvref::Row> NinetyWindows::rowsOf(const NinetyWindow* window, bool withSecond) {
  std::vector<qvref::Row> rows;
  // Reads the 90 rows by position, parsing each text with toInt, which gives 0 for text that is
  // not a number.
  for (int k = 0; k < 90; ++k)
    rows.push_back({window->numeri[k]->text().toInt(), window->valori[k]->text().toInt(),
                    withSecond ? window->secondi[k]->text().toInt() : 0});
  return rows;
}

QStringList NinetyWindows::frequencyTexts() {
  QStringList texts;
  for (const auto* box : Form3->secondi) texts << box->text();
  return texts;
}

// row is 1-based. The EXPECT flags a row whose label and boxes disagree, and the result is true
// only when both are marked.
bool NinetyWindows::marked(int row) {
  const qv::Label* number = Form2->numeri[row - 1];
  const bool label = number->font().bold() && number->palette().color(QPalette::Window) == QColor(Qt::red) &&
                     number->palette().color(QPalette::WindowText) == QColor(0x80, 0, 0);
  const bool boxes = Form2->valori[row - 1]->palette().color(QPalette::Base) == QColor(Qt::yellow) &&
                     Form2->secondi[row - 1]->palette().color(QPalette::Base) == QColor(Qt::red);
  EXPECT_EQ(label, boxes) << "row " << row << " half marked";
  return label && boxes;
}

bool NinetyWindows::showsWhole(const QLineEdit* box) {
  // The padding comes from the style's contents rectangle less the text margins and 2 pixels on
  // each side: a contents width of 40 with no text margins leaves a room of 36.
  QStyleOptionFrame frame;  // as the box fills it in to paint itself
  frame.initFrom(box);
  frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
  const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
  const int room = contents.marginsRemoved(box->textMargins()).width() - 2 * 2;  // the box's own margins
  return box->fontMetrics().horizontalAdvance(box->text()) <= room;
}

double NinetyWindows::paintedContrast(const QWidget* control) {
  // Grabbed from the parent, so the image includes what the parent paints behind the control.
  const QImage image = control->parentWidget()->grab(control->geometry()).toImage();
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
  const QColor ground = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                          return a.second < b.second;
                        })->first;
  // Starts at 1, so the result is never below 1, even for an area painted in one colour.
  double farthest = 1;
  for (const auto& [pixel, count] : counts) farthest = std::max(farthest, qv::look::contrast(QColor(pixel), ground));
  return farthest;
}

std::vector<qvref::Row> NinetyWindows::byNumber(const std::vector<qvref::Row>& rows) {
  std::vector<qvref::Row> sorted = rows;
  // Sorting a copy leaves the caller's rows in their shown order.
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  return sorted;
}

std::vector<qvref::Row> NinetyWindows::reranked(std::vector<qvref::Row> rows, long (*key)(const qvref::Row&)) {
  // The true argument asks for descending order, as the ranking tests pass it for
  // Sense::Descending.
  qvref::exchangeSort<qvref::Row>(rows, key, true);
  return rows;
}

}  // namespace qvtest
