/*
 * Builds the window that ranks every wheel-and-pair entry, as a subclass of AbsoluteRankingWindow.
 * The design supplies the texts, the size, the export-button names and the help-button name. The
 * constructor adds three mode boxes and a progress bar, and it binds the help and export buttons.
 * Searching is left to the base, which calls rank; rank passes the archive and the span to
 * rankPairs. Each export button goes to the base's export for its target.
 */
#include "statistics/pair_ranking_window.h"

#include <QBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"

TForm16* Form16 = nullptr;

namespace {

// The help text that BitBtn7Click shows.
const char* kHelp =
    "Scegli quanti ambi cercare e se cercare per ritardo o per frequenza, imposta l'estrazione iniziale, quella "
    "finale e clicca 'Cerca'. Nella finestra bianca centrale ti verranno mostrati i migliori ambi con a fianco i "
    "loro dati statistici, e tramite i pulsanti verdi potrai visualizzare velocemente le statistiche dei primi 10 "
    "ambi. Nota bene: le probabilità di sortita verranno mostrate in verde quando saranno inferiori allo zero, "
    "dato che saranno statisticamente più probabili. Potrai anche eseguire ricerche ordinando i risultati per  "
    "Massimo Ritardo Storico, con i ritardatari, o per Probabilità di Sortita, con i frequenti, e potrai escludere "
    "gli ambi mai usciti dalla ricerca (cosa questa utile se si cerca tra un intervallo di estrazioni non troppo "
    "vasto). Una volta calcolati gli ambi potrai esportarli ai sistemi o a Memorandum e anche stamparli.";

}  // namespace

TForm16::TForm16()
    : AbsoluteRankingWindow({.formName = "Form16",
                             .caption = "Cerca gli ambi più ritardatari o frequenti in assoluto",
                             .entries = "Ambi",
                             .size = qv::kPairEntries,
                             .heading = "I 10 Ambi più Ritardatari tra tutte le ruote, clicca su ognuno di essi",
                             .notSearched = "Attenzione: devi prima cercare gli ambi più ritardatari o più frequenti "
                                            "tramite il pulsante 'Cerca'.",
                             .printFooter = "Ambi più ritardatari o frequenti in assoluto by ",
                             .printPanel = QColor(0x80, 0x80, 0x00),
                             .exportHeading = "Esporta i primi 5 Ambi nei Sistemi",
                             .exportCaption = "Esporta i Primi 5 Ambi in ",
                             .title = "Ambi Più Ritardatari o Frequenti in Assoluto",
                             .importCaption = "Numeri Importati da 'Ambi Più Ritard. o Freq. in Assoluto'",
                             .memoDescription = "Gli Ambi Più ",
                             .exportNames = {"BitBtn13", "BitBtn6", "BitBtn8"},
                             .helpName = "BitBtn7",
                             .hideOtherMode = true,
                             .pastLastDraw = qv::PastLastDraw::AsTyped}) {
  // Each mode box gets two names: the public CheckBox name and the base's member (escludi_,
  // storico_, probabilita_).
  CheckBox1 = escludi_ = addModeBox("CheckBox1", "Escludi Ambi Mai Usciti", true);
  CheckBox2 = storico_ = addModeBox("CheckBox2", "Ordina per Ritardo Storico", true);
  CheckBox3 = probabilita_ = addModeBox("CheckBox3", "Ordina per Probabilità di Sortita", false);
  // The base creates exportButtons in the order of design.exportNames, so index 0, 1 and 2 are
  // BitBtn13, BitBtn6 and BitBtn8. helpButton comes from design.helpName.
  BitBtn13 = exportButtons[0];
  BitBtn6 = exportButtons[1];
  BitBtn8 = exportButtons[2];
  BitBtn7 = helpButton;
  // The search moves it once a wheel; it rests at 0.
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setRange(0, 10);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  // The bar goes into the base's extra column, under its other controls.
  extraColumn()->addWidget(ProgressBar1);

  qv::bind(BitBtn7, this, &TForm16::BitBtn7Click);
  qv::bind(BitBtn13, this, &TForm16::BitBtn13Click);
  qv::bind(BitBtn6, this, &TForm16::BitBtn6Click);
  qv::bind(BitBtn8, this, &TForm16::BitBtn8Click);
}

qv::AbsoluteRanking TForm16::rank(qv::Span span, qv::RankingChoice choice, std::size_t count) const {
  // The requested count is raised to the number of result boxes when it is smaller. For example, a
  // count of 3 with ten boxes asks rankPairs for 10 entries.
  return qv::rankPairs(archiveState.archivio, span, choice, std::max(count, ris.size()));
}

void TForm16::BitBtn7Click() { qv::showMessage(kHelp); }

// Each export button hands the ranking to one target through the base: the build-your-own system,
// the reduced systems, or the Memorandum.
void TForm16::BitBtn13Click() { esportaInSistema(); }
void TForm16::BitBtn6Click() { esportaInRidotti(); }
void TForm16::BitBtn8Click() { esportaInMemorandum(); }
