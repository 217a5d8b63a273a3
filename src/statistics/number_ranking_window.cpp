/*
 * Builds the "Cerca i numeri più ritardatari o frequenti in assoluto" window on top of
 * AbsoluteRankingWindow, from a design record. The constructor adds two sort-mode boxes, a panel
 * showing the span end with its step buttons, and a chart button, all placed in the extra column,
 * then binds each handler. A step writes the moved end into ComboBox4 and runs the search through
 * BitBtn5Click. afterSearch then copies ComboBox4 into the end labels and enables the chart
 * button, which stays disabled until the first search gives it a ranking to draw.
 */
#include "statistics/number_ranking_window.h"

#include <QBoxLayout>
#include <QFrame>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/look.h"
#include "statistics/ninety_window.h"
#include "statistics/top_thirty_chart_window.h"

// Starts null.
TForm44* Form44 = nullptr;

namespace {

const char* kHelp =
    "Scegli quanti numeri cercare e se cercare per ritardo o per frequenza, imposta l'estrazione iniziale, quella "
    "finale e clicca 'Cerca'. Nella finestra bianca centrale ti verranno mostrati i migliori numeri con a fianco i "
    "loro dati statistici, e tramite i pulsanti verdi potrai visualizzare velocemente le statistiche dei primi 10 "
    "numeri. Nota bene: le probabilità di sortita verranno mostrate in verde quando saranno inferiori allo zero, "
    "dato che saranno statisticamente più probabili. Potrai anche eseguire ricerche ordinando i risultati per  "
    "Massimo Ritardo Storico, con i ritardatari, o per Probabilità di Sortita, con i frequenti. Una volta calcolati "
    "i numeri potrai esportarli ai sistemi o a Memorandum e anche stamparli. Inoltre, tramite il pulsante \"Mostra "
    "i Numeri in un Grafico\", potrai vedere i 30 migliori numeri in un grafico che ti permetterà anche di "
    "spostarti tra le estrazioni.";

}  // namespace

TForm44::TForm44()
    : AbsoluteRankingWindow({.formName = "Form44",
                             .caption = "Cerca i numeri più ritardatari o frequenti in assoluto",
                             .entries = "Numeri",
                             .size = qv::kNumberEntries,
                             .heading = "I 10 Numeri più Ritardatari tra tutte le ruote, clicca su ognuno di essi ",
                             .notSearched = "Attenzione: devi prima cercare i numeri più ritardatari o più frequenti "
                                            "tramite il pulsante 'Cerca'.",
                             .printFooter = "Numeri più ritardatari o frequenti in assoluto by ",
                             .printPanel = QColor(0x00, 0x80, 0x00),
                             .exportHeading = "Esporta i primi 10 Numeri nei Sistemi",
                             .exportCaption = "Esporta i Primi 10 Numeri a ",
                             .title = "I Numeri Più Ritardatari o Frequenti in Assoluto",
                             .importCaption = "Numeri Importati da 'I Numeri Più Ritard. o Freq. in Assoluto'",
                             .memoDescription = "I Numeri Più ",
                             .exportNames = {"BitBtn13", "BitBtn8", "BitBtn6"},
                             .helpName = "BitBtn27",
                             .hideOtherMode = false,
                             .pastLastDraw = qv::PastLastDraw::Clipped}) {
  // Each mode box is stored both as the public CheckBox pointer and in the base's storico_ and
  // probabilita_.
  CheckBox2 = storico_ = addModeBox("CheckBox2", "Ordina per Ritardo Storico", true);
  CheckBox1 = probabilita_ = addModeBox("CheckBox1", "Ordina per Probabilità di Sortita", false);
  BitBtn13 = exportButtons[0];
  BitBtn8 = exportButtons[1];
  BitBtn6 = exportButtons[2];
  BitBtn27 = helpButton;

  // The end of the span, stepped one draw at a time.
  QFrame* steps = qv::look::panel("Panel6", this, qv::look::kNavy);
  steps->setFixedSize(300, 64);
  const StepButtons step = stepButtons(steps, QPoint(8, 20), false);
  SpeedButton4 = step.back;
  SpeedButton5 = step.forward;
  // stepButtons names them SpeedButton2 and SpeedButton1; they are renamed to this window's names.
  SpeedButton4->setObjectName("SpeedButton4");
  SpeedButton5->setObjectName("SpeedButton5");
  const QFont small = pixelFont(11, true);
  qv::look::shadowedLabel(steps, "Label105", "Label30", "Estrazione", Qt::red, small, QRect(120, 6, 80, 16),
                          Qt::AlignCenter);
  qv::look::shadowedLabel(steps, "Label28", "Label31", "Attuale", Qt::red, small, QRect(120, 24, 80, 16),
                          Qt::AlignCenter);
  const auto end = qv::look::shadowedLabel(steps, "Label114", "Label113", "4000", QColor(0x00, 0x00, 0xFF),
                                           pixelFont(18, true), QRect(204, 14, 88, 28), Qt::AlignCenter);
  Label114 = end.coloured;
  Label113 = end.white;
  extraColumn()->addWidget(steps);
  BitBtn9 = new qv::Button("BitBtn9", this, "Mostra i Numeri in un Grafico");
  // The button stays disabled until afterSearch, because before any search classifica has nothing
  // to chart.
  BitBtn9->setEnabled(false);
  extraColumn()->addWidget(BitBtn9);

  qv::bind(SpeedButton4, this, &TForm44::SpeedButton4Click);
  qv::bind(SpeedButton5, this, &TForm44::SpeedButton5Click);
  qv::bind(BitBtn27, this, &TForm44::BitBtn27Click);
  qv::bind(BitBtn13, this, &TForm44::BitBtn13Click);
  qv::bind(BitBtn8, this, &TForm44::BitBtn8Click);
  qv::bind(BitBtn6, this, &TForm44::BitBtn6Click);
  qv::bind(BitBtn9, this, &TForm44::BitBtn9Click);
}

void TForm44::apri() {
  // The shown draw is copied first, so that panel->tot holds its number before it is read into the
  // labels.
  panel->copiaestrazione();
  const QString current = ComboBox4->text() == "Ultima Estrazione" ? panel->tot->text() : ComboBox4->text();
  Label113->setText(current);
  Label114->setText(current);
  showWindow();
}

qv::AbsoluteRanking TForm44::rank(qv::Span span, qv::RankingChoice choice, std::size_t) const {
  // All 900 places: the chart reads places 1 to 30 and 40.
  return qv::rankNumbers(archiveState.archivio, span, choice, qv::kNumberEntries);
}

void TForm44::afterSearch() {
  Label113->setText(ComboBox4->text());
  Label114->setText(ComboBox4->text());
  // The labels show the end the search just used, taken from ComboBox4.
  BitBtn9->setEnabled(true);
}

void TForm44::passo(int delta) {
  const QString text = ComboBox4->text();
  const int last = archiveState.ultimaestrazione;
  // "Ultima Estrazione" stands for the archive's last draw, and a typed end is capped at that
  // draw. With last 4000, "4100" and +1 give 4001; "Ultima Estrazione" and -1 give 3999.
  const int end = text == "Ultima Estrazione" ? last : std::min(qv::toInt(text), last);
  // The result is never below 1: an end of 1 stepped back stays 1. The new end is written into
  // ComboBox4 and then the search runs.
  qv::writeThenRun(ComboBox4, QString::number(std::max(qv::addSaturated(end, delta), 1)), [this] { BitBtn5Click(); });
}

void TForm44::SpeedButton4Click() { passo(-1); }
void TForm44::SpeedButton5Click() { passo(+1); }

void TForm44::BitBtn27Click() { qv::showMessage(kHelp); }

void TForm44::BitBtn13Click() { esportaInSistema(); }
void TForm44::BitBtn8Click() { esportaInRidotti(); }
void TForm44::BitBtn6Click() { esportaInMemorandum(); }

void TForm44::BitBtn9Click() {
  ComboBox5->write("10");
  // Form51 draws the current ranking.
  Form51->disegna(classifica());
}
