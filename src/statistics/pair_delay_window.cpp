/*
 * Configures the "Ritardi di Coppie" window as a PairWindow, with nine result boxes that skip the
 * chosen number, ComboBox4 as the span end, and the delays column of the companion table as the
 * ranking. The constructor builds the history text as seven sentences in storiaArea, which mix
 * fixed words with value labels and a combo listing the draws where the pair came out together.
 * After a search scriviStoria fills those labels, and choosing a draw in combobox3 shows that
 * draw. corpoStampa prints part of the same sentences.
 */
#include "statistics/pair_delay_window.h"

#include "platform/dialogs.h"

TForm40* Form40 = nullptr;

TForm40::TForm40()
    : PairWindow({.formName = "Form40",
                  .caption = "Ritardi di Coppie",
                  .boxes = 9,
                  .spanEnd = "ComboBox4",
                  .chartTitle = "I Numeri con Maggiore Ritardo di Accoppiamento",
                  .exportLabel = "Label31",
                  .exportTarget = " 9 Numeri con Maggior Ritardo",
                  .boxesSkipChosen = true,
                  .help = "Scrivi un numero nella casella bianca e premi \"Cerca\" o \"Invio\" sulla tastiera. Ti "
                          "verranno mostrati i numeri che hanno maggior ritardo di accoppiamento con il numero da te "
                          "inserito. Tramite la finestra \"Risultati Ricerca\" potrai vedere le statistiche "
                          "riguardanti tutti i numeri (che potrai anche stampare), mentre nei pulsanti verdi e nel "
                          "grafico ti verranno mostrati i 10 numeri con maggior ritardo di accoppiamento. Una volta "
                          "calcolati i numeri potrai esportarli ai sistemi o a Memorandum tramite gli appositi "
                          "pulsanti.",
                  .reportRanking = "I Numeri che Hanno Maggior Ritardo di Uscita con il Numero: "}) {
  ComboBox4 = fine;
  Label13 = valueLabel("Label13", this, kCompanionRed);
  combobox3 = new qv::ComboBox("combobox3", this, {}, "");
  combobox3->setMinimumWidth(110);
  ritardoattuale = valueLabel("ritardoattuale", this, kCompanionRed);
  Label8 = valueLabel("Label8", this, kCompanionRed);
  quantii = valueLabel("quantii", this, kCompanionRed);
  volte = valueLabel("volte", this, kCompanionRed);
  storiaArea->addLayout(
      sentence(this, {"Il numero", numerotuo, "si e' accoppiato l'ultima volta con il numero", numero}));
  storiaArea->addLayout(sentence(this, {"nell'estrazione numero", estraz, "e fino ad oggi  e' uscito altre", quante}));
  storiaArea->addLayout(sentence(this, {"volte senza accoppiarsi con il", tuo2}));
  storiaArea->addLayout(
      sentence(this, {"I due numeri si sono accoppiati insieme un totale di", Label13, "volte"}));
  storiaArea->addLayout(sentence(this, {"nelle seguenti estrazioni", combobox3}));
  storiaArea->addLayout(sentence(this, {"Il ritardo attuale della coppia è di ", ritardoattuale, "estrazioni"}));
  storiaArea->addLayout(
      sentence(this, {"I numeri ", Label8, "e", quantii, "non si accoppiano da", volte, "estrazioni"}));

  qv::bind(combobox3, this, &TForm40::combobox3Change);
}

// The boxes are ranked by the delays column alone.
qv::NumberColumn TForm40::ricerca(const qv::CompanionTable& table) { return table.delays; }

void TForm40::scriviStoria(const PairInputs& inputs, const qv::PairHistory& history) {
  pulisciRis();
  // Each result box whose text equals ComboBox1's is painted red, after pulisciRis has cleared
  // every box.
  for (qv::Label* box : ris)
    if (box->text() == ComboBox1->text()) paintBox(box, kCompanionRed);
  // The pair's current delay is the span's last draw minus the last joint outing: 4000 and 3950
  // give 50. The same value appears in two sentences.
  const QString delay = QString::number(inputs.span.span.last - history.lastJoint);
  quante->setText(QString::number(history.loneOutings));
  Label13->setText(QString::number(history.jointOutings.size()));
  // The list is cleared first so that draws from an earlier search do not stay in it. It is then
  // refilled in the history's order, and "Estrazioni" is written last as the combo's caption.
  combobox3->clear();
  for (int draw : history.jointOutings) combobox3->addItem(QString::number(draw));
  combobox3->write("Estrazioni");
  ritardoattuale->setText(delay);
  // Label8 and quantii copy whatever numerotuo and numero hold when this runs.
  Label8->setText(numerotuo->text());
  volte->setText(delay);
  quantii->setText(numero->text());
}

void TForm40::combobox3Change() { mostraEstrazione(combobox3->text()); }

// The printed lines repeat the second, third, fourth and sixth sentences, with a blank line after
// the third.
QStringList TForm40::corpoStampa() const {
  return {"nell'estrazione numero " + estraz->text() + ", e fino ad oggi  è uscito altre " + quante->text(),
          "volte senza accoppiarsi con il " + tuo2->text() + ".",
          "",
          "I due numeri si sono accoppiati insieme un totale di " + Label13->text() + " volte.",
          "Il ritardo attuale della coppia è di " + ritardoattuale->text() + " estrazioni."};
}
