/*
 * Builds the 90-number frequency window on the shared NinetyWindow: a number column, an outings
 * column and a frequency column. The hidden Button1 fills the frequency column from the outings
 * and the kept span. One computation is kept for the main wheel and one for the national wheel,
 * and the current mode picks which. Each showing or re-sort copies the kept table into the shared
 * statistics state, rewrites the rows and presses Button1 so the frequencies follow the new order.
 * The chosen sort is remembered as text and replayed by riapplicaOrdinamento.
 */
#include "statistics/frequency_window.h"

#include <QLocale>

#include "archive/archive_state.h"
#include "shared/look.h"
#include "shared/main_choices.h"
#include "shared/state.h"
#include "statistics/bar_chart_window.h"
#include "statistics/national_wheel_window.h"
#include "statistics/statistics_state.h"

TForm3* Form3 = nullptr;

namespace {

// A frequency as the window writes it: the general form of at most 15 significant digits
// with the user's decimal separator ("0" for a number that never came out).
QString frequencyText(qv::Span span, int outings) {
  // A default QLocale supplies the user's decimal separator; group separators are dropped so that
  // long values stay digits only.
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  // The 'g' format with precision 15 gives at most 15 significant digits and drops trailing zeros.
  return locale.toString(qv::frequency(span, outings), 'g', 15);
}

// The longest frequency: below 1 (more outings than draws, on all wheels), 15 significant
// digits after "0" and the separator.
QString longestFrequency() { return frequencyText({1, 8}, 9); }

}  // namespace

TForm3::TForm3()
    : NinetyWindow({.formName = "Form3",
                    .caption = "La frequenza dei 90 numeri",
                    .numberTitle = "Numero",
                    .valueTitle = "Sortite",
                    .secondTitle = "Frequenza",
                    .valueColour = qv::look::kTeal,
                    .secondColour = QColor(0xFF, 0x00, 0x00),
                    .longestSecond = longestFrequency(),
                    .secondFont = condensedFont(11, true),
                    .searchCaption = "Cerca le Frequenze su altre Ruote:",
                    .chartButton = "BitBtn4",
                    .memorandumButton = "BitBtn3",
                    .systemTitle = "Le Frequenze dei 90 Numeri",
                    .mainCompute = qv::MainCalc::Frequenze,
                    .nationalCompute = &TForm72::BitBtn8,
                    .blockButtons = {{"BitBtn1", "Ordina x numeri"}, {"BitBtn2", "Ordina x Sortite"}}}) {
  // The block buttons come back in the order given: BitBtn1, then BitBtn2.
  BitBtn1 = blockButtons()[0];
  BitBtn2 = blockButtons()[1];
  // Pressed after each rewrite of the rows, so the frequency column is rebuilt from the new order.
  Button1 = addHiddenButton("Button1", "Button1");
  BitBtn4 = chartButton();
  BitBtn3 = memorandumButton();
  // The frequencies, of many lengths, from the left: their first digits in one line.
  for (auto* box : secondi) box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

  qv::bind(BitBtn1, this, &TForm3::BitBtn1Click);
  qv::bind(BitBtn2, this, &TForm3::BitBtn2Click);
  qv::bind(Button1, this, &TForm3::Button1Click);
  qv::bind(BitBtn4, this, &TForm3::BitBtn4Click);
  qv::bind(BitBtn3, this, &TForm3::BitBtn3Click);
  qv::bind(ComboBox1, this, &TForm3::ComboBox1Change);
}

void TForm3::BitBtn3Click() { esportaNelMemorandum("Le Frequenze dei 90 Numeri "); }

void TForm3::pubblica(bool national) {
  // The same flag picks the kept computation and the shared ordine and sortite slots, so each mode
  // publishes only into its own.
  const Calcolo& c = calcoli_[national];
  statisticsState.ordine[national] = c.table.ordine;
  statisticsState.sortite[national] = c.table.sortite;
}

void TForm3::scriviRighe(bool national) {
  // Outings go to the value column and the ranking to the number column; the frequency column is
  // left for Button1.
  scrivi(valori, calcoli_[national].table.sortite);
  scriviNumeri(calcoli_[national].table.ordine);
}

void TForm3::mostraSortite(const qv::OutingsTable& table, qv::Span span, const QString& wheel,
                           const QString& spanEnd, bool national) {
  scriviRuota(wheel, national);
  // The table and span are kept before the rows are written and before Button1 reads the kept
  // span.
  calcoli_[national] = {table, span};
  pubblica(national);
  statisticsState.dallaestrazione[national] = span.first;
  statisticsState.allaestrazione[national] = span.last;
  scriviRighe(national);
  setWindowTitle("Le Frequenze dei 90 numeri " + wheel);
  Button1->press();
  scriviEstrazione(spanEnd);
  // The window is skipped only when nonmostrare is exactly 1.
  if (sharedFlags.nonmostrare != 1) showWindow();
}

void TForm3::sortiteNazionali(int first, int last, const QString& spanEnd) {
  const qv::Span span{first, last};
  // A fresh national computation over the given draws, always shown in national mode.
  mostraSortite(qv::computeNationalOutings(archiveState.archivio, span), span, "sulla Ruota Nazionale", spanEnd, true);
}

void TForm3::cambiacombo() { cambiaRuota(); }

void TForm3::ComboBox1Change() { cambiacombo(); }

// The frequency of each row.
void TForm3::Button1Click() {
  // Each row's frequency comes from the outings as written in its value cell, so it follows
  // whatever order the rows are in.
  const qv::Span span = calcolo().span;
  for (int k = 0; k < qv::kNumbers; ++k) secondi[k]->setText(frequencyText(span, qv::toInt(valori[k]->text())));
}

void TForm3::BitBtn1Click() {
  // Re-ranks the kept table in place, then republishes and rewrites, so the shared state and the
  // rows agree before the frequencies are refilled.
  qv::rankOutings(calcolo().table, qv::OutingsSort::Number);
  pubblica(nazionale());
  scriviRighe(nazionale());
  Button1->press();
  // riapplicaOrdinamento later replays this choice by pressing the same button.
  statisticsState.ordinamentofrequenze = "numero";
}

void TForm3::BitBtn2Click() {
  calcolaProprietario();
  statisticsState.ordinamentofrequenze = "sortite";
}

void TForm3::riapplicaOrdinamento() {
  // Any other remembered text leaves the rows as they are.
  if (statisticsState.ordinamentofrequenze == "numero") BitBtn1->press();
  else if (statisticsState.ordinamentofrequenze == "sortite") BitBtn2->press();
}

void TForm3::BitBtn4Click() {
  qv::OutingsTable& t = calcolo().table;
  statisticsState.modografico = "fre";
  // After this ranking, sortite[0] and sortite[kNumbers - 1] minus 1 go to the chart as its two
  // bounds; the kept table stays in outings order and is republished, but the rows are not
  // rewritten.
  qv::rankOutings(t, qv::OutingsSort::Outings);
  pubblica(nazionale());
  Form50->apri(*this, t.sortite[0], t.sortite[qv::kNumbers - 1] - 1, "Frequenza dei 90 Numeri", "= Sortite");
}
