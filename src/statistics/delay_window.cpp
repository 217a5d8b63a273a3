/*
 * Fills the 90-number delay window built on NinetyWindow, keeping one delay table for the main
 * wheel and one for the national wheel in tabelle_, indexed by the national flag. mostraRitardi
 * and the sort buttons take the same path: store or re-rank the mode's table, copy its order,
 * delays and longest delays into statisticsState for that mode, write the rows, then press the
 * hidden BitBtn4 to mark the rows past their record. Each sort leaves a word in statisticsState,
 * which riapplicaOrdinamento matches to press the same button again.
 */
#include "statistics/delay_window.h"

#include "archive/archive_state.h"
#include "shared/look.h"
#include "shared/main_choices.h"
#include "shared/state.h"
#include "statistics/bar_chart_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/statistics_state.h"

TForm2* Form2 = nullptr;

namespace {

const QColor kMarkRed(0xFF, 0x00, 0x00);
const QColor kMarkYellow(0xFF, 0xFF, 0x00);

}  // namespace

TForm2::TForm2()
    : NinetyWindow({.formName = "Form2",
                    .caption = "I ritardi dei 90 numeri",
                    .numberTitle = "Num.",
                    .valueTitle = "Ritardo",
                    .secondTitle = "MaxRS",
                    .valueColour = QColor(0xFF, 0x00, 0x00),
                    .secondColour = qv::look::kTeal,
                    .searchCaption = "Cerca i  Ritardi su altre Ruote:",
                    .chartButton = "BitBtn9",
                    .memorandumButton = "BitBtn7",
                    .systemTitle = "I Ritardi dei 90 Numeri",
                    .mainCompute = qv::MainCalc::Ritardi,
                    .nationalCompute = &TForm72::BitBtn5,
                    .blockButtons = {{"BitBtn1", "Ordina x numeri"},
                                     {"BitBtn2", "Ordina x ritardi"},
                                     {"BitBtn3", "Ordina x Max Rit Stor"},
                                     {"BitBtn5", "Ordina x Probabilita'"}}}) {
  // blockButtons keeps the order of the constructor's list.
  BitBtn1 = blockButtons()[0];
  BitBtn2 = blockButtons()[1];
  BitBtn3 = blockButtons()[2];
  BitBtn5 = blockButtons()[3];
  // Kept hidden and pressed from code after each fill or sort.
  BitBtn4 = addHiddenButton("BitBtn4", "Segnala Piu' Probabili");
  BitBtn4->setToolTip(
      "Ti segnala quei numeri che hanno il ritardo attuale maggiore del massimo ritardo storico (se ce ne sono)");
  BitBtn9 = chartButton();
  BitBtn7 = memorandumButton();

  qv::bind(BitBtn1, this, &TForm2::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm2::BitBtn2Click);
  qv::bind(BitBtn3, this, &TForm2::BitBtn3Click);
  qv::bind(BitBtn5, this, &TForm2::BitBtn5Click);
  qv::bind(BitBtn4, this, &TForm2::BitBtn4Click);
  qv::bind(BitBtn9, this, &TForm2::BitBtn9Click);
  qv::bind(ComboBox1, this, &TForm2::ComboBox1Change);
  qv::bind(BitBtn7, this, &TForm2::BitBtn7Click);
}

void TForm2::BitBtn7Click() { esportaNelMemorandum("I Ritardi dei 90 Numeri "); }

// Copies the three arrays into the shared slots of that mode; it follows every change to the table
// so other readers see the rows in the same order.
void TForm2::pubblica(bool national) {
  const qv::DelayTable& t = tabelle_[national];
  statisticsState.ordine[national] = t.ordine;
  statisticsState.ritardi[national] = t.ritardi;
  statisticsState.ritardimassimi[national] = t.ritardimassimi;
}

void TForm2::scriviRighe(bool national) {
  const qv::DelayTable& t = tabelle_[national];
  scrivi(valori, t.ritardi);
  scriviNumeri(t.ordine);
  scrivi(secondi, t.ritardimassimi);
}

void TForm2::mostraRitardi(const qv::DelayTable& table, qv::Span span, const QString& wheel,
                           const QString& spanEnd, bool national) {
  scriviRuota(wheel, national);
  // Stored and published before the rows are written, since scriviRighe reads the stored table.
  tabelle_[national] = table;
  pubblica(national);
  statisticsState.dallaestrazione[national] = span.first;
  statisticsState.allaestrazione[national] = span.last;
  scriviRighe(national);
  setWindowTitle("I 90 numeri " + wheel + " ordinati per Ritardo");
  // With nonmostrare at 1 the window stays hidden but its rows are still filled and marked.
  if (sharedFlags.nonmostrare != 1) showWindow();
  // The marking reads the labels' texts, so it must come after the rows are written.
  BitBtn4->press();
  scriviEstrazione(spanEnd);
}

void TForm2::ritardiNazionali(int first, int last, const QString& spanEnd) {
  const qv::Span span{first, last};
  mostraRitardi(qv::computeNationalDelays(archiveState.archivio, span), span, "sulla Ruota Nazionale", spanEnd, true);
}

void TForm2::cambiacombo() { cambiaRuota(); }

void TForm2::ComboBox1Change() { cambiacombo(); }

// Restores the window's palette and clears bold, so marks left by a previous order don't stay on
// rows whose numbers moved.
void TForm2::pulisci() {
  const QPalette plain = palette();
  QFont font = numeri[0]->font();
  font.setBold(false);
  for (int k = 0; k < qv::kNumbers; ++k) {
    numeri[k]->setPalette(plain);
    numeri[k]->setFont(font);
    valori[k]->setPalette(plain);
    secondi[k]->setPalette(plain);
  }
}

// A marked number is drawn as on a themed desktop: the label is transparent, so its red
// background is not painted and the mark is its bold maroon text on the block.
void TForm2::BitBtn4Click() {
  pulisci();
  QFont bold = numeri[0]->font();
  bold.setBold(true);
  for (int k = 0; k < qv::kNumbers; ++k) {
    // The delay and longest delay are read back from the rows' label texts, so the marks follow
    // whatever order is shown.
    if (!qv::pastRecord(qv::toInt(valori[k]->text()), qv::toInt(secondi[k]->text()))) continue;
    qv::look::setColour(numeri[k], QPalette::Window, kMarkRed);
    qv::look::setColour(numeri[k], QPalette::WindowText, qv::look::kMaroon);
    numeri[k]->setFont(bold);
    qv::look::setColour(valori[k], QPalette::Base, kMarkYellow);
    qv::look::setColour(secondi[k], QPalette::Base, kMarkRed);
  }
}

// The steps run in order: clear the marks, rank the table in place, publish it, rewrite the rows
// and mark them again.
void TForm2::ordina(qv::DelaySort sort, const QString& suffix, const char* word) {
  pulisci();
  qv::rankDelays(tabella(), sort);
  pubblica(nazionale());
  scriviRighe(nazionale());
  BitBtn4->press();
  setWindowTitle("I 90 numeri " + ruota() + suffix);
  statisticsState.ordinamentoritardi = word;
}

void TForm2::BitBtn1Click() { ordina(qv::DelaySort::Number, " ordinati per Numero", "numero"); }
void TForm2::BitBtn2Click() { ordina(qv::DelaySort::Delay, " ordinati per Ritardo", "ritardo"); }
void TForm2::BitBtn3Click() {
  ordina(qv::DelaySort::LongestDelay, " ordinati per Massimo Ritardo Storico", "ritardostorico");
}
void TForm2::BitBtn5Click() {
  ordina(qv::DelaySort::Probability, " ordinati per Probabilità di Sortita", "probabilita");
}

void TForm2::riapplicaOrdinamento() {
  const std::pair<const char*, qv::Button*> sorts[] = {
      {"numero", BitBtn1}, {"ritardo", BitBtn2}, {"ritardostorico", BitBtn3}, {"probabilita", BitBtn5}};
  // When the stored word matches none of the four, no button is pressed and the rows keep their
  // order.
  for (const auto& [word, button] : sorts)
    if (statisticsState.ordinamentoritardi == word) button->press();
}

void TForm2::BitBtn9Click() {
  qv::DelayTable& t = tabella();
  statisticsState.modografico = "rit";
  // modografico is set and the table is ranked by longest delay and published before the chart
  // opens; its first longest delay goes to Form50 with the chart's captions.
  qv::rankDelays(t, qv::DelaySort::LongestDelay);
  pubblica(nazionale());
  Form50->apri(*this, t.ritardimassimi[0], 0, "Ritardo dei 90 Numeri", "= Ritardo");
}
