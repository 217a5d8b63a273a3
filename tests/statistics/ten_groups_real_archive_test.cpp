// The window of nine- and ten-number groups on the real archive: a scan, "Vai" and
// "Il Migliore" checked against values computed here from the file's records.
#include <gtest/gtest.h>

#include "archive/archive.h"
#include "statistics/group_catalogue.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/ten_groups_best_window.h"
#include "statistics/ten_groups_family_window.h"
#include "statistics/ten_groups_window.h"

namespace {

class TenGroupsOnRealArchive : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
    draws = qv::parseArchiveFile(folder.read("arcena.sl1")).draws;
    last = static_cast<int>(draws.size());
    startProgram();
    Form1->BitBtn34->click();
    platform.clearRecords();
  }
  // Ambo delay and ambi of every interval of a family, ranked by delay with the
  // exchange rule: "interval delay ambi" lines.
  QStringList rankedByAmboDelay(const qv::GroupFamily& family, int wheel) const {
    struct Row {
      QString name;
      int delay, outs;
    };
    std::vector<Row> rows;
    for (const qv::CatalogueInterval& interval : family.intervals) {
      const auto ref = qvref::contagruppo(draws, interval.numbers, 1, last, wheel, true);
      rows.push_back({QString::fromUtf8(interval.name.data(), interval.name.size()), ref[0].delay, ref[0].total});
    }
    for (size_t i = 0; i + 1 < rows.size(); ++i)
      for (size_t j = i + 1; j < rows.size(); ++j)
        if (rows[i].delay < rows[j].delay) std::swap(rows[i], rows[j]);
    QStringList out;
    for (const Row& r : rows)
      out << r.name + " - Ritardo Ambo: " + QString::number(r.delay) + " - Sortito: " + QString::number(r.outs) +
                 " Volte";
    return out;
  }
  int last = 0;
};

}  // namespace

TEST_F(TenGroupsOnRealArchive, ScanVaiAndIlMigliore) {
  // A scan on all wheels.
  Form42->ComboBox8->write("31-40");
  Form42->ComboBox8Change();
  Form42->ComboBox5->write("Su Tutte le Ruote");
  Form42->button1->click();
  const auto ref = qvref::contagruppo(draws, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40}, 1, last, 0, true);
  EXPECT_EQ(Form42->seia->text(), QString::number(ref[0].total));
  EXPECT_EQ(Form42->rit->text(), QString::number(ref[1].delay));
  EXPECT_EQ(Form42->freq2->text(), QString::number(ref[2].frequency.value_or(0)));
  EXPECT_EQ(Form42->ComboBox3->count(), static_cast<int>(ref[3].list.size()));

  // "Vai" on all wheels asks first: the whole archive is above the threshold. No
  // changes nothing.
  const QString shownDraw = Form1->tot->text();
  platform.confirmAnswers = {false};
  Form42->BitBtn6->click();
  ASSERT_EQ(platform.questions.size(), 1);
  EXPECT_FALSE(Form43->isVisible());
  EXPECT_EQ(Form43->windowTitle(), "Form43");
  EXPECT_EQ(Form1->tot->text(), shownDraw);
  EXPECT_EQ(Form42->classificagruppi, 0);
  Form42->BitBtn6->click();
  ASSERT_EQ(platform.questions.size(), 2);
  const QStringList lines = Form43->Memo1->toPlainText().split('\n').mid(5);
  const QStringList expected = rankedByAmboDelay(qv::catalogogruppi().front(), 0);
  ASSERT_EQ(lines.size(), expected.size());
  for (int k = 0; k < lines.size(); ++k)
    EXPECT_EQ(lines[k], QString::number(k + 1) + QString(12, ' ') + expected[k]);

  // "Il Migliore" on Bari: each family's first place, ranked again.
  platform.clearRecords();
  Form42->ComboBox5->write("Su Bari");
  Form42->BitBtn8->click();
  ASSERT_EQ(platform.questions.size(), 1);  // span div 100 is above 30 seconds
  struct Best {
    QString line;
    int delay;
  };
  std::vector<Best> best;
  for (const qv::GroupFamily& family : qv::catalogogruppi()) {
    const QString first = rankedByAmboDelay(family, 1).front();
    best.push_back({QString::fromUtf8(family.name.data(), family.name.size()) + " " + first,
                    first.section("Ritardo Ambo: ", 1).section(' ', 0, 0).toInt()});
  }
  for (size_t i = 0; i + 1 < best.size(); ++i)
    for (size_t j = i + 1; j < best.size(); ++j)
      if (best[i].delay < best[j].delay) std::swap(best[i], best[j]);
  const QStringList shown = Form47->Memo1->toPlainText().split('\n').mid(6);
  ASSERT_EQ(shown.size(), 12);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(shown[k], QString::number(k + 1) + " - " + best[k].line);
}
