/*
 * Builds the two modal dialogs that the Memorandum's sestine and crossword exports open. Both read
 * the count and the selection from collectorsState. On "OK" each takes the export from Form49,
 * closes itself and the Memorandum, and then calls its riceventiMemo callback. When that callback
 * is not set, "OK" does nothing at all.
 */
#include "collectors/memorandum_dialogs.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "collectors/collectors_state.h"
#include "collectors/memorandum_window.h"
#include "platform/dialogs.h"
#include "shared/look.h"

TForm52* Form52 = nullptr;
TForm56* Form56 = nullptr;

namespace {

const char* kCaption = "Quadrivento - MemoranduM";

// The whole style sheet is replaced, so a later call drops an earlier colour instead of adding to
// it.
void coloreEtichetta(QWidget* label, const QColor& colour) {
  label->setStyleSheet(QString("font-weight:bold; color:%1;").arg(colour.name()));
}

// The panel of a dialog with its shadowed title: blue lettering one pixel under the white.
QGridLayout* pannello(qv::Window* dialog, const QString& name, const QString& title) {
  auto* outer = new QVBoxLayout(dialog);
  QFrame* panel = qv::look::panel(name, dialog, qv::look::kOlive);
  outer->addWidget(panel);
  auto* grid = new QGridLayout(panel);
  auto* heading = new QLabel(title, panel);
  coloreEtichetta(heading, Qt::white);
  // The heading spans both columns of row 0, so each caller lays out its own rows from row 1 on.
  grid->addWidget(heading, 0, 0, 1, 2, Qt::AlignHCenter);
  return grid;
}

}  // namespace

TForm52::TForm52() : qv::Window("Form52", kCaption) {
  centreAtFirstShow();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  QGridLayout* grid = pannello(this, "Panel8", "Scegli il tipo di Garanzia che Desideri");
  // A row's index is also its qv::Guarantee value (0 terno, 1 quaterna, 2 cinquina), which prepara
  // and BitBtn1Click cast back.
  const std::array<const char*, 3> labels = {"t1", "q1", "c1"};
  const std::array<const char*, 3> captions = {"Garanzia Terno", "Garanzia Quaterna", "Garanzia Cinquina"};
  for (int row = 0; row < 3; ++row) {
    CheckBox[row] = new qv::CheckBox(QString("CheckBox%1").arg(row + 1), this);
    etichetta[row] = new qv::Label(labels[row], this, captions[row]);
    coloreEtichetta(etichetta[row], Qt::white);
    grid->addWidget(CheckBox[row], row + 1, 0);
    grid->addWidget(etichetta[row], row + 1, 1);
    qv::bind(CheckBox[row], this, &TForm52::CheckBoxClick, row);
    qv::bind(etichetta[row], this, &TForm52::etichettaClick, row);
  }
  BitBtn1 = new qv::Button("BitBtn1", this, "OK");
  grid->addWidget(BitBtn1, 4, 0, 1, 2, Qt::AlignHCenter);
  qv::bind(BitBtn1, this, &TForm52::BitBtn1Click);
}

void TForm52::prepara(int count) {
  for (int row = 0; row < 3; ++row) {
    const bool offered = qv::guaranteeOffered(static_cast<qv::Guarantee>(row), count);
    CheckBox[row]->setEnabled(offered);
    // A guarantee that is not offered is also unticked, so no tick survives from an earlier,
    // different count.
    if (!offered) CheckBox[row]->write(false);
    coloreEtichetta(etichetta[row], offered ? QColor(Qt::white) : qv::look::kSilver);
    etichetta[row]->setCursor(offered ? Qt::PointingHandCursor : Qt::ArrowCursor);
  }
  // Counts of 8 or more always offer at least one guarantee: 8 offers only cinquina; 9 offers
  // quaterna and cinquina, so quaterna is ticked; 22 to 32 offer only terno.
  spuntaPrima();
}

void TForm52::spuntaPrima() {
  for (auto* box : CheckBox)
    if (box->isEnabled()) {
      box->write(true);
      return;
    }
}

void TForm52::CheckBoxClick(int row) {
  // Unticking leaves the other boxes as they are, so none may be ticked; "OK" then falls back on
  // spuntaPrima.
  if (!CheckBox[row]->isChecked()) return;
  for (int other = 0; other < 3; ++other)
    if (other != row) CheckBox[other]->write(false);
}

void TForm52::etichettaClick(int row) {
  // The label of a guarantee that is not offered does nothing.
  if (CheckBox[row]->isEnabled()) CheckBox[row]->write(!CheckBox[row]->isChecked());
}

void TForm52::BitBtn1Click() {
  if (!riceventiMemo.sestine) return;
  // With nothing offered the guarantee stays empty and the system button is 0; otherwise the first
  // ticked row wins.
  if (std::none_of(CheckBox.begin(), CheckBox.end(), [](auto* box) { return box->isChecked(); })) spuntaPrima();
  std::optional<qv::Guarantee> guarantee;
  for (int row = 0; row < 3 && !guarantee; ++row)
    if (CheckBox[row]->isChecked()) guarantee = static_cast<qv::Guarantee>(row);
  const int button = guarantee ? qv::sestineSystemButton(*guarantee, collectorsState.quantiselezionati) : 0;
  // The export is taken while the Memorandum is still open, before either window closes.
  const MemoExport selection = Form49->esportazione();
  close();
  Form49->close();
  riceventiMemo.sestine(selection, guarantee, button);
}

TForm56::TForm56() : qv::Window("Form56", kCaption) {
  centreAtFirstShow();
  setWindowFlag(Qt::WindowStaysOnTopHint);
  QGridLayout* grid = pannello(this, "Panel1", "Scegli il Numero di Colonne");
  const QStringList sizes = {"4", "5", "6"};
  auto* rows = new QLabel("Colonne Orizzontali:", this);
  auto* columns = new QLabel("Colonne Verticali:", this);
  coloreEtichetta(rows, Qt::white);
  coloreEtichetta(columns, Qt::white);
  ComboBox2 = new qv::ComboBox("ComboBox2", this, sizes, "6");
  // Both sizes start at 6, and each combo copies the other's text when it changes, so rows and
  // columns stay equal.
  ComboBox1 = new qv::ComboBox("ComboBox1", this, sizes, "6");
  grid->addWidget(rows, 1, 0);
  grid->addWidget(ComboBox2, 1, 1);
  grid->addWidget(columns, 2, 0);
  grid->addWidget(ComboBox1, 2, 1);
  BitBtn1 = new qv::Button("BitBtn1", this, "OK");
  grid->addWidget(BitBtn1, 3, 0, 1, 2, Qt::AlignHCenter);
  qv::bind(ComboBox2, this, &TForm56::ComboBox2Change);
  qv::bind(ComboBox1, this, &TForm56::ComboBox1Change);
  qv::bind(BitBtn1, this, &TForm56::BitBtn1Click);
}

void TForm56::ComboBox2Change() { ComboBox1->write(ComboBox2->text()); }

void TForm56::ComboBox1Change() { ComboBox2->write(ComboBox1->text()); }

void TForm56::BitBtn1Click() {
  if (!riceventiMemo.cruciverba) return;
  // Only the rows combo is read, since the columns combo always holds the same text.
  const qv::CrosswordFill fill = qv::crosswordFill(ComboBox2->text().toStdString(), collectorsState.numeriselezionati,
                                                   collectorsState.quantiselezionati);
  if (fill.size == 0) {  // a typed size that is none of the items
    qv::showMessage("Attenzione: scegli il numero di colonne del cruciverba: 4, 5 o 6.");
    return;
  }
  const MemoExport selection = Form49->esportazione();
  close();
  Form49->close();
  riceventiMemo.cruciverba(selection, fill);
}
