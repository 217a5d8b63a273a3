/*
 * Builds the "Frequenze di Coppie" window on top of PairWindow. The design asks for ten boxes,
 * names ComboBox3 as the span end and supplies the help and report texts, and the constructor adds
 * the sentence under the boxes and the six lines of the pair history. A search keeps the companion
 * table's joint counts and ranks the companions by them. On a box pick, primaDellaStoria fills the
 * count sentence, the shared storia fills the common labels and scriviStoria adds the lone
 * outings, the longest gap and the current delay; the printout reads those same labels.
 */
#include "statistics/pair_frequency_window.h"

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/result_controls.h"

TForm9* Form9 = nullptr;

TForm9::TForm9()
    : PairWindow({.formName = "Form9",
                  .caption = "Frequenze di Coppie",
                  .boxes = 10,
                  .spanEnd = "ComboBox3",
                  .chartTitle = "I Numeri con Maggiore Frequenza di Accoppiamento",
                  .exportLabel = "Label16",
                  .exportTarget = "9 Numeri Più Frequenti nei Sistemi",
                  .help = "Inserisci un numero nella casella bianca, indica la ruota, l'estrazione di partenza e "
                          "quella di arrivo e clicca \"Cerca\" o \"Invio\" sulla tastiera, poi seleziona un numero "
                          "nella finestra \"Risultati ricerca\". Ti verranno mostrati tutti i dati relativi a quella "
                          "coppia e avrai anche la possibilità di stampare i risultati. Una volta calcolati i numeri "
                          "più frequenti potrai, inoltre, esportare i primi 9, assieme al tuo numero iniziale, ai "
                          "sistemi o a MemoranduM.",
                  .reportRanking = "I Numeri che Hanno Maggior Frequenza di Uscita con il Numero: "}) {
  // ComboBox3 is only a second name for the span-end combo the base built from design.spanEnd, so
  // both names reach one widget.
  ComboBox3 = fine;
  Label8 = valueLabel("Label8", this, kCompanionRed);
  volte = valueLabel("volte", this, kCompanionRed);
  quantii = valueLabel("quantii", this, kCompanionRed);
  BitBtn5 = qv::helpButton("BitBtn5", this);
  // The base constructor has already put the list row into sottoRisultati, so inserting at index 0
  // places this sentence, with the help button at its end, above that row.
  QHBoxLayout* line = sentence(this, {"Il numero", Label8, "si e' accoppiato", volte, "volte con il", quantii});
  line->addWidget(BitBtn5);
  sottoRisultati->insertLayout(0, line);

  altre = valueLabel("altre", this, kCompanionRed);
  numero2 = valueLabel("numero2", this, kCompanionRed);
  maxr = valueLabel("maxr", this, kCompanionRed);
  ritac = valueLabel("ritac", this, kCompanionRed);
  // numerotuo, numero, estraz, quante and tuo2 belong to the base, which fills them in storia;
  // only altre, numero2, maxr and ritac are filled here, by scriviStoria.
  storiaArea->addLayout(
      sentence(this, {"Il numero", numerotuo, "si e' accoppiato l'ultima volta con il numero", numero}));
  storiaArea->addLayout(sentence(this, {"nell'estrazione numero", estraz, "e fino ad oggi  e' uscito ", quante}));
  storiaArea->addLayout(sentence(this, {"volte in coppia con il numero", tuo2}));
  storiaArea->addLayout(sentence(this, {"E' uscito altre", altre, "volte senza accoppiarsi con il", numero2}));
  storiaArea->addLayout(sentence(this, {"Il maggior ritardo storico di sortita per questa coppia e'", maxr}));
  storiaArea->addLayout(sentence(this, {"Sono", ritac, "estrazioni che i due numeri non si accoppiano."}));

  qv::bind(BitBtn5, this, &TForm9::BitBtn5Click);
}

void TForm9::BitBtn5Click() {
  qv::showMessage(
      "Clicca nella freccetta per vedere i risultati della ricerca, ti verranno  mostrati tutti i 90 numeri, da "
      "quello che si è accoppiato maggiormente con il numero da te indicato fino a quelli che si sono accoppiati "
      "meno.");
}

qv::NumberColumn TForm9::ricerca(const qv::CompanionTable& table) {
  // The counts are kept so that later picks can read a companion's count without scanning again.
  // Returning them makes the joint count the ranking key.
  accoppiamentinumero_ = table.counts;
  return table.counts;
}

void TForm9::primaDellaStoria(int companion, const QString& text) {
  Label8->setText(text);
  // Companions are 1-based, so companion 37 reads element 36.
  volte->setText(QString::number(accoppiamentinumero_[companion - 1]));
}

// Only scegli calls this, after storia, so a pick made from ComboBox1 leaves quantii as it was.
void TForm9::dopoLaScelta() { quantii->setText(Edit7->text()); }

void TForm9::scriviStoria(const PairInputs& inputs, const qv::PairHistory& history) {
  // This is the count from the last search, not one taken from the pair history.
  quante->setText(QString::number(accoppiamentinumero_[inputs.companion - 1]));
  altre->setText(QString::number(history.loneOutings));
  numero2->setText(ComboBox1->text());
  // The current delay is the last draw minus the last joint draw. For example, 9000 − 8950 gives
  // 50. When there is no joint draw (lastJoint 0), it shows the last draw number itself.
  ritac->setText(QString::number(archiveState.ultimaestrazione - history.lastJoint));
  maxr->setText(QString::number(history.longestGap));
}

// These lines follow the base's "l'ultima volta" line and repeat the labels as storia and
// scriviStoria left them.
QStringList TForm9::corpoStampa() const {
  return {"nell'estrazione numero " + estraz->text() + ", e fino ad oggi  è uscito " + quante->text(),
          "volte in coppia con il numero " + tuo2->text() + ".",
          "",
          "E' uscito altre " + altre->text() + " volte senza accoppiarsi con il " + numero2->text(),
          "Il maggior ritardo storico di sortita per questa coppia è " + maxr->text(),
          "Sono " + ritac->text() + " estrazioni che i due numeri non si accoppiano."};
}
