#pragma once
// The three companion windows started on an archive built in the test, with helpers
// that act as a user does and read the windows back.
#include <QStringList>
#include <QTest>
#include <vector>

#include "main/main_window.h"
#include "statistics/combo_choice.h"
#include "statistics/companions_reference.h"
#include "statistics/companions_window.h"
#include "statistics/pair_delay_window.h"
#include "statistics/pair_frequency_window.h"
#include "statistics/statistics_state.h"
#include "support/program_folder.h"

namespace qvtest {

class CompanionWindows : public WindowsTest {
 protected:
  void start(const std::vector<qv::DrawRecord>& archive) {
    draws = archive;
    writeArchive(folder, draws);
    startProgram();
    platform.clearRecords();
  }
  static void choose(qv::ComboBox* combo, const QString& item) { qvtest::choose(combo, item); }
  static QStringList items(const QComboBox* combo) { return qvtest::items(combo); }
  template <class Boxes>
  static QStringList texts(const Boxes& boxes) {
    QStringList out;
    for (const auto* box : boxes) out << box->text();
    return out;
  }
  // The texts of the panel's cells that are marked.
  static QStringList marked(const qv::DrawPanel* panel) {
    QStringList out;
    for (const auto* cell : panel->caselle)
      if (isMarked(cell)) out << cell->text();
    return out;
  }
  static QStringList barLabels(const RankChart* chart) {
    QStringList out;
    for (const auto& bar : chart->bars()) out << bar.label;
    return out;
  }
  // The numbers of the first `count` ranks as texts, in rank order, without `leaveOut`.
  static QStringList rankTexts(const std::vector<qvref::Ranked>& ranking, size_t count, int leaveOut = 0) {
    QStringList out;
    for (size_t r = 0; r < count && r < ranking.size(); ++r)
      if (ranking[r].number != leaveOut) out << QString::number(ranking[r].number);
    return out;
  }

  std::vector<qv::DrawRecord> draws;
};

}  // namespace qvtest
