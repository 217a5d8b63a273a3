/*
 * Lets the user paste draws from the clipboard into the add windows. Each bound button reads the
 * clipboard through incolla with its own layout and wheels. When the text is accepted, the box
 * texts go to Form7 for the ten wheels or to Form73 for the national wheel.
 */
#include "archive/paste_import_window.h"

#include <QVBoxLayout>

#include "archive/add_draw_window.h"
#include "archive/national_add_window.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

TForm28* Form28 = nullptr;

TForm28::TForm28() : qv::Window("Form28", "Quadrivento") {
  auto* layout = new QVBoxLayout(this);
  Memo1 = new qv::Memo("Memo1", this);
  // Without wrapping, each pasted line shows as one row, as the parser splits it.
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(Memo1);
  BitBtn1 = new qv::Button("BitBtn1", this, "Carica Nazionale");
  BitBtn2 = new qv::Button("BitBtn2", this, "Carica Estrazione");
  BitBtn3 = new qv::Button("BitBtn3", this, "Carica Lottomatica");
  BitBtn4 = new qv::Button("BitBtn4", this, "Carica Nazionale Lottomatica");
  BitBtn5 = new qv::Button("BitBtn5", this, "LottoDaPulsante");
  BitBtn6 = new qv::Button("BitBtn6", this, "Nazionale da Pulsante");
  for (auto* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6}) layout->addWidget(b);
  qv::bind(BitBtn3, this, &TForm28::BitBtn3Click);
  qv::bind(BitBtn4, this, &TForm28::BitBtn4Click);
  qv::bind(BitBtn5, this, &TForm28::BitBtn5Click);
  qv::bind(BitBtn6, this, &TForm28::BitBtn6Click);
}

// Shows the clipboard text in Memo1 before parsing, so the user sees what was read even when it is
// refused. Returns nullopt on refusal and shows the refusal message only when there is one.
std::optional<std::vector<std::optional<std::string>>> TForm28::incolla(qv::PasteLayout layout,
                                                                        qv::PasteWheels wheels) {
  const QString text = qv::clipboardText();
  Memo1->setPlainText(text);
  // The text passes as UTF-8, the encoding in which trimBlanks finds the no-break spaces.
  const qv::PastedDraw draw = qv::parsePastedDraw(text.toStdString(), layout, wheels);
  if (!draw.accepted) {
    if (!draw.message.empty()) qv::showMessage(QString::fromStdString(draw.message));
    return std::nullopt;
  }
  return draw.boxes;
}

void TForm28::BitBtn3Click() {
  if (const auto boxes = incolla(qv::PasteLayout::ResultsTable, qv::PasteWheels::TenWheels)) {
    Form7->incolla(*boxes);
    Form7->showWindow();
  }
}

void TForm28::BitBtn5Click() { nuovaProceduraCopiaEstr(); }

// Fills Form7's boxes without calling showWindow, unlike the other three handlers.
void TForm28::nuovaProceduraCopiaEstr() {
  if (const auto boxes = incolla(qv::PasteLayout::OneValueALine, qv::PasteWheels::TenWheels)) Form7->incolla(*boxes);
}

void TForm28::BitBtn4Click() {
  if (const auto boxes = incolla(qv::PasteLayout::ResultsTable, qv::PasteWheels::National)) {
    Form73->incolla(*boxes);
    Form73->showWindow();
  }
}

void TForm28::BitBtn6Click() {
  if (const auto boxes = incolla(qv::PasteLayout::OneValueALine, qv::PasteWheels::National)) {
    Form73->incolla(*boxes);
    Form73->showWindow();
  }
}
