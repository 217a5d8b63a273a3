// The windows of catalogued groups on the real archive: a search and a "Vai" of each
// window and one "Il Migliore", against values computed here from the file's records.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "shared/rich_edit.h"
#include "statistics/five_six_groups_best_window.h"
#include "statistics/five_six_groups_family_window.h"
#include "statistics/five_six_groups_window.h"
#include "statistics/group_reference.h"
#include "statistics/ninety_windows.h"
#include "statistics/three_four_groups_best_window.h"
#include "statistics/three_four_groups_family_window.h"
#include "statistics/three_four_groups_window.h"

namespace {

// One ranked entry: key is the value the ranking sorts on, and other is the second figure printed
// on the line.
struct Place {
  QString name;
  int key, other;
};

// Index-wise exchange sort, largest key first.
void exchangeSort(std::vector<Place>& v) {
  // Swaps whenever a later entry has a strictly larger key, so equal keys can change order. For
  // keys 5a, 5b, 7: with i=0, j=2 swaps and gives 7, 5b, 5a; with i=1, 5b is not less than 5a, so
  // the result stays 7, 5b, 5a.
  for (std::size_t i = 0; i + 1 < v.size(); ++i)
    for (std::size_t j = i + 1; j < v.size(); ++j)
      if (v[i].key < v[j].key) std::swap(v[i], v[j]);
}

class SmallGroupsOnRealArchive : public qvtest::NinetyWindows {
 protected:
  void SetUp() override {
    if (!folder.copyRealArchive()) GTEST_SKIP() << "the real archive is not on this machine";
    // The expected values come from the same archive file that was copied for the program. last is
    // the draw count and serves as the end of every span, 1..last.
    draws = qv::parseArchiveFile(folder.read("arcena.sl1")).draws;
    last = static_cast<int>(draws.size());
    startProgram();
    // Clears what startup recorded, so later checks count only the questions and errors of the
    // tests themselves.
    platform.clearRecords();
  }
  // The places of a family by delay of ambo, computed from the records.
  std::vector<Place> byAmboDelay(const qv::SmallGroupFamily& family, int wheel) const {
    std::vector<Place> v;
    for (const auto& interval : family.intervals) {
      // Counts the interval's numbers over draws 1..last on the given wheel. Row 0 supplies the
      // ambo delay, used as the key, and its total, used as the second figure.
      const auto rows = qvref::contagruppo(draws, qv::smallGroupNumbers(family, interval), 1, last, wheel, true);
      v.push_back({interval.name, rows[0].delay, rows[0].total});
    }
    exchangeSort(v);
    return v;
  }
  // gap is what separates the rank from the name. The Vai report uses twelve spaces, giving "1
  // 7-14 - Ritardo Ambo: 23 - Sortito: 101 Volte", while Il Migliore uses " - ".
  static QStringList lines(const std::vector<Place>& places, const QString& gap) {
    QStringList out;
    for (std::size_t r = 0; r < places.size(); ++r)
      out << QString::number(r + 1) + gap + places[r].name + " - Ritardo Ambo: " + QString::number(places[r].key) +
                 " - Sortito: " + QString::number(places[r].other) + " Volte";
    return out;
  }
  int last = 0;
};

}  // namespace

TEST_F(SmallGroupsOnRealArchive, SearchAndVaiOfEachWindow) {
  struct Case {
    // The window and its report are reached through functions, so the globals are read only after
    // Form1's buttons have opened them.
    qv::SmallGroupWindow* (*window)();
    qv::SmallGroupReport* (*report)();
    qv::SmallGroupCatalogue catalogue;
    const char* family;
    int wheel;
  };
  // Wheel 0 stands for all the wheels and 8 for one wheel, which changes whether the Vai asks
  // first.
  const Case cases[] = {
      {[]() -> qv::SmallGroupWindow* { return Form64; }, []() -> qv::SmallGroupReport* { return Form65; },
       qv::fiveSixGroupCatalogue(), "Sestine Circolari", 0},
      {[]() -> qv::SmallGroupWindow* { return Form82; }, []() -> qv::SmallGroupReport* { return Form83; },
       qv::threeFourGroupCatalogue(), "Terzine Simmetriche", 8},
  };
  Form1->BitBtn68->click();
  Form1->BitBtn75->click();
  for (const Case& c : cases) {
    qv::SmallGroupWindow* w = c.window();
    const auto& family = *qv::findSmallGroupFamily(c.catalogue, c.family);
    w->ComboBox12->write(c.family);
    w->ComboBox12Change();
    // kWheelItems is indexed by the same wheel number that is passed to contagruppo.
    w->ComboBox5->write(qv::kWheelItems[c.wheel].data());
    w->button1->click();
    const auto rows = qvref::contagruppo(draws, qv::smallGroupNumbers(family, family.intervals.front()), 1, last,
                                         c.wheel, true);
    // The window's fields map to the rows as follows: seia is the total of row 0, rit is the delay
    // of row 1, freq4 is the frequency of row 0 (0 when there is none), and ComboBox1 has one item
    // for each draw listed in row 1.
    EXPECT_EQ(w->seia->text(), QString::number(rows[0].total)) << c.family;
    EXPECT_EQ(w->rit->text(), QString::number(rows[1].delay)) << c.family;
    EXPECT_EQ(w->freq4->text(), QString::number(rows[0].frequency.value_or(0))) << c.family;
    EXPECT_EQ(w->ComboBox1->count(), static_cast<int>(rows[1].list.size())) << c.family;

    // Clearing here leaves only the question the Vai itself asks to be counted.
    platform.clearRecords();
    w->BitBtn6->click();
    // On all wheels the span of the whole archive asks first; one wheel never asks.
    EXPECT_EQ(platform.questions.size(), c.wheel == 0 ? 1 : 0);
    const QStringList report = qv::righe(c.report()->Memo1);
    // The ranked lines start at index 5 of the report, one for each interval of the family.
    EXPECT_EQ(report.mid(5, static_cast<int>(family.intervals.size())),
              lines(byAmboDelay(family, c.wheel), QString(12, ' ')))
        << c.family;
  }
  // "No" to the question leaves the report as it was.
  const QStringList before = qv::righe(Form65->Memo1);
  // The next confirmation is answered "No".
  platform.confirmAnswers = {false};
  // The key is switched to Terno, so a ranking that did run would be built on a different key than
  // the report being compared.
  Form64->ComboBox11->write("Terno");
  Form64->BitBtn6->click();
  EXPECT_EQ(qv::righe(Form65->Memo1), before);
  // The run flag is back at 0 after the question is declined.
  EXPECT_EQ(Form64->vaiincorso, 0);
}

TEST_F(SmallGroupsOnRealArchive, IlMiglioreOfTheFiveSixWindow) {
  Form1->BitBtn68->click();
  Form64->ComboBox5->write("Su Venezia");
  Form64->BitBtn8->click();
  // A thousand seconds and more by the old estimate: the question comes first.
  ASSERT_EQ(platform.questions.size(), 1);
  // The question names the number of draws that will be searched, which is the whole archive.
  EXPECT_TRUE(platform.questions[0].startsWith("Il calcolo verrà eseguito su " + QString::number(last)));
  std::vector<Place> best;
  for (const auto& family : qv::fiveSixGroupCatalogue()) {
    std::vector<Place> v;
    for (const auto& interval : family.intervals) {
      // Wheel 10 is the wheel chosen above as "Su Venezia".
      const auto rows = qvref::contagruppo(draws, qv::smallGroupNumbers(family, interval), 1, last, 10, true);
      v.push_back({interval.name, rows[0].delay, rows[0].total});
    }
    exchangeSort(v);
    // Each family contributes only its top interval, named with the family followed by the
    // interval.
    best.push_back({QString(family.name) + " " + v.front().name, v.front().key, v.front().other});
  }
  exchangeSort(best);
  // The Migliore report lists its fifteen families from index 6 onward, one per line.
  EXPECT_EQ(qv::righe(Form66->Memo1).mid(6, 15), lines(best, " - "));
  // After the batch, the family box shows the last family of the catalogue.
  EXPECT_EQ(Form64->ComboBox12->text(), "Sestine Tricifriche");
}
