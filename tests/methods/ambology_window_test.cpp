// "Ambologia" driven through its controls: the families in the pair labels, the search on
// one wheel and on all wheels with its checks, question, ranking, panel and marks, the draw
// panel, the report, the three exports and the back-links of the system windows; on the
// real archive, a search on one wheel and on all wheels against counts made here.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <set>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/ambology_window.h"
#include "support/program_folder.h"
#include "systems/back_link.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/sestine_systems_window.h"
#include "systems/systems_state.h"

namespace {

const QColor kPurple(0x80, 0x00, 0x80), kRed(0xFF, 0x00, 0x00), kOlive(0x80, 0x80, 0x00), kBlue(0x00, 0x00, 0xFF);

// A draw whose Bari holds these numbers and whose other wheels hold numbers no twin uses.
qv::DrawRecord bari(std::array<int, 5> numbers) {
  qv::DrawRecord r{};
  for (int p = 0; p < 50; ++p) r[p] = static_cast<std::uint8_t>(1 + p % 9);
  for (int x = 0; x < 5; ++x) r[x] = static_cast<std::uint8_t>(numbers[x]);
  return r;
}

// Twins' outings on Bari: "11 22" 5, "11 33" 4, "22 33" 3, "11 44" 2, "22 44" 1, no other.
std::vector<qv::DrawRecord> twinDraws() {
  const auto t2 = bari({11, 22, 33, 1, 2});
  std::vector<qv::DrawRecord> draws = {bari({11, 22, 44, 1, 2}), t2, t2, t2, bari({11, 22, 1, 2, 3}),
                                       bari({11, 33, 1, 2, 3}), bari({11, 44, 1, 2, 3})};
  for (int k = 0; k < 5; ++k) draws.push_back(bari({1, 2, 3, 4, 5}));
  return draws;
}

// The user's pick of an item, and a text typed key by key.
void pick(qv::ComboBox* combo, const QString& item) {
  combo->setCurrentIndex(combo->findText(item));
  emit combo->activated(combo->currentIndex());
}
void type(qv::ComboBox* combo, const QString& text) {
  combo->lineEdit()->selectAll();
  QTest::keyClicks(combo->lineEdit(), text);
}

QColor fill(const QWidget* w) { return w->palette().color(QPalette::Window); }

QStringList column(const std::array<qv::Label*, 10>& labels) {
  QStringList out;
  for (const qv::Label* l : labels) out << l->text();
  return out;
}

class AmbologyWindow : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qvtest::writeArchive(folder, twinDraws());
    startProgram();
    w = Form57;
    platform.clearRecords();
  }
  void search(const QString& family, const QString& key, const QString& wheel) {
    pick(w->ComboBox12, family);
    w->ComboBox1->write(key);
    w->ComboBox5->write(wheel);
    w->button1->click();
  }
  TForm57* w = nullptr;
};

TEST_F(AmbologyWindow, FamiliesFillThePairLabels) {
  EXPECT_EQ(w->Label5->text(), "28");
  EXPECT_EQ(w->i[0]->text(), "11 22");
  EXPECT_EQ(w->i[27]->text(), "77 88");
  EXPECT_EQ(w->i[28]->text(), "0 0");
  EXPECT_TRUE(w->i[27]->isVisibleTo(w));
  EXPECT_FALSE(w->i[28]->isVisibleTo(w));

  struct Case {
    const char* family;
    int visible;
    const char* last;
  };
  for (const Case c : {Case{"Simmetrici", 45, "45 46"}, Case{"Complementari", 44, "44 46"},
                       Case{"Triplicati", 30, "30 90"}, Case{"Gemelli", 28, "77 88"}}) {
    pick(w->ComboBox12, c.family);
    EXPECT_EQ(w->Label5->text(), QString::number(c.visible)) << c.family;
    EXPECT_EQ(w->i[c.visible - 1]->text(), c.last) << c.family;
    for (int k = 0; k < 45; ++k) EXPECT_EQ(w->i[k]->isVisibleTo(w), k < c.visible) << c.family << k;
  }
  // Hidden labels keep the captions of the earlier families; a typed text that is no family changes nothing.
  EXPECT_EQ(w->i[44]->text(), "45 46");
  EXPECT_EQ(w->i[29]->text(), "30 90");
  pick(w->ComboBox12, "Simmetrici");
  type(w->ComboBox12, "Xyz");
  EXPECT_EQ(w->ComboBox12->text(), "Xyz");
  EXPECT_EQ(w->Label5->text(), "45");
  EXPECT_EQ(w->i[0]->text(), "1 90");
}

TEST_F(AmbologyWindow, SearchRanksFillsThePanelAndMarksTheBestThree) {
  search("Gemelli", "Sortite", "Su Bari");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("|").toStdString();
  EXPECT_EQ(w->ComboBox6->text(), "1");
  EXPECT_EQ(w->ComboBox7->text(), "12");
  EXPECT_EQ(column(w->ambo).mid(0, 6), (QStringList{"11 22", "11 33", "22 33", "11 44", "22 44", "11 77"}));
  EXPECT_EQ(column(w->s).mid(0, 6), (QStringList{"5", "4", "3", "2", "1", "0"}));
  // "11 22" last out in draw 5, "11 44" in draw 7: delays 7 and 5; the longest closed delays.
  EXPECT_EQ(column(w->r).mid(0, 5), (QStringList{"7", "6", "8", "5", "11"}));
  EXPECT_EQ(column(w->mr).mid(0, 5), (QStringList{"1", "2", "2", "6", "1"}));
  // (12 - 1) div outings; a pair that never came out shows 0.
  EXPECT_EQ(column(w->f).mid(0, 6), (QStringList{"2", "2", "3", "5", "11", "0"}));
  EXPECT_EQ(w->Label2->text(), "Gli Ambi Gemelli Con Maggior Sortita");
  EXPECT_EQ(w->Label34->text(), w->Label2->text());
  EXPECT_EQ((QStringList{w->Label13->text(), w->Label15->text(), w->Label19->text(), w->Label21->text(),
                         w->Label23->text()}),
            (QStringList{"degli Ambi Gemelli", "Ordinati x Sortite", "Calcolati dall'Estrazione 1",
                         "all'Estrazione 12", "Su Bari"}));
  EXPECT_TRUE(w->Label53->isVisibleTo(w));
  for (qv::Button* b : {w->SpeedButton3, w->BitBtn8, w->BitBtn9, w->BitBtn10}) EXPECT_TRUE(b->isEnabled());
  EXPECT_EQ(fill(w->i[0]), kRed);
  EXPECT_EQ(fill(w->i[1]), kOlive);
  EXPECT_EQ(fill(w->i[7]), kBlue);
  for (int k : {2, 3, 8, 27}) EXPECT_EQ(fill(w->i[k]), kPurple) << k;
  EXPECT_EQ(w->ProgressBar1->value(), 0);

  // A change of family takes the marks off and keeps the results.
  pick(w->ComboBox12, "Vertibili");
  for (int k = 0; k < 45; ++k) EXPECT_EQ(fill(w->i[k]), kPurple);
  EXPECT_EQ(w->ambo[0]->text(), "11 22");

  // All wheels from draw 2: the other wheels hold no twin, so only the span changes.
  search("Gemelli", "Ritardo", "Su Tutte le Ruote");
  w->ComboBox6->write("2");
  w->button1->click();
  EXPECT_EQ(w->Label23->text(), "Su Tutte le Ruote");
  EXPECT_EQ(w->ambo[0]->text(), "11 55");  // the first of the pairs never out, delay 11
  EXPECT_EQ(w->r[0]->text(), "11");
  EXPECT_EQ(w->Label2->text(), "Gli Ambi Gemelli Più Ritardatari");
  EXPECT_EQ(w->ProgressBar1->value(), 0);
}

TEST_F(AmbologyWindow, RefusedSearchesChangeNothing) {
  search("Gemelli", "Sortite", "Su Bari");
  pick(w->ComboBox12, "Simmetrici");
  struct Case {
    const char *wheel, *key, *first, *last;
    bool conversion;
  };
  const Case cases[] = {
      {"Su Bar", "Ritardo", "1", "12", false},   {"Su Bari", "ritardo", "1", "12", false},
      {"Su Bari", "Ritardo", "0", "12", false},  {"Su Bari", "Ritardo", "9", "5", false},
      {"Su Bari", "Ritardo", "20", "30", false}, {"Su Bari", "Ritardo", "x", "12", true},
      {"Su Bari", "Ritardo", "1", "", true},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    w->ComboBox5->write(c.wheel);
    w->ComboBox1->write(c.key);
    w->ComboBox6->write(c.first);
    w->ComboBox7->write(c.last);
    w->button1->click();
    EXPECT_EQ(platform.allBoxes().size(), 1) << c.first << " " << c.last;
    EXPECT_EQ(platform.errors.size(), c.conversion ? 1 : 0) << c.first << " " << c.last;
    EXPECT_EQ(w->ComboBox6->text(), c.first);
    EXPECT_EQ(w->ComboBox7->text(), c.last);
    EXPECT_EQ(w->ambo[0]->text(), "11 22");
    EXPECT_EQ(w->Label2->text(), "Gli Ambi Gemelli Con Maggior Sortita");
  }
  // An end past the archive's capacity of 10000 draws.
  w->ComboBox5->write("Su Bari");
  w->ComboBox6->write("1");
  w->ComboBox7->write("70000");
  platform.clearRecords();
  w->button1->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio"});
  EXPECT_EQ(w->ComboBox7->text(), "70000");
  EXPECT_EQ(w->ambo[0]->text(), "11 22");
}

// An end typed past the last draw stands: the draws after the last one hold nothing, so
// the counts are those up to the last draw, while the frequency, the captions and the
// exports take the typed end.
TEST_F(AmbologyWindow, AnEndPastTheLastDrawStandsAsTyped) {
  w->ComboBox7->write("20");
  search("Gemelli", "Sortite", "Su Bari");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("|").toStdString();
  EXPECT_EQ(w->ComboBox7->text(), "20");
  EXPECT_EQ(column(w->ambo).mid(0, 5), (QStringList{"11 22", "11 33", "22 33", "11 44", "22 44"}));
  EXPECT_EQ(column(w->s).mid(0, 5), (QStringList{"5", "4", "3", "2", "1"}));
  EXPECT_EQ(column(w->r).mid(0, 5), (QStringList{"7", "6", "8", "5", "11"}));
  EXPECT_EQ(column(w->f).mid(0, 6), (QStringList{"3", "4", "6", "9", "19", "0"}));  // (20 - 1) div outings
  EXPECT_EQ(w->Label21->text(), "all'Estrazione 20");
  w->BitBtn8->click();
  EXPECT_EQ(sistem->Label50->text(), "20");
}

TEST_F(AmbologyWindow, PanelMovesEndTheSpanAtTheShownDraw) {
  Form1->BitBtn59->click();
  EXPECT_EQ(w->panel->tot->text(), "12");
  w->panel->indietro->click();
  EXPECT_EQ(w->panel->tot->text(), "11");
  EXPECT_EQ(w->ComboBox7->text(), "11");
  w->panel->prima->click();
  EXPECT_EQ(w->ComboBox7->text(), "11");
  w->panel->avanti->click();
  EXPECT_EQ(w->ComboBox7->text(), "2");
  // The search box and "Aggiorna" follow the main viewer and leave the span alone.
  EXPECT_EQ(w->panel->cerca->objectName(), "Edit7");
  EXPECT_EQ(w->panel->aggiorna->objectName(), "SpeedButton1");
  w->panel->cerca->write("5");
  EXPECT_EQ(w->panel->tot->text(), "5");
  EXPECT_EQ(Form1->tot->text(), "5");
  EXPECT_TRUE(w->panel->aggiorna->isVisibleTo(w));
  EXPECT_EQ(w->ComboBox7->text(), "2");
  w->BitBtn5->click();
  ASSERT_EQ(platform.messages.size(), 1);
  EXPECT_TRUE(platform.messages[0].startsWith("Scegli il gruppo di Ambi da analizzare"));
}

TEST_F(AmbologyWindow, ReportShowsTheSearchNotTheCombosChangedSince) {
  search("Gemelli", "Sortite", "Su Bari");
  pick(w->ComboBox12, "Simmetrici");
  w->ComboBox1->write("Ritardo");
  w->ComboBox5->write("Su Roma");
  w->SpeedButton3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  EXPECT_EQ(lines[1], QString(24, ' ') + "Gli Ambi Gemelli Ordinati Per Sortite");
  EXPECT_EQ(lines[2], QString(24, ' ') + "Calcolati dalla Estrazione Numero 1 alla Estrazione Numero 12 Su Bari");
  EXPECT_EQ(lines[5], "Gruppo Ambi Gemelli: (28)");
  EXPECT_EQ(lines[6], "11 22 - 11 33 - 11 44 - 11 55");
  EXPECT_EQ(lines[15], "1 MIGLIORI 10 AMBI:");
  EXPECT_EQ(lines[16], "11 22  -  Ritardo: 7  -  Max Rit St: 1  -  Sortito Volte: 5  -  Frequenza: 2");
}

TEST_F(AmbologyWindow, ExportsOfFourTwins) {
  search("Gemelli", "Sortite", "Su Bari");
  // The exports hand over the search's family, wheel and span, not the combos changed since.
  pick(w->ComboBox12, "Simmetrici");
  w->ComboBox5->write("Su Roma");
  // Into "Crea il Tuo Sistema": the gaps stay, the count is 4, the numbers marked.
  w->BitBtn8->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: 6 Numeri non sono stati esportati perchè doppi"});
  QStringList slotTexts;
  for (const qv::EditBox* e : sistem->caselle) slotTexts << e->text();
  EXPECT_EQ(slotTexts, (QStringList{"", "", "", "", "", "33", "11", "", "22", "44"}));
  EXPECT_EQ(sistem->numeri->text(), "4");
  EXPECT_EQ(sistem->b[32]->palette().color(QPalette::ButtonText), QColor(0x00, 0xFF, 0x00));
  EXPECT_EQ(sistem->Label50->text(), "12");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Bari");
  EXPECT_TRUE(sistem->isVisible());
  EXPECT_EQ(systemsState.provenienzatuosistema, "\"Ambologia\"");
  // Its back-link shows "Ambologia" again.
  w->hide();
  sistem->ris1Click();
  EXPECT_TRUE(w->isVisible());

  // To "Sistemi Ridotti": four numbers are refused and the reduced window keeps its labels.
  platform.clearRecords();
  const QString before = Form31->Label5->text(), draw = Form31->Label12->text();
  const QString origin = systemsState.provenienzaridotti;
  w->BitBtn9->click();
  EXPECT_TRUE(platform.messages.contains("Attenzione: non puoi esportare meno di 5 numeri"));
  EXPECT_EQ(Form31->Label5->text(), before);
  EXPECT_EQ(Form31->Label12->text(), draw);
  EXPECT_EQ(systemsState.provenienzaridotti, origin);
  EXPECT_EQ(systemsState.esportaridotti, 0);
  EXPECT_FALSE(Form31->isVisible());

  // To the Memorandum: the four numbers, then the dropped message; the button is off until the next search.
  platform.clearRecords();
  w->BitBtn10->click();
  EXPECT_EQ(platform.messages.size(), 2);
  EXPECT_EQ(platform.messages.last(), "Attenzione: 6 Numeri non sono stati esportati perchè doppi");
  EXPECT_EQ((QStringList{Form49->Edit[0]->text(), Form49->Edit[1]->text(), Form49->Edit[2]->text(),
                         Form49->Edit[3]->text(), Form49->Edit[4]->text()}),
            (QStringList{"33", "11", "22", "44", ""}));
  EXPECT_EQ(collectorsState.provenienzamemo, "Ambologia - Ambi Gemelli Su Bari");
  EXPECT_FALSE(w->BitBtn10->isEnabled());
  w->button1->click();
  EXPECT_TRUE(w->BitBtn10->isEnabled());
}

TEST_F(AmbologyWindow, RelayOfTenNumbersAndTheBackLinks) {
  search("Simmetrici", "Ritardo", "Su Bari");
  w->ComboBox7->write("Ultima Estrazione");
  w->BitBtn9->click();
  EXPECT_TRUE(Form31->isVisible());
  EXPECT_EQ(Form31->Label5->text(), "Numeri Importati da: \"Ambologia\"");
  EXPECT_EQ(Form31->Label12->text(), "12");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Bari");
  EXPECT_EQ(w->ComboBox7->text(), "12");
  EXPECT_EQ(systemsState.provenienzaridotti, "\"Ambologia\"");
  EXPECT_EQ(systemsState.esportaridotti, 0);
  w->hide();
  Form31->Label5Click();
  EXPECT_TRUE(w->isVisible());
  // Every reader of the system windows holds the title.
  for (auto reader : {qv::BackLinkReader::SistemLabel, qv::BackLinkReader::SistemClose,
                      qv::BackLinkReader::ReducedLabel, qv::BackLinkReader::ReducedClose,
                      qv::BackLinkReader::SestineLabel}) {
    w->hide();
    EXPECT_TRUE(tornaorigine("\"Ambologia\"", reader, Form60));
    EXPECT_TRUE(w->isVisible());
  }
}

class AmbologyLongSpan : public qvtest::SampleProgramTest {};

TEST_F(AmbologyLongSpan, QuestionFromSixteenHundredDrawsOnAllWheels) {
  TForm57* w = Form57;
  struct Case {
    const char *wheel, *first, *last;
    const char* question;
  };
  const Case cases[] = {
      {"Su Tutte le Ruote", "1", "1599", nullptr},
      {"Su Roma", "Prima Estrazione", "Ultima Estrazione", nullptr},
      {"Su Tutte le Ruote", "301", "1900",
       "Il calcolo verrà eseguito su 1600 estrazioni e richiederà circa 16 secondi. Vuoi Continuare?"},
      {"Su Tutte le Ruote", "Prima Estrazione", "Ultima Estrazione",
       "Il calcolo verrà eseguito su 3900 estrazioni e richiederà circa 39 secondi. Vuoi Continuare?"},
  };
  for (const Case& c : cases) {
    platform.clearRecords();
    w->ComboBox5->write(c.wheel);
    w->ComboBox6->write(c.first);
    w->ComboBox7->write(c.last);
    w->button1->click();
    EXPECT_EQ(platform.questions, c.question ? QStringList{c.question} : QStringList{}) << c.first << c.last;
  }
  // No: the combos show the span read, and the panel keeps the last search.
  const QString title = w->Label23->text(), first = w->ambo[0]->text();
  platform.clearRecords();
  platform.confirmAnswers = {false};
  w->ComboBox5->write("Su Tutte le Ruote");
  w->ComboBox1->write("Sortite");
  w->button1->click();
  EXPECT_EQ(platform.questions.size(), 1);
  EXPECT_EQ(w->Label23->text(), title);
  EXPECT_EQ(w->ambo[0]->text(), first);
  EXPECT_EQ(w->Label2->text(), "Gli Ambi Gemelli Più Ritardatari");
}

// Delay, longest delay and outings of each pair counted here from the records.
struct Figures {
  int delay = 0, longest = 0, outings = 0;
};
std::vector<Figures> counted(const qv::Archive& a, const std::vector<std::pair<int, int>>& pairs, int wheel) {
  std::vector<Figures> out(pairs.size());
  for (int d = 1; d <= a.count(); ++d) {
    const auto& rec = a.draws[d - 1];
    for (size_t k = 0; k < pairs.size(); ++k) {
      Figures& fig = out[k];
      if (rec[0] != 0) ++fig.delay;
      int wheelsOut = 0;
      for (int wh = 1; wh <= 10; ++wh) {
        if (wheel != 0 && wh != wheel) continue;
        const std::set<int> numbers(rec.begin() + 5 * (wh - 1), rec.begin() + 5 * wh);
        wheelsOut += numbers.count(pairs[k].first) && numbers.count(pairs[k].second);
      }
      if (wheelsOut == 0) continue;
      fig.longest = std::max(fig.longest, fig.delay);
      fig.delay = 0;
      fig.outings += wheelsOut;
    }
  }
  return out;
}

class AmbologyRealArchive : public qvtest::WindowsTest {};

TEST_F(AmbologyRealArchive, OneWheelAndAllWheelsAgainstCountsMadeHere) {
  if (!folder.copyRealArchive()) GTEST_SKIP();
  startProgram();
  TForm57* w = Form57;
  const qv::Archive& a = archiveState.archivio;
  const std::vector<std::pair<int, int>> diametrals = [] {
    std::vector<std::pair<int, int>> p;
    for (int k = 1; k <= 45; ++k) p.push_back({k, k + 45});
    return p;
  }();
  const std::vector<std::pair<int, int>> twins = [] {
    std::vector<std::pair<int, int>> p;
    for (int x = 1; x <= 8; ++x)
      for (int y = x + 1; y <= 8; ++y) p.push_back({11 * x, 11 * y});
    return p;
  }();
  struct Case {
    const char* family;
    const std::vector<std::pair<int, int>>* pairs;
    const char* wheel;
    int wheelNumber;
  };
  for (const Case c : {Case{"Gemelli", &twins, "Su Napoli", 6}, Case{"Diametrali", &diametrals, "Su Tutte le Ruote", 0}}) {
    platform.clearRecords();
    pick(w->ComboBox12, c.family);
    w->ComboBox1->write("Sortite");
    w->ComboBox5->write(c.wheel);
    w->ComboBox6->write("Prima Estrazione");
    w->ComboBox7->write("Ultima Estrazione");
    w->button1->click();
    EXPECT_EQ(platform.questions.size(), c.wheelNumber == 0 ? 1 : 0);
    const auto figures = counted(a, *c.pairs, c.wheelNumber);
    for (int k = 0; k < 10; ++k) {
      const QStringList numbers = w->ambo[k]->text().split(' ');
      const auto it = std::find(c.pairs->begin(), c.pairs->end(), std::pair{numbers[0].toInt(), numbers[1].toInt()});
      ASSERT_NE(it, c.pairs->end()) << w->ambo[k]->text().toStdString();
      const Figures& fig = figures[static_cast<size_t>(it - c.pairs->begin())];
      EXPECT_EQ(w->r[k]->text().toInt(), fig.delay) << c.family << k;
      EXPECT_EQ(w->mr[k]->text().toInt(), fig.longest) << c.family << k;
      EXPECT_EQ(w->s[k]->text().toInt(), fig.outings) << c.family << k;
      EXPECT_EQ(w->f[k]->text().toInt(), fig.outings ? (a.count() - 1) / fig.outings : 0);
      // Ranked by outings: no pair below holds more.
      if (k > 0) {
        EXPECT_GE(w->s[k - 1]->text().toInt(), fig.outings);
      }
    }
    int most = 0;
    for (const Figures& fig : figures) most = std::max(most, fig.outings);
    EXPECT_EQ(w->s[0]->text().toInt(), most);
  }
}

}  // namespace
