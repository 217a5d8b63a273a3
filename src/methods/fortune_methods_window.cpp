#include "methods/fortune_methods_window.h"

#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "shared/report.h"

TForm41* Form41 = nullptr;

TForm41::TForm41() : GridMethodWindow("Form41", "I Metodi della Fortuna di Quadrivento", qv::kFortuneLabels, false) {
  BitBtn7 = aiuto("BitBtn7", this);
  SpeedButton4 = aiuto("SpeedButton4", this);
  SpeedButton5 = aiuto("SpeedButton5", this);
  SpeedButton2 = stampante("SpeedButton2", this, "Stampa i Numeri del Metodo");
  SpeedButton3 = stampante("SpeedButton3", this, "Stampa i Risultati");
  SpeedButton3->hide();

  titolo("I Metodi della Fortuna di Quadrivento", BitBtn7);
  metodi = pulsantiMetodi(qv::fortuneMethods());
  ComboBox1 = rigaRuota(SpeedButton5);
  colonna->addWidget(rigaRisultati(SpeedButton2, SpeedButton4));
  colonna->addWidget(rigaTotali());
  BitBtn15 = new qv::Button("BitBtn15", this, "Esporta i Numeri a \"MemoranduM\"");
  BitBtn15->setEnabled(false);
  colonna->addWidget(BitBtn15, 0, Qt::AlignLeft);
  colonna->addWidget(pannelloAndamento("Controlla l'Andamento di Tutti i Metodi della Fortuna", "Andamento dei Metodi",
                                       righeMetodi(qv::fortuneMethods()), "ComboBox2", "ComboBox3", SpeedButton3));
  colonna->addStretch();
  ComboBox2 = dalla;
  ComboBox3 = alla;

  for (int m = 0; m < 7; ++m) qv::bind(metodi[static_cast<size_t>(m)], this, &TForm41::metodoClick, m);
  qv::bind(BitBtn12, this, &TForm41::BitBtn12Click);
  qv::bind(SpeedButton2, this, &TForm41::SpeedButton2Click);
  qv::bind(SpeedButton3, this, &TForm41::SpeedButton3Click);
  qv::bind(BitBtn15, this, &TForm41::BitBtn15Click);
  qv::bind(BitBtn7, this, &TForm41::BitBtn7Click);
  qv::bind(SpeedButton4, this, &TForm41::SpeedButton4Click);
  qv::bind(SpeedButton5, this, &TForm41::SpeedButton5Click);
}

void TForm41::metodoClick(int m) {
  const qv::GridMethod& method = qv::fortuneMethods()[static_cast<size_t>(m)];
  numericalcolati = 1;
  estrazionecalcolata = qv::toInt(panel->tot->text());
  BitBtn15->setEnabled(true);
  iniziaCalcolo();
  Label3->setText(QString::fromUtf8(method.name.data(), static_cast<qsizetype>(method.name.size())));
  SpeedButton2->setToolTip("Stampa i Numeri del " + Label3->text());
  Label11->setText(QString("Calcolato alla estrazione numero %1").arg(estrazionecalcolata));
  const qv::GridWheelChoice wheel = qv::gridWheelChoice(ComboBox1->text().toStdString());
  std::vector<int> positions = method.cells;
  if (wheel.basePosition && !wheel.allWheels) positions.push_back(wheel.basePosition);
  const auto numbers = qv::fortuneNumbers(m, celle(positions), wheel);
  scriviNumeri(std::vector<int>(numbers.begin(), numbers.end()));
}

void TForm41::BitBtn12Click() {
  const qv::GridWheelChoice wheel = qv::gridWheelChoice(ComboBox1->text().toStdString());
  std::vector<qv::GridMethodFunction> methods;
  for (int m = 0; m < 7; ++m)
    methods.push_back([m, wheel](const qv::GridCells& cells) {
      const auto numbers = qv::fortuneNumbers(m, cells, wheel);
      return std::vector<int>(numbers.begin(), numbers.end());
    });
  if (!andamento(false, methods, metodi.back())) return;
  SpeedButton3->show();
  Label14->setText("Andamento dei Metodi dall'Estrazione N. " + ComboBox2->text() + " all'Estrazione N. " +
                   ComboBox3->text());
  numericalcolati = 1;
}

void TForm41::SpeedButton2Click() {
  if (numericalcolati != 1) {
    qv::showMessage("Attenzione: Per stampare devi prima calcolare dei numeri tramite uno dei metodi a disposizione.");
    return;
  }
  qv::stampaanteprima(righeNumeri(true, ComboBox1->text(), {}));
}

void TForm41::SpeedButton3Click() { qv::stampaanteprima(righeAndamento()); }

void TForm41::BitBtn15Click() { esportaMemo("I Metodi della Fortuna: "); }

void TForm41::BitBtn7Click() { qv::showMessage(aiutoMetodi("Una volta calcolati i numeri potrai anche esportarli in Memorandum.")); }
void TForm41::SpeedButton4Click() { qv::showMessage(kAiutoSegreti); }
void TForm41::SpeedButton5Click() { qv::showMessage(kAiutoRuota); }
