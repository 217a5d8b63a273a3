// "I migliori della settimana" on a small tie-heavy archive: the two picks and their
// refusals, the drive of the crossed-results window without a show, the panel and the
// span end, the reports, the hand-off to the slip checker, the slips through the stake
// dialog, the export selection and the three exports; then the real archive.
#include <gtest/gtest.h>

#include <random>

#include "archive/archive_state.h"
#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "main/main_window.h"
#include "methods/best_of_week_window.h"
#include "play/slip_checker_window.h"
#include "play/slip_printer_window.h"
#include "play/slip_stakes_window.h"
#include "shared/selection.h"
#include "shared/state.h"
#include "support/program_folder.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"
#include "systems/systems_state.h"

namespace {

constexpr int kDraws = 30;

std::vector<qv::DrawRecord> tieDraws() {
  std::vector<qv::DrawRecord> draws;
  std::mt19937 random(11);
  for (int d = 0; d < kDraws; ++d) {
    qv::DrawRecord r{};
    for (int w = 0; w < 10; ++w) {
      if (random() % 8 == 0) continue;  // the wheel was not drawn
      std::vector<int> pool = {1, 5, 12, 17, 23, 34, 38, 41, 44, 47, 56, 63, 77, 89};
      std::shuffle(pool.begin(), pool.end(), random);
      for (int k = 0; k < 5; ++k) r[5 * w + k] = static_cast<std::uint8_t>(pool[k]);
    }
    draws.push_back(r);
  }
  return draws;
}

QStringList texts(const std::array<qv::Label*, 6>& labels) {
  QStringList out;
  for (const qv::Label* l : labels) out << l->text();
  return out;
}

QStringList texts(const std::vector<int>& numbers) {
  QStringList out;
  for (int n : numbers) out << QString::number(n);
  return out;
}

QColor background(const qv::Label* label) { return label->palette().color(QPalette::Window); }

class BestOfWeekWindow : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    qv::Archive a;
    a.draws = tieDraws();
    archive = a;
    qvtest::writeArchive(folder, a.draws);
    startProgram();
    platform.clearRecords();
    Form1->BitBtn23Click();
  }
  // The pick shown for a count, as the core gives it.
  static qv::BestOfWeekPick shown(const qv::BestOfWeekSix& six, const char* count) {
    return qv::bestOfWeekShown(six, qv::readBestOfWeekCount(count).value);
  }
  QStringList memo(const qv::BestOfWeekPick& pick) {
    QStringList out;
    for (const auto& line : pick.lines) out << texts(line).join(' ');
    return out;
  }
  // Computes both picks on a wheel with a count, up to the last draw.
  void calcola(const QString& wheel, const QString& count) {
    Form20->ComboBox5->write(wheel);
    Form20->ComboBox1->write(count);
    Form20->BitBtn1->click();
    Form20->BitBtn2->click();
  }
  void seleziona(std::initializer_list<qv::Label*> labels) {
    for (qv::Label* l : labels) l->onClick();
  }
  qv::Archive archive;
};

// --- The picks ----------------------------------------------------------------------------

TEST_F(BestOfWeekWindow, PicksWriteTheirOwnPanelAndKeepTheShownNumbers) {
  Form20->ComboBox5->write("Su Roma");
  Form20->ComboBox4->write("terno");
  Form20->BitBtn1->click();
  const qv::BestOfWeekPick decades = shown(qv::bestDecadeNumbers(archive, 1, kDraws, 8, 3), "6");
  EXPECT_EQ(texts(Form20->i), texts(decades.numbers));
  EXPECT_EQ(Form20->Edit1->text(), texts(decades.numbers).join(' '));
  EXPECT_EQ(Form20->Memo1->lines(), memo(decades));
  EXPECT_EQ(Form20->ComboBox7->text(), "1");
  EXPECT_EQ(Form20->ComboBox8->text(), QString::number(kDraws));
  EXPECT_EQ(Form20->Label16->text(), QString::number(kDraws + 1));  // the opener's, untouched
  EXPECT_EQ(Form20->Edit2->text(), "");
  EXPECT_EQ(texts(Form20->c), QStringList(6, "0"));

  // Four shown: the fourth is P5, and only slots 1, 2, 3 and 5 are kept.
  Form20->ComboBox1->write("4");
  Form20->ComboBox7->write("10");
  Form20->BitBtn2->click();
  const qv::BestOfWeekSix six = qv::bestAmongNinety(archive, 10, kDraws, 8);
  const qv::BestOfWeekPick ninety = shown(six, "4");
  EXPECT_EQ(texts(Form20->c), (texts(ninety.numbers) + QStringList{"0", "0"}));
  EXPECT_EQ(Form20->c[3]->text(), QString::number(six[4]));
  EXPECT_EQ(Form20->Memo2->lines(), memo(ninety));
  EXPECT_EQ(Form20->numeritutti[3], "");
  EXPECT_EQ(Form20->numeritutti[4], QString::number(six[4]));
  EXPECT_EQ(Form20->Edit1->text(), texts(decades.numbers).join(' '));  // the other panel stays
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

TEST_F(BestOfWeekWindow, InputsOutsideTheItemsAreRefusedBeforeAnythingChanges) {
  struct Case {
    qv::ComboBox* combo;
    QString text;
  };
  const Case cases[] = {
      {Form20->ComboBox4, "Ambo"},         {Form20->ComboBox5, "Su Nazionale"}, {Form20->ComboBox1, "7"},
      {Form20->ComboBox7, "0"},            {Form20->ComboBox8, "ultima"},       {Form20->ComboBox7, "abc"},
      {Form20->ComboBox8, "-3"},
  };
  for (const Case& c : cases) {
    const QString before = c.combo->text();
    c.combo->write(c.text);
    platform.clearRecords();
    Form20->BitBtn1->click();
    EXPECT_EQ(platform.messages.size(), 1) << c.text.toStdString();
    EXPECT_EQ(Form20->Edit1->text(), "") << c.text.toStdString();
    EXPECT_EQ(Form20->i[0]->text(), "0") << c.text.toStdString();
    EXPECT_EQ(Form20->numeridecine[0], "") << c.text.toStdString();
    if (c.combo != Form20->ComboBox4) {  // the other pick has no class
      Form20->BitBtn2->click();
      EXPECT_EQ(platform.messages.size(), 2) << c.text.toStdString();
      EXPECT_EQ(Form20->c[0]->text(), "0") << c.text.toStdString();
    }
    c.combo->write(before);
  }
  // Untouched span words stay words after a refusal.
  EXPECT_EQ(Form20->ComboBox7->text(), "Prima Estrazione");
  EXPECT_EQ(Form20->ComboBox8->text(), "Ultima Estrazione");
}

// An end typed past the last draw stands: each draw after the last one counts as a draw in
// which no wheel was drawn (every delay grows by one, nothing comes out), and the report,
// the hand-off and the exports name that end.
TEST_F(BestOfWeekWindow, AnEndPastTheArchiveCountsTheDrawsAfterItAsNotDrawn) {
  const int end = kDraws + 6;
  Form20->ComboBox8->write(QString::number(end));
  Form20->ComboBox8Change();  // as the user's typing does
  calcola("Su Tutte le Ruote", "6");
  EXPECT_TRUE(platform.allBoxes().isEmpty()) << platform.allBoxes().join("\n").toStdString();
  EXPECT_EQ(Form20->ComboBox8->text(), QString::number(end));
  EXPECT_EQ(Form20->Label16->text(), QString::number(end + 1));
  qv::Archive padded = archive;
  padded.draws.resize(end);
  const qv::BestOfWeekPick ninety = shown(qv::bestAmongNinety(padded, 1, end, 0), "6");
  ASSERT_NE(ninety.numbers, shown(qv::bestAmongNinety(archive, 1, kDraws, 0), "6").numbers);
  EXPECT_EQ(texts(Form20->i), texts(shown(qv::bestDecadeNumbers(padded, 1, end, 0, 2), "6").numbers));
  EXPECT_EQ(texts(Form20->c), texts(ninety.numbers));
  Form20->BitBtn4->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  EXPECT_EQ(platform.printedTexts[0].split('\n').value(4),
            QString("Numeri calcolati all'estrazione numero %1, validi per l'estrazione numero %2").arg(end).arg(end + 1));

  // The hand-off: the viewer refuses a draw past the last one and shows the last; the
  // checker stays there with the slips and checks nothing.
  Form20->BitBtn7->click();
  EXPECT_EQ(platform.messages, QStringList{"Estrazione non esistente"});
  EXPECT_EQ(Form22->panel->tot->text(), QString::number(kDraws));
  EXPECT_EQ(Form22->celle[5][2]->text(), QString::number(ninety.lines[5][2]));
  EXPECT_EQ(Form22->memo1->toPlainText(), "");
  // The exports hand over the typed end.
  Form20->BitBtn14->click();
  seleziona({Form20->c[0], Form20->c[1], Form20->c[2], Form20->c[3], Form20->c[4]});
  Form20->BitBtn16->click();
  EXPECT_EQ(Form31->Label12->text(), QString::number(end));

  // Past the archive's capacity of 10000 draws: refused, the results stay.
  Form20->ComboBox8->write("10001");
  platform.clearRecords();
  Form20->BitBtn2->click();
  EXPECT_EQ(platform.messages,
            QStringList{"Attenzione: l'estrazione di arrivo non può superare la 10000, il massimo dell'archivio"});
  EXPECT_EQ(texts(Form20->c), texts(ninety.numbers));
}

TEST_F(BestOfWeekWindow, TheCrossedResultsDriveShowsAndAsksNothing) {
  Form20->hide();
  platform.clearRecords();
  Form20->panel->cerca->write("12");
  Form20->panel->aggiorna->press();
  Form20->ComboBox5->write("Su Bari");
  Form20->BitBtn1->press();
  Form20->BitBtn2->press();
  EXPECT_FALSE(Form20->isVisible());
  EXPECT_TRUE(platform.allBoxes().isEmpty());
  EXPECT_EQ(Form20->ComboBox8->text(), "12");
  EXPECT_EQ(Form20->Label16->text(), "13");
  EXPECT_EQ(texts(Form20->i), texts(shown(qv::bestDecadeNumbers(archive, 1, 12, 1, 2), "6").numbers));
  EXPECT_EQ(texts(Form20->c), texts(shown(qv::bestAmongNinety(archive, 1, 12, 1), "6").numbers));
}

// --- The panel ---------------------------------------------------------------------------------

TEST_F(BestOfWeekWindow, EveryMoveEndsTheSpanAtTheShownDraw) {
  Form20->panel->cerca->write("20");
  Form1->BitBtn3Click();  // the main window moves on its own
  Form20->panel->indietro->click();
  EXPECT_EQ(Form20->panel->tot->text(), "19");
  EXPECT_EQ(Form20->ComboBox8->text(), "19");
  EXPECT_EQ(Form20->Label16->text(), "20");
  Form20->panel->ultima->click();
  Form20->panel->avanti->click();
  EXPECT_EQ(platform.messages, QStringList{"Nessuna estrazione successiva"});
  EXPECT_EQ(Form20->ComboBox8->text(), QString::number(kDraws));
  EXPECT_EQ(Form20->Label16->text(), QString::number(kDraws + 1));
  Form20->ComboBox8->write("Ultima Estrazione");
  Form20->ComboBox8Change();
  EXPECT_EQ(Form20->ComboBox8->text(), QString::number(kDraws));
  Form20->ComboBox8->write("15");
  Form20->ComboBox8Change();
  EXPECT_EQ(Form20->Label16->text(), "16");
}

// --- Reports ----------------------------------------------------------------------------------

TEST_F(BestOfWeekWindow, ReportsPrintWhatEachPickWasComputedFor) {
  Form20->ComboBox8->write("20");
  Form20->BitBtn1->click();
  Form20->BitBtn4->click();
  Form20->BitBtn5->click();
  EXPECT_EQ(platform.messages, (QStringList{"Non ci sono dati da stampare", "Non ci sono dati sufficienti per stampare"}));
  EXPECT_TRUE(platform.printedTexts.isEmpty());
  Form20->panel->avanti->click();  // the span end follows the panel; the report does not
  Form20->BitBtn3->click();
  ASSERT_EQ(platform.printedTexts.size(), 1);
  const QStringList lines = platform.printedTexts[0].split('\n');
  EXPECT_EQ(lines[4], "Numeri calcolati all'estrazione numero 20, validi per l'estrazione numero 21");
  EXPECT_EQ(lines[5], "I Migliori Numeri tra le Decine");
  EXPECT_EQ(lines[8], "Numeri da giocare: " + Form20->Edit1->text());
  EXPECT_EQ(lines.mid(13, 6), Form20->Memo1->lines());
}

// --- Hand-off to the slip checker -----------------------------------------------------------

TEST_F(BestOfWeekWindow, TheHandOffFillsSlipsOneToTenAndChecksTheNextDraw) {
  Form22->celle[10][0]->write("7");  // slip 11 keeps its numbers
  Form20->BitBtn7->click();
  EXPECT_EQ(platform.messages, QStringList{"Devi prima calcolare i numeri"});
  Form20->ComboBox5->write("Su Napoli");
  Form20->ComboBox8->write("20");
  Form20->ComboBox1->write("5");
  Form20->BitBtn1->click();
  Form20->ComboBox1->write("6");  // a later count does not change what is handed over
  Form20->BitBtn6->click();
  const qv::BestOfWeekPick pick = shown(qv::bestDecadeNumbers(archive, 1, 20, 6, 2), "5");
  EXPECT_TRUE(Form22->isVisible());
  for (int s = 0; s < 10; ++s)
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(Form22->celle[s][k]->text(),
                s < 6 && k < 3 ? QString::number(pick.lines[s][k]) : QString())
          << s << " " << k;
  EXPECT_EQ(Form22->celle[10][0]->text(), "7");
  EXPECT_EQ(Form22->ComboBox1->text(), "Su Napoli");
  EXPECT_EQ(Form22->panel->tot->text(), "21");
  EXPECT_TRUE(Form22->memo1->toPlainText().startsWith("Risultati Ottenuti alla Estrazione"));

  // Computed up to the last draw: the checker stays on it and checks nothing.
  Form20->ComboBox8->write("Ultima Estrazione");
  Form20->BitBtn2->click();
  Form20->BitBtn7->click();
  EXPECT_EQ(Form22->panel->tot->text(), QString::number(kDraws));
  EXPECT_EQ(Form22->memo1->toPlainText(), "");
}

// --- Slips through the stake dialog ---------------------------------------------------------

class BestOfWeekSlips : public BestOfWeekWindow {
 protected:
  void conferma() { Form85->BitBtn1->click(); }
};

TEST_F(BestOfWeekSlips, EachTerzinaIsOneSlipAndTheDialogCloses) {
  Form20->BitBtn20->click();
  EXPECT_EQ(platform.messages, QStringList{"Attenzione: per poter stampare entrambi i sistemi devi prima calcolare i "
                                           "numeri tramite i due appositi pulsanti."});
  calcola("Su Milano", "6");
  Form20->ComboBox1->write("4");
  Form20->BitBtn1->click();  // decades with four: four slips
  Form20->BitBtn20->click();
  EXPECT_TRUE(Form85->isVisible());
  EXPECT_EQ(Form85->ComboBox5->text(), "Su Milano");
  EXPECT_EQ(Form85->Edit1->text(), "0,8");
  EXPECT_EQ(Form85->Edit2->text(), "0,2");
  conferma();
  EXPECT_EQ(platform.printedJobs.size(), 4 + 6);
  EXPECT_FALSE(Form85->isVisible());
  EXPECT_EQ(Form69->caselle[0]->text(), "");  // "Ricomincia" after the last slip
}

TEST_F(BestOfWeekSlips, ARefusedSlipStopsTheRunWithTheDialogOpen) {
  calcola("Su Bari", "6");
  platform.device = qv::TestPlatform::Device::Declined;
  Form20->BitBtn18->click();
  conferma();
  EXPECT_TRUE(platform.printedJobs.isEmpty());
  EXPECT_TRUE(Form85->isVisible());
  EXPECT_EQ(Form69->caselle[0]->text(), Form20->i[0]->text());  // the first slip stays on the printer

  // A later slip refused: the slips before it printed, the run stops at it.
  platform.device = qv::TestPlatform::Device::Ready;
  platform.jobsBeforeDecline = 2;
  Form20->BitBtn19->click();
  conferma();
  EXPECT_EQ(platform.printedJobs.size(), 2);
  EXPECT_TRUE(Form85->isVisible());
  EXPECT_EQ(Form69->schedinavalida[0], 0);
  const qv::BestOfWeekPick ninety = shown(qv::bestAmongNinety(archive, 1, kDraws, 1), "6");
  EXPECT_EQ(Form69->caselle[0]->text(), QString::number(ninety.lines[2][0]));
}

// --- Export selection and exports ---------------------------------------------------------------

TEST_F(BestOfWeekWindow, TheSelectionCountsItsNumbersAndEnablesTheExports) {
  Form20->BitBtn14->click();
  EXPECT_EQ(platform.messages.size(), 1);
  EXPECT_FALSE(Form20->BitBtn17->isEnabled());
  Form20->ComboBox1->write("4");
  Form20->BitBtn1->click();
  Form20->BitBtn14->click();
  for (qv::Label* l : Form20->i) EXPECT_EQ(background(l), QColor(255, 0, 0));
  for (qv::Label* l : Form20->c) EXPECT_EQ(background(l), QColor(255, 0, 0));
  platform.clearRecords();
  Form20->c[0]->onClick();  // the other pick was not computed
  Form20->i[4]->onClick();  // a place the count leaves empty
  EXPECT_EQ(platform.messages, QStringList(2, "Nessun Numero da Selezionare"));

  seleziona({Form20->i[0], Form20->i[1], Form20->i[2]});
  EXPECT_EQ(Form20->Label46->text(), "Esporta 3 Numeri");
  EXPECT_EQ(background(Form20->i[1]), QColor(128, 0, 0));
  Form20->i[1]->onClick();  // taken out: its entry is the one the next pick fills
  EXPECT_EQ(background(Form20->i[1]), QColor(255, 0, 0));
  Form20->i[3]->onClick();
  EXPECT_EQ(Form20->numeridaesportare[1], Form20->i[3]->text().toInt());
  EXPECT_EQ(Form20->quantidaesportare, 3);
  EXPECT_TRUE(Form20->BitBtn17->isEnabled());
  EXPECT_FALSE(Form20->BitBtn16->isEnabled());

  // A new pick while selecting ends the selection.
  Form20->BitBtn2->click();
  EXPECT_EQ(Form20->quantidaesportare, 0);
  EXPECT_EQ(Form20->Label46->text(), "Esporta 0 Numeri");
  EXPECT_EQ(Form20->numeridaesportare, (std::array<int, 12>{}));
  EXPECT_FALSE(Form20->BitBtn17->isEnabled());
  for (qv::Label* l : Form20->c) EXPECT_EQ(background(l), QColor(128, 0, 128));

  // Counts and buttons; a number shown by both picks is taken once.
  Form20->ComboBox1->write("6");
  calcola("Su Tutte le Ruote", "6");
  Form20->BitBtn14->click();
  const struct {
    int count;
    bool ridotti, sistema;
  } steps[] = {{5, true, false}, {7, true, true}, {10, true, true}, {11, true, false}};
  int picked = 0;
  std::vector<qv::Label*> labels(Form20->i.begin(), Form20->i.end());
  labels.insert(labels.end(), Form20->c.begin(), Form20->c.end());
  size_t next = 0;
  for (const auto& step : steps) {
    while (picked < step.count && next < labels.size()) {
      const int before = Form20->quantidaesportare;
      labels[next++]->onClick();
      picked += Form20->quantidaesportare - before;
    }
    if (picked < step.count) break;  // the two picks share numbers
    EXPECT_TRUE(Form20->BitBtn16->isEnabled()) << step.count;
    EXPECT_EQ(Form20->BitBtn15->isEnabled(), step.sistema) << step.count;
  }
}

TEST_F(BestOfWeekWindow, ExportsSendTheListWithTheDrawAndWheelOfThePick) {
  Form20->ComboBox8->write("25");
  calcola("Su Firenze", "6");
  Form20->ComboBox5->write("Su Bari");  // later changes of the combos do not follow
  Form20->panel->cerca->write("5");
  Form20->BitBtn14->click();
  seleziona({Form20->i[0], Form20->i[1], Form20->i[2], Form20->i[3], Form20->i[4], Form20->i[5]});
  const QStringList list = texts(qv::selectionInOrder(Form20->numeridaesportare));
  ASSERT_EQ(list.size(), 6);

  systemsState.casualiallasceltaridotti = 1;  // a random fill left pending there is dropped
  Form20->BitBtn16->click();
  EXPECT_TRUE(Form31->isVisible());
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Form31->e[k]->text().toInt(), list[k].toInt());
  EXPECT_EQ(Form31->Label12->text(), "25");
  EXPECT_EQ(Form31->ComboBox10->text(), "Su Firenze");
  // Its back-link shows this window again.
  Form20->hide();
  Form31->Label5Click();
  EXPECT_TRUE(Form20->isVisible());

  platform.clearRecords();
  Form20->BitBtn17->click();
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Form49->Edit[k]->text(), list[k]);
  EXPECT_EQ(Form49->ComboBox5->text(), "Su Firenze");
  EXPECT_EQ(collectorsState.provenienzamemo, "Migliori della Settimana Su Firenze");
  EXPECT_FALSE(Form20->BitBtn17->isEnabled());
  EXPECT_EQ(Form20->quantidaesportare, 6);  // the list stays for the other targets

  for (qv::Label* l : Form20->c)
    if (Form20->quantidaesportare < 8) l->onClick();
  ASSERT_GE(Form20->quantidaesportare, 7);
  ASSERT_LE(Form20->quantidaesportare, 10);
  Form20->BitBtn15->click();
  EXPECT_TRUE(sistem->isVisible());
  const QStringList all = texts(qv::selectionInOrder(Form20->numeridaesportare));
  for (int k = 0; k < all.size(); ++k) EXPECT_EQ(sistem->caselle[k]->text(), all[k]);
  EXPECT_EQ(sistem->numeri->text(), QString::number(all.size()));
  EXPECT_EQ(sistem->Label50->text(), "25");
  EXPECT_EQ(sistem->ComboBox10->text(), "Su Firenze");
  Form20->hide();
  sistem->ris1Click();
  EXPECT_TRUE(Form20->isVisible());
}

TEST_F(BestOfWeekWindow, ShowingTheWindowBeforeAnyPickEmptiesTheList) {
  Form20->numeridaesportare[3] = 44;
  Form20->quantidaesportare = 1;
  Form20->hide();
  Form1->BitBtn23Click();
  EXPECT_EQ(Form20->numeridaesportare, (std::array<int, 12>{}));
  EXPECT_EQ(Form20->quantidaesportare, 0);
}

// --- The real archive ----------------------------------------------------------------------------

class RealBestOfWeek : public qvtest::WindowsTest {
 protected:
  void SetUp() override {
    if (!folder.copyRealArchive()) GTEST_SKIP();
    startProgram();
    platform.clearRecords();
  }
};

TEST_F(RealBestOfWeek, BothPicksOverTheWholeArchive) {
  Form1->BitBtn23Click();
  const qv::Archive& a = archiveState.archivio;
  const int last = archiveState.ultimaestrazione;
  Form20->BitBtn1->click();
  Form20->ComboBox5->write("Su Roma");
  Form20->BitBtn2->click();
  const auto numbers = [](const qv::BestOfWeekSix& six) {
    return texts(qv::bestOfWeekShown(six, qv::readBestOfWeekCount("6").value).numbers);
  };
  EXPECT_EQ(texts(Form20->i), numbers(qv::bestDecadeNumbers(a, 1, last, 0, 2)));
  EXPECT_EQ(texts(Form20->c), numbers(qv::bestAmongNinety(a, 1, last, 8)));
  EXPECT_TRUE(platform.allBoxes().isEmpty());
}

}  // namespace
