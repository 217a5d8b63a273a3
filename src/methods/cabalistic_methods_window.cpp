#include "methods/cabalistic_methods_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/report.h"
#include "systems/build_your_own_window.h"
#include "systems/reduced_systems_window.h"

TForm39* Form39 = nullptr;

namespace {

// The title under which the window's numbers reach the system windows.
const char* kTitolo = "I 7 Metodi Cabalistici";
// "5 numeri in 4 terzine - garanzia Ambo con due estratti" (system 49, the button
// SpeedButton50 of "Sistemi Ridotti"), for five numbers.
constexpr int kSistemaCinque = 49;

bool noveNumeri(int m) { return qv::cabalisticMethods()[static_cast<size_t>(m)].cells.size() == 9; }

}  // namespace

TForm39::TForm39() : GridMethodWindow("Form39", "I Metodi Cabalistici di Quadrivento", qv::kCabalisticLabels, true) {
  BitBtn7 = aiuto("BitBtn7", this);
  SpeedButton4 = aiuto("SpeedButton4", this);
  SpeedButton5 = aiuto("SpeedButton5", this);
  SpeedButton2 = stampante("SpeedButton2", this, "Stampa i Numeri del Metodo");
  SpeedButton3 = stampante("SpeedButton3", this, "Stampa i Risultati");
  SpeedButton3->hide();

  titolo("I Metodi Cabalistici di Quadrivento", BitBtn7);
  metodi = pulsantiMetodi(qv::cabalisticMethods());
  ComboBox1 = rigaRuota(SpeedButton5);
  colonna->addWidget(rigaRisultati(SpeedButton2, SpeedButton4));
  colonna->addWidget(rigaTotali());
  auto* exports = new QHBoxLayout;
  BitBtn13 = new qv::Button("BitBtn13", this, "Esporta i Numeri a \"Crea il Tuo Sistema Ridotto\"");
  BitBtn14 = new qv::Button("BitBtn14", this, "Esporta i Numeri a \"Sistemi Ridotti\"");
  BitBtn15 = new qv::Button("BitBtn15", this, "Esporta i Numeri a \"MemoranduM\"");
  for (auto* button : {BitBtn13, BitBtn14, BitBtn15}) {
    button->setEnabled(false);
    exports->addWidget(button);
  }
  colonna->addLayout(exports);
  colonna->addWidget(pannelloAndamento("Controlla l'Andamento di Tutti i Metodi Cabalistici", "Andamento dei Metodi",
                                       righeMetodi(qv::cabalisticMethods()), "ComboBox2", "ComboBox3", SpeedButton3));
  colonna->addStretch();
  ComboBox2 = dalla;
  ComboBox3 = alla;

  for (int m = 0; m < 7; ++m) qv::bind(metodi[static_cast<size_t>(m)], this, &TForm39::metodoClick, m);
  qv::bind(BitBtn12, this, &TForm39::BitBtn12Click);
  qv::bind(SpeedButton2, this, &TForm39::SpeedButton2Click);
  qv::bind(SpeedButton3, this, &TForm39::SpeedButton3Click);
  qv::bind(BitBtn13, this, &TForm39::BitBtn13Click);
  qv::bind(BitBtn14, this, &TForm39::BitBtn14Click);
  qv::bind(BitBtn15, this, &TForm39::BitBtn15Click);
  qv::bind(BitBtn7, this, &TForm39::BitBtn7Click);
  qv::bind(SpeedButton4, this, &TForm39::SpeedButton4Click);
  qv::bind(SpeedButton5, this, &TForm39::SpeedButton5Click);
}

void TForm39::metodoClick(int m) {
  const qv::GridMethod& method = qv::cabalisticMethods()[static_cast<size_t>(m)];
  numericalcolati = 1;
  BitBtn13->setEnabled(noveNumeri(m));
  BitBtn14->setEnabled(true);
  BitBtn15->setEnabled(true);
  iniziaCalcolo();
  if (!noveNumeri(m))
    for (size_t i = 5; i < best.size(); ++i) best[i]->setText("0");
  Label3->setText(QString::fromUtf8(method.name.data(), static_cast<qsizetype>(method.name.size())));
  SpeedButton2->setToolTip("Stampa i Numeri del " + Label3->text());
  Label11->setText(QString("Calcolato alla estrazione numero %1").arg(estrazionecalcolata));
  const qv::GridWheelChoice wheel = qv::gridWheelChoice(ComboBox1->text().toStdString());
  std::vector<int> positions = method.cells;
  if (wheel.basePosition) positions.push_back(wheel.basePosition);
  const auto numbers = qv::cabalisticNumbers(m, celle(positions), wheel);
  scriviNumeri(std::vector<int>(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(method.cells.size())));
}

void TForm39::BitBtn12Click() {
  const qv::GridWheelChoice wheel = qv::gridWheelChoice(ComboBox1->text().toStdString());
  std::vector<qv::GridMethodFunction> methods;
  for (int m = 0; m < 7; ++m)
    methods.push_back([m, wheel](const qv::GridCells& cells) {
      const auto numbers = qv::cabalisticNumbers(m, cells, wheel);
      return std::vector<int>(numbers.begin(), numbers.end());
    });
  if (!andamento(false, methods, metodi.back())) return;
  SpeedButton3->show();
  Label14->setText("Andamento dei Metodi dall'Estrazione N. " + ComboBox2->text() + " all'Estrazione N. " +
                   ComboBox3->text());
  numericalcolati = 1;
}

void TForm39::SpeedButton2Click() {
  if (numericalcolati != 1) {
    qv::showMessage("Attenzione: Per stampare devi prima calcolare dei numeri tramite uno dei metodi a disposizione.");
    return;
  }
  qv::stampaanteprima(righeNumeri(true, ComboBox1->text(), {}));
}

void TForm39::SpeedButton3Click() { qv::stampaanteprima(righeAndamento()); }

void TForm39::BitBtn13Click() {
  EsportazioneSistema esportazione;
  for (const qv::Label* label : best) {
    const std::optional<int> n = qv::tryStrToInt(label->text().toStdString());
    esportazione.numeri << (n && *n >= 1 && *n <= 90 ? QString::number(*n) : QString());
  }
  esportazione.titolo = kTitolo;
  esportazione.didascalia = QString("Numeri Importati da '") + kTitolo + "'";
  esportazione.estrazione = panel->tot->text();
  esportazione.ruota = "Su Tutte le Ruote";
  sistem->esportainsistema(esportazione);
}

void TForm39::BitBtn14Click() {
  const QStringList numbers = numeriValidi();
  const bool nine = BitBtn13->isEnabled();
  if (!nine && numbers.size() < 5) {
    qv::showMessage("Attenzione: non puoi esportare meno di 5 numeri");
    return;
  }
  // Nine numbers go as "Crea il Tuo Sistema Ridotto" relays them (the archive's last
  // draw, the system for their count); five fill the five-number system directly.
  Form31->esportainridotti({.numeri = numbers,
                            .titolo = kTitolo,
                            .estrazione = nine ? QString::number(archiveState.ultimaestrazione)
                                               : qv::mainViewer().estrazioneMostrata().tot,
                            .ruota = "Su Tutte le Ruote",
                            .massimo = kMassimoStaffetta,
                            .sistema = nine ? 0 : kSistemaCinque});
}

void TForm39::BitBtn15Click() { esportaMemo("I Metodi Cabalistici: "); }

void TForm39::BitBtn7Click() { qv::showMessage(aiutoMetodi("Una volta calcolati i numeri potrai esportarli nei sistemi o in Memorandum.")); }
void TForm39::SpeedButton4Click() { qv::showMessage(kAiutoSegreti); }
void TForm39::SpeedButton5Click() { qv::showMessage(kAiutoRuota); }
