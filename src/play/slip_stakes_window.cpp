/*
 * Collects an ambo stake, an optional terno stake and a wheel, and hands them to the slip printer
 * Form69 before running the print routine that the opener registered under its tag. apri sets the
 * wheel and the tag and shows the window, and each edit tidies its text on every change.
 * BitBtn1Click checks the stakes, clears the printer with SpeedButton6Click, ticks the stakes and
 * the wheel on it, and runs the routine. It closes the dialog only when the printer reports a
 * printed slip. FormClose puts back the defaults, so the next opener starts with only the ambo
 * enabled.
 */
#include "play/slip_stakes_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <map>

#include "platform/dialogs.h"
#include "play/bet_slip.h"
#include "play/slip_printer_window.h"
#include "shared/state.h"

TForm85* Form85 = nullptr;

namespace {

// The registry is a function-local static, built on first use, so a window can register its
// routine whenever it is created.
std::map<QString, std::function<void()>>& routines() {
  static std::map<QString, std::function<void()>> registered;
  return registered;
}
// The variable exists only to hook the registry into qv::resetWithWindows at start-up. When that
// reset runs, the callback empties the registry, so no routine bound to a former window can still
// be called.
const bool registered = qv::resetWithWindows([] { routines().clear(); });

}  // namespace

void registraStampaSchedine(const QString& chiamante, std::function<void()> routine) {
  // A second registration under the same tag replaces the first one.
  routines()[chiamante] = std::move(routine);
}

TForm85::TForm85() : qv::Window("Form85", "Stampa Sistemi - Quadrivento") {
  centreAtFirstShow();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel("Scegli il Tipo di Giocata", this);
  title->setStyleSheet("font-weight:bold; font-size:14px;");
  layout->addWidget(title);
  auto* grid = new QGridLayout;
  Edit1 = new qv::EditBox("Edit1", this, "1");
  Edit2 = new qv::EditBox("Edit2", this, "0");
  Edit2->setEnabled(false);
  int row = 0;
  // Each row gets a caption, a 60-pixel edit and a euro sign. Edit2 starts disabled, so by default
  // only the ambo is played.
  for (const auto& [caption, edit] : {std::pair{"Puntata per Ambo", Edit1}, std::pair{"Puntata per Terno", Edit2}}) {
    grid->addWidget(new QLabel(caption, this), row, 0);
    edit->setFixedWidth(60);
    grid->addWidget(edit, row, 1);
    grid->addWidget(new QLabel("€", this), row, 2);
    ++row;
  }
  layout->addLayout(grid);
  ComboBox5 = new qv::ComboBox("ComboBox5", this,
                               {"Su Bari", "Su Cagliari", "Su Firenze", "Su Genova", "Su Milano", "Su Napoli",
                                "Su Palermo", "Su Roma", "Su Torino", "Su Venezia", "Su Tutte le Ruote",
                                "sulla Ruota Nazionale"},
                               "Su Bari");
  layout->addWidget(ComboBox5);
  BitBtn1 = new qv::Button("BitBtn1", this, "Stampa");
  layout->addWidget(BitBtn1);

  qv::bind(Edit1, this, &TForm85::Edit1Change);
  qv::bind(Edit2, this, &TForm85::Edit2Change);
  qv::bind(BitBtn1, this, &TForm85::BitBtn1Click);
}

void TForm85::apri(const QString& ruota, const QString& chiamante, bool conTerno) {
  ComboBox5->write(ruota);
  chiamanteschedine = chiamante;
  // Without conTerno the stakes are left as they are, which is "1" and a disabled "0" after
  // FormClose. The texts use a comma as the decimal mark, as the dot warning requires.
  if (conTerno) {
    Edit2->setEnabled(true);
    Edit1->write("0,8");
    Edit2->write("0,2");
  }
  showWindow();
}

void TForm85::puntataCambiata(qv::EditBox* edit, const QString& limite) {
  // A dot is only reported; the text still goes through the tidy step below.
  if (edit->text().contains('.')) qv::showMessage("Attenzione, non sono ammessi Punti, utilizzare la Virgola");
  const qv::DialogStakeText tidy = qv::tidyDialogStake(edit->text().toStdString());
  if (tidy.overLimit) qv::showMessage(limite);
  // The tidied text is written back even when the limit message was shown.
  edit->write(QString::fromStdString(tidy.text));
}

void TForm85::Edit1Change() {
  puntataCambiata(Edit1, "Attenzione: con questa funzione la puntata massima per l'ambo è impostata a 50 euro.");
}

void TForm85::Edit2Change() {
  puntataCambiata(Edit2, "Attenzione: con questa funzione la puntata massima per il terno è impostata a 50 euro.");
}

void TForm85::BitBtn1Click() {
  const QString ambo = Edit1->text();
  // Only when the terno is disabled must the ambo stake be non-empty and not "0". With the terno
  // enabled, either stake may be zero.
  if (!Edit2->isEnabled() && (ambo.isEmpty() || ambo == "0")) {
    qv::showMessage("Attenzione: devi immettere un valore per la puntata sull'ambo.");
    return;
  }
  // Both stakes are split and checked before the printer is touched, so a refused stake leaves the
  // printer's slip as it was.
  const std::array<qv::DialogStake, 2> stakes = {qv::splitDialogStake(ambo.toStdString()),
                                                  qv::splitDialogStake(Edit2->text().toStdString())};
  for (const qv::DialogStake& stake : stakes) {
    if (stake.refused) {
      qv::showMessage("Attenzione: in questa finestra è possibile inserire solo multipli di 0,5 centesimi");
      return;
    }
  }
  // The printer is cleared first. Stake k goes to bet kind k + 1, so the ambo is 1 and the terno
  // is 2, and a stake with no split leaves its kind unticked.
  Form69->SpeedButton6Click();
  for (int k = 0; k < 2; ++k)
    if (stakes[k].split) Form69->mettiPuntata(k + 1, *stakes[k].split);
  Form69->mettiRuota(ComboBox5->text());
  // When no routine is registered for the tag, nothing is printed here.
  if (const auto routine = routines().find(chiamanteschedine); routine != routines().end()) routine->second();
  // The dialog stays open when the printer refused the slip, so the user can change the stakes and
  // press again.
  if (Form69->schedinavalida[0] == 1) close();
}

void TForm85::FormClose() {
  Edit1->write("1");
  Edit2->write("0");
  Edit2->setEnabled(false);
}
