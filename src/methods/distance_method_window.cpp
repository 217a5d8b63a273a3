/*
 * Builds the distance-method window on the shared companion-method window and runs its search.
 * button1Click reads the wheel and span, checks that the shown draw has an extract on that wheel,
 * and then calls qv::distanceMethod. The ranking it returns fills the distance list and conteggi_,
 * its first ten ranks go to the chart, and the forecast goes to scriviPrevisione. ComboBox1Change
 * looks up the picked distance in conteggi_, so its counts are those of the last search. barre
 * hands the charted bars to other code.
 */
#include "methods/distance_method_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedBarSeries>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "statistics/statistics_state.h"

TForm33* Form33 = nullptr;

namespace {

// The base window builds its shared buttons and prints from these object names and titles; the
// report print is refused with reportRefusal until a search has given numbers.
qv::CompanionMethodDesign design() {
  return {.formName = "Form33",
          .caption = "Metodo delle Distanze",
          .refresh = "SpeedButton3",
          .logo = "Image6",
          .reportButton = "SpeedButton1",
          .systemButton = "SpeedButton2",
          .exportButton = "BitBtn6",
          .reportTitle = QString(25, ' ') + "I Numeri del metodo delle distanze ~ Quadrivento ~ by ",
          .systemTitle = "Il Sistema con i 6 Numeri del Metodo delle Distanze ~ Quadrivento ~ by ",
          .reportRefusal = "Attenzione: per poter stampare devi prima cercare dei numeri tramite l'apposito "
                           "pulsante 'Cerca'",
          .busyFlag = false};
}

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The print and export buttons come from the base window; the three assignments give them their
// old names, so SpeedButton1Click and the other handlers reach the same buttons.
TForm33::TForm33() : qv::CompanionMethodWindow(design()) {
  SpeedButton1 = stampaNumeri;
  SpeedButton2 = stampaSistema;
  BitBtn6 = esporta;
  auto* wheelRow = new QHBoxLayout;
  wheelRow->addWidget(new QLabel("Il calcolo verra effettuato su", this));
  wheelRow->addWidget(ComboBox5);
  wheelRow->addStretch();
  BitBtn7 = qv::helpButton("BitBtn7", this, qv::HelpLook::Plain);
  wheelRow->addWidget(BitBtn7);
  sinistra->addLayout(wheelRow);
  sinistra->addWidget(spanWidget());
  sinistra->addWidget(button1);
  sinistra->addWidget(
      risultatiWidget("In base al calcolo delle distanze i numeri piu' probabili sono:"));

  auto* listRow = new QGridLayout;
  listRow->addWidget(new QLabel("Clicca nella freccetta per vedere i risultati della ricerca, ti verranno ", this), 0, 0);
  listRow->addWidget(new QLabel("mostrate tutte le distanze, da quella che esce piu' di frequente, fino", this), 1, 0);
  listRow->addWidget(new QLabel("a quelle che non escono mai", this), 2, 0);
  listRow->addWidget(new QLabel("Risultati ricerca --->", this), 3, 0);
  // The list stays disabled until button1Click has filled it and conteggi_, because before any
  // search every count would read 0.
  ComboBox1 = new qv::ComboBox("ComboBox1", this, {}, "");
  ComboBox1->setEnabled(false);
  ComboBox1->setMinimumWidth(130);
  listRow->addWidget(ComboBox1, 3, 1);
  sinistra->addLayout(listRow);
  auto* sentence = new QHBoxLayout;
  distanza = new qv::Label("distanza", this, "xx");
  quante = new qv::Label("quante", this, "xx");
  for (auto* label : {distanza, quante}) label->setStyleSheet("font-weight:bold; color:#b00000;");
  sentence->addWidget(new QLabel("La distanza", this));
  sentence->addWidget(distanza);
  sentence->addWidget(new QLabel("ha avuto una frequenza di", this));
  sentence->addWidget(quante);
  sentence->addStretch();
  sinistra->addLayout(sentence);

  Chart1 = new RankChart("Chart1", this, "Grafico Distanze");
  Series1 = Chart1->series();
  Series1->setObjectName("Series1");
  Series1->setName("Distanze");
  // Under both columns, as wide as the window: ten bars with their values and distances.
  static_cast<QBoxLayout*>(layout())->addWidget(Chart1, 1);

  // Handlers are wired only after every control they touch exists.
  qv::bind(button1, this, &TForm33::button1Click);
  qv::bind(ComboBox1, this, &TForm33::ComboBox1Change);
  qv::bind(BitBtn7, this, &TForm33::BitBtn7Click);
}

// The export's source text carries the wheel as typed in ComboBox5.
QString TForm33::provenienza() const { return "Metodo delle Distanze calcolato " + ComboBox5->text(); }

void TForm33::button1Click() {
  // Everything is read and checked before anything changes.
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto span = qv::readMethodSpan(ComboBox2->text().toStdString(), ComboBox3->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  // The panel holds five boxes a wheel, so the wheel's first extract is box 5 × (wheel − 1): wheel
  // 1 reads box 0 and wheel 3 reads box 10. A value outside 1..90 means the shown draw has no
  // extract there, and the search stops before clearing anything.
  const int first = qv::toInt(panel->caselle[5 * (wheel.value - 1)]->text());
  if (first < 1 || first > 90)
    return qv::showMessage("Attenzione: la ruota scelta non è stata estratta nell'estrazione visualizzata");

  // Old marks and the old sentence go before the new results, so nothing from the previous search
  // is left showing.
  azzeraSegni();
  distanza->setText("xx");
  quante->setText("xx");
  const qv::DistanceResult r =
      qv::distanceMethod(archiveState.archivio, wheel.value, span.value.first, span.value.last, first);
  ComboBox1->clear();
  // The counts are reset so that a distance missing from this ranking reads 0. Each distance d is
  // stored at d + 90: −90 goes to 0, 0 to 90 and 90 to 180.
  conteggi_ = {};
  QStringList items;
  for (const qv::DistanceRank& rank : r.ranking) {
    conteggi_[rank.distance + 90] = rank.count;
    items << QString::number(rank.distance);
  }
  ComboBox1->addItems(items);

  // The ten most frequent: ranks 1 to 4 red, 5 to 7 blue, 8 to 10 green.
  std::vector<RankChart::Bar> bars;
  // Only the first ten ranks are read, so the ranking must hold at least ten distances.
  for (int i = 0; i < 10; ++i)
    bars.push_back({r.ranking[i].count, QString::number(r.ranking[i].distance),
                    i < 4 ? kCompanionRed : i < 7 ? kCompanionBlue : kCompanionGreen});
  Chart1->setBars(bars);

  // The span boxes get back the texts the span reader settled on. The statistics state and the
  // panel's search box follow the same span, so they agree with the chart.
  ComboBox2->write(q(span.value.firstText));
  ComboBox3->write(q(span.value.lastText));
  statisticsState.dallaestrazione.main = span.value.first;
  statisticsState.allaestrazione.main = span.value.last;
  ComboBox1->setEnabled(true);
  ComboBox1->write("seleziona numero");
  panel->cerca->write(ComboBox3->text());
  scriviPrevisione(r.forecast);
}

// The pairs are copied from the chart's bars in the order setBars received them, which is rank
// order.
std::vector<std::pair<QString, int>> TForm33::barre() const {
  std::vector<std::pair<QString, int>> barre;
  for (const RankChart::Bar& bar : Chart1->bars()) barre.push_back({bar.label, bar.value});
  return barre;
}

void TForm33::ComboBox1Change() {
  distanza->setText(ComboBox1->text());
  const int d = qv::toInt(ComboBox1->text());
  // A pick is valid only in −90..90; for example "−12" reads conteggi_[78]. Any value outside that
  // range shows 0 and reads nothing.
  quante->setText(QString::number(d >= -90 && d <= 90 ? conteggi_[d + 90] : 0));
}

void TForm33::BitBtn7Click() {
  qv::showMessage(
      "Questo metodo si basa sul calcolo delle distanze dei primi numeri estratti sulla ruota selezionata. In pratica "
      "calcola la differenza che c'è tra il primo numero di ogni estrazione e i numeri della ruota presa in esame "
      "sortiti nell'estrazione  successiva. Vengono calcolate le frequenze delle suddette distanze e segnalate le "
      "distanze più frequenti. In fine vengono sommate le 3 distanze più frequenti al primo numero dell'ultima "
      "estrazione. I tre numeri ottenuti vengono poi associati ai più ritardatari. Scorrendo con le estrazioni "
      "successive vengono poi visualizzati in rosso i numeri sortiti. (Cosa questa utile se si vogliono fare delle "
      "prove su estrazioni precedenti).");
}
