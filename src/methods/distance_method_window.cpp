#include "methods/distance_method_window.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedBarSeries>
#include <QValueAxis>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "shared/look.h"
#include "shared/result_controls.h"
#include "statistics/statistics_state.h"

TForm33* Form33 = nullptr;

namespace {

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

  auto* chart = new QChart;
  chart->setTitle("Grafico Distanze");
  Series1 = new QStackedBarSeries(chart);
  Series1->setName("Distanze");
  Series1->setLabelsVisible(true);
  chart->addSeries(Series1);
  chart->legend()->hide();
  Chart1 = new QChartView(chart, this);
  Chart1->setObjectName("Chart1");
  Chart1->setMinimumHeight(200);
  destra->addWidget(Chart1, 1);

  qv::bind(button1, this, &TForm33::button1Click);
  qv::bind(ComboBox1, this, &TForm33::ComboBox1Change);
  qv::bind(BitBtn7, this, &TForm33::BitBtn7Click);
}

QString TForm33::provenienza() const { return "Metodo delle Distanze calcolato " + ComboBox5->text(); }

void TForm33::button1Click() {
  // Everything is read and checked before anything changes.
  const auto wheel = qv::readMethodWheel(ComboBox5->text().toStdString());
  if (!wheel.ok()) return qv::showMessage(q(wheel.refusal));
  const auto span = qv::readMethodSpan(ComboBox2->text().toStdString(), ComboBox3->text().toStdString(),
                                       archiveState.ultimaestrazione, qv::PastLastDraw::AsTyped);
  if (!span.ok()) return qv::showMessage(q(span.refusal));
  const int first = qv::toInt(panel->caselle[5 * (wheel.value - 1)]->text());
  if (first < 1 || first > 90)
    return qv::showMessage("Attenzione: la ruota scelta non è stata estratta nell'estrazione visualizzata");

  azzeraSegni();
  distanza->setText("xx");
  quante->setText("xx");
  const qv::DistanceResult r =
      qv::distanceMethod(archiveState.archivio, wheel.value, span.value.first, span.value.last, first);
  ComboBox1->clear();
  conteggi_ = {};
  QStringList items;
  for (const qv::DistanceRank& rank : r.ranking) {
    conteggi_[rank.distance + 90] = rank.count;
    items << QString::number(rank.distance);
  }
  ComboBox1->addItems(items);

  // The ten most frequent: red, blue and green sets stacked so that each bar has one colour.
  Series1->clear();
  barre_.clear();
  QStringList categories;
  std::array<QBarSet*, 3> sets = {new QBarSet("1-4"), new QBarSet("5-7"), new QBarSet("8-10")};
  sets[0]->setColor(Qt::red);
  sets[1]->setColor(Qt::blue);
  sets[2]->setColor(Qt::green);
  for (int i = 0; i < 10; ++i) {
    const int set = i < 4 ? 0 : i < 7 ? 1 : 2;
    for (int s = 0; s < 3; ++s) *sets[s] << (s == set ? r.ranking[i].count : 0);
    categories << QString::number(r.ranking[i].distance);
    barre_.push_back({categories.back(), r.ranking[i].count});
  }
  for (QBarSet* set : sets) Series1->append(set);
  QChart* chart = Chart1->chart();
  for (QAbstractAxis* axis : chart->axes()) {
    chart->removeAxis(axis);
    delete axis;
  }
  auto* axisX = new QBarCategoryAxis(chart);
  axisX->append(categories);
  chart->addAxis(axisX, Qt::AlignBottom);
  Series1->attachAxis(axisX);
  auto* axisY = new QValueAxis(chart);
  axisY->setRange(0, std::max(1, r.ranking[0].count));
  chart->addAxis(axisY, Qt::AlignLeft);
  Series1->attachAxis(axisY);

  ComboBox2->write(q(span.value.firstText));
  ComboBox3->write(q(span.value.lastText));
  statisticsState.dallaestrazione.main = span.value.first;
  statisticsState.allaestrazione.main = span.value.last;
  ComboBox1->setEnabled(true);
  ComboBox1->write("seleziona numero");
  panel->cerca->write(ComboBox3->text());
  scriviPrevisione(r.forecast);
}

void TForm33::ComboBox1Change() {
  distanza->setText(ComboBox1->text());
  const int d = qv::toInt(ComboBox1->text());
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
