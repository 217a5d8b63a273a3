#include "archive/paste_import_window.h"

#include <QVBoxLayout>

#include "archive/add_draw_window.h"
#include "platform/dialogs.h"
#include "platform/shell.h"

TForm28* Form28 = nullptr;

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
  BitBtn5->onClick = [this] { BitBtn5Click(); };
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

void TForm28::scriviInAggiungi(const std::vector<std::optional<std::string>>& boxes) {
  for (size_t k = 0; k < boxes.size(); ++k)
    if (boxes[k]) Form7->Edit[k]->setText(QString::fromStdString(*boxes[k]));
}

void TForm28::BitBtn3Click() {
  if (const auto boxes = incolla(qv::PasteLayout::ResultsTable, qv::PasteWheels::TenWheels)) {
    scriviInAggiungi(*boxes);
    Form7->showWindow();
  }
}

void TForm28::BitBtn5Click() { nuovaProceduraCopiaEstr(); }

void TForm28::nuovaProceduraCopiaEstr() {
  if (const auto boxes = incolla(qv::PasteLayout::OneValueALine, qv::PasteWheels::TenWheels)) scriviInAggiungi(*boxes);
}
