/*
 * Gives the seven cabalistic methods their window on top of SevenMethodsWindow and adds two
 * exports to the system windows. The numbers come from qv::cabalisticNumbers. pulsantiMetodo
 * enables the buttons for the chosen method, and the enabled state of BitBtn13 later decides which
 * route BitBtn14 takes. Both exports read the texts of the `best` labels rather than a stored
 * result, so they send whatever those labels show.
 */
#include "methods/cabalistic_methods_window.h"

#include <QHBoxLayout>

#include "archive/archive_state.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "shared/receivers.h"

TForm39* Form39 = nullptr;

namespace {

// The title under which the window's numbers reach the system windows.
const char* kTitolo = "I 7 Metodi Cabalistici";
// "5 numeri in 4 terzine - garanzia Ambo con due estratti" (system 49, the button
// SpeedButton50 of "Sistemi Ridotti"), for five numbers.
constexpr int kSistemaCinque = 49;

// A method whose cell list has nine entries yields nine numbers; any other count is treated as the
// five-number case.
bool noveNumeri(int m) { return qv::cabalisticMethods()[static_cast<size_t>(m)].cells.size() == 9; }

}  // namespace

TForm39::TForm39()
    : SevenMethodsWindow("Form39", qv::kCabalisticLabels, true, qv::cabalisticMethods(),
                         {.caption = "I Metodi Cabalistici di Quadrivento",
                          .andamento = "Controlla l'Andamento di Tutti i Metodi Cabalistici",
                          .prefissoMemo = "I Metodi Cabalistici: ",
                          .aiutoFinale = "Una volta calcolati i numeri potrai esportarli nei sistemi o in Memorandum."}) {
  BitBtn13 = new qv::Button("BitBtn13", this, "Esporta i Numeri a \"Crea il Tuo Sistema Ridotto\"");
  BitBtn14 = new qv::Button("BitBtn14", this, "Esporta i Numeri a \"Sistemi Ridotti\"");
  // Each button is inserted at index 0 in turn, so BitBtn13 ends up first and BitBtn14 second,
  // ahead of the export widgets already in the row.
  for (auto* button : {BitBtn14, BitBtn13}) {
    button->setEnabled(false);
    esportazioni->insertWidget(0, button);
  }
  qv::bind(BitBtn13, this, &TForm39::BitBtn13Click);
  qv::bind(BitBtn14, this, &TForm39::BitBtn14Click);
}

// Copies whatever container qv::cabalisticNumbers returns into the vector the base window expects.
std::vector<int> TForm39::numeriMetodo(int m, const qv::GridCells& cells, const qv::GridWheelChoice& wheel) const {
  const auto numbers = qv::cabalisticNumbers(m, cells, wheel);
  return {numbers.begin(), numbers.end()};
}

void TForm39::pulsantiMetodo(int m) {
  // Besides gating its own export, this enabled state is what BitBtn14Click tests to choose
  // between the nine-number and five-number routes.
  BitBtn13->setEnabled(noveNumeri(m));
  BitBtn14->setEnabled(true);
  BitBtn15->setEnabled(true);
}

EsportazioneSistema TForm39::esportazioneSistema(const QString& estrazione) const {
  EsportazioneSistema esportazione;
  for (const qv::Label* label : best) {
    const std::optional<int> n = qv::tryStrToInt(label->text().toStdString());
    // Every label adds one entry, so positions stay aligned with the labels; a text that is not a
    // number from 1 to 90 (such as "xx" or "95") becomes an empty entry.
    esportazione.numeri << (n && *n >= 1 && *n <= 90 ? QString::number(*n) : QString());
  }
  esportazione.titolo = kTitolo;
  esportazione.didascalia = QString("Numeri Importati da '") + kTitolo + "'";
  esportazione.estrazione = estrazione;
  esportazione.ruota = "Su Tutte le Ruote";
  return esportazione;
}

// The draw named in the export is the one the panel's tot box shows.
void TForm39::BitBtn13Click() { qv::buildYourOwn().esportainsistema(esportazioneSistema(panel->tot->text())); }

void TForm39::BitBtn14Click() {
  // Nine numbers go through "Crea il Tuo Sistema Ridotto", which leaves the archive's
  // last draw as their draw; five fill the five-number system directly.
  if (BitBtn13->isEnabled()) {
    qv::buildYourOwn().staffettaridotti(esportazioneSistema(QString::number(archiveState.ultimaestrazione)));
    return;
  }
  const QStringList numbers = numeriValidi();
  // numeriValidi comes from the base window; fewer than five is refused, so a partly filled result
  // never reaches the five-number system.
  if (numbers.size() < 5) {
    qv::showMessage("Attenzione: non puoi esportare meno di 5 numeri");
    return;
  }
  // The draw is the one the main viewer shows, and kSistemaCinque picks the five-number reduced
  // system.
  qv::reducedSystems().esportainridotti({.numeri = numbers,
                            .titolo = kTitolo,
                            .estrazione = qv::mainViewer().estrazioneMostrata().tot,
                            .ruota = "Su Tutte le Ruote",
                            .massimo = kMassimoStaffetta,
                            .sistema = kSistemaCinque});
}

