#include "statistics/ninety_windows.h"

#include <algorithm>

namespace qvtest {

void NinetyWindows::start(const std::vector<qv::DrawRecord>& archive) {
  draws = archive;
  writeArchive(folder, draws);
  startProgram();
  platform.clearRecords();
}

bool NinetyWindows::startOnRealArchive() {
  if (!folder.copyRealArchive()) return false;
  draws = archiveDraws(folder.read("arcena.sl1"));
  startProgram();
  platform.clearRecords();
  return true;
}

void NinetyWindows::delays(const QString& wheel, const QString& first, const QString& last) {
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

bool NinetyWindows::marked(int row) {
  const qv::Label* number = Form2->numeri[row - 1];
  const bool label = number->font().bold() && number->palette().color(QPalette::Window) == QColor(Qt::red) &&
                     number->palette().color(QPalette::WindowText) == QColor(0x80, 0, 0);
  const bool boxes = Form2->valori[row - 1]->palette().color(QPalette::Base) == QColor(Qt::yellow) &&
                     Form2->secondi[row - 1]->palette().color(QPalette::Base) == QColor(Qt::red);
  EXPECT_EQ(label, boxes) << "row " << row << " half marked";
  return label && boxes;
}

std::vector<qvref::Row> NinetyWindows::byNumber(const std::vector<qvref::Row>& rows) {
  std::vector<qvref::Row> sorted = rows;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
  return sorted;
}

std::vector<qvref::Row> NinetyWindows::reranked(std::vector<qvref::Row> rows, long (*key)(const qvref::Row&)) {
  qvref::exchangeSort<qvref::Row>(rows, key, true);
  return rows;
}

}  // namespace qvtest
