#include "archive/paste_import_window.h"

#include <QVBoxLayout>

#include "archive/add_draw_window.h"
#include "platform/dialogs.h"
#include "platform/shell.h"
#include "shared/shell_windows.h"

TForm28* Form28 = nullptr;

namespace {

// Writes the pasted texts into the boxes; a box without a text keeps its own.
template <size_t N>
void fill(const std::vector<std::optional<std::string>>& texts, const std::array<qv::EditBox*, N>& boxes) {
  for (size_t k = 0; k < N && k < texts.size(); ++k)
    if (texts[k]) boxes[k]->setText(QString::fromStdString(*texts[k]));
}

}  // namespace

TForm28::TForm28() : qv::Window("Form28", "Quadrivento") {
  auto* layout = new QVBoxLayout(this);
  Memo1 = new qv::Memo("Memo1", this);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(Memo1);
  BitBtn1 = new qv::Button("BitBtn1", this, "Carica Nazionale");
  BitBtn2 = new qv::Button("BitBtn2", this, "Carica Estrazione");
  BitBtn3 = new qv::Button("BitBtn3", this, "Carica Lottomatica");
  BitBtn4 = new qv::Button("BitBtn4", this, "Carica Nazionale Lottomatica");
  BitBtn5 = new qv::Button("BitBtn5", this, "LottoDaPulsante");
  BitBtn6 = new qv::Button("BitBtn6", this, "Nazionale da Pulsante");
  for (auto* b : {BitBtn1, BitBtn2, BitBtn3, BitBtn4, BitBtn5, BitBtn6}) layout->addWidget(b);
  BitBtn3->onClick = [this] { BitBtn3Click(); };
  BitBtn4->onClick = [this] { BitBtn4Click(); };
  BitBtn5->onClick = [this] { BitBtn5Click(); };
  BitBtn6->onClick = [this] { BitBtn6Click(); };
}

std::optional<std::vector<std::optional<std::string>>> TForm28::incolla(qv::PasteLayout layout,
                                                                        qv::PasteWheels wheels) {
  const QString text = qv::clipboardText();
  Memo1->setPlainText(text);
  const qv::PastedDraw draw = qv::parsePastedDraw(text.toStdString(), layout, wheels);
  if (!draw.accepted) {
    if (!draw.message.empty()) qv::showMessage(QString::fromStdString(draw.message));
    return std::nullopt;
  }
  return draw.boxes;
}

void TForm28::BitBtn3Click() {
  if (const auto boxes = incolla(qv::PasteLayout::ResultsTable, qv::PasteWheels::TenWheels)) {
    fill(*boxes, Form7->Edit);
    Form7->showWindow();
  }
}

void TForm28::BitBtn5Click() { nuovaProceduraCopiaEstr(); }

void TForm28::nuovaProceduraCopiaEstr() {
  if (const auto boxes = incolla(qv::PasteLayout::OneValueALine, qv::PasteWheels::TenWheels)) fill(*boxes, Form7->Edit);
}

void TForm28::BitBtn4Click() {
  if (const auto boxes = incolla(qv::PasteLayout::ResultsTable, qv::PasteWheels::National)) {
    fill(*boxes, Form73->rn);
    Form73->showWindow();
  }
}

void TForm28::BitBtn6Click() {
  if (const auto boxes = incolla(qv::PasteLayout::OneValueALine, qv::PasteWheels::National)) {
    fill(*boxes, Form73->rn);
    Form73->showWindow();
  }
}
